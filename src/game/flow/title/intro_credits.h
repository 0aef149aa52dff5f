#pragma once

#include "engine/scene/component.h"
#include "game/framework/save/player_preferences.h"

namespace Tarnwick {

class BoolVariable;
class GameEvent;

/// The first scene: fixes the frame rate, reads the settings, and after a short wait moves on to the title
/// with the press-start screen to show.
class IntroCredits : public Component {
public:
    static void Describe(Type<IntroCredits>& type);

    void OnStart() override;

    float waitTime = 1;
    Ref<GameEvent> playMusic;
    Ref<BoolVariable> showTitleScreen;
    PlayerPrefsSimple prefs;

private:
    Routine Intro();
};

}  // namespace Tarnwick
