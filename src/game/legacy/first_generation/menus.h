#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class GameManagerOld;
class InputPlayer;

/// The first generation's main menu: it starts the next scene, lights the stage with the first teaser
/// theme and takes the pause control as a start.
class MainMenu : public Component {
public:
    static void Describe(Type<MainMenu>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void PlayGame();
    void QuitGame();

    Ref<GameManagerOld> gameManager;
    int playerId = 0;
    Ref<InputPlayer> player;
};

class TitleMenu : public Component {
public:
    static void Describe(Type<TitleMenu>& type);

    void PlayGame();
    void QuitGame();
};

}  // namespace Tarnwick
