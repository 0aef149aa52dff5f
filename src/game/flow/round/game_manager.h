#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class GameAction;
class GlobalGameVariables;

/// The game scene's general manager: frame rate and seed on creation, the designers' action lists for the
/// end of a round, the title and a restart, and the hit-stop when an enemy dies.
class GameManager : public Component {
public:
    static void Describe(Type<GameManager>& type);

    void OnCreate() override;

    void EndGame();
    void LoadMenu();
    void RestartGame();
    void StartGlitch();

    /// What the time scale should be once nothing freezes it: 0 while paused, the blast-off's slow motion
    /// while that builds up, else the gameplay time scale.
    static float TimeScaleInForce();

    Ref<GlobalGameVariables> global;
    std::vector<Ref<GameAction>> EndGameSceneActions;
    std::vector<Ref<GameAction>> LoadTitleSceneActions;
    std::vector<Ref<GameAction>> RestartGameSceneActions;
    float glitchTime = 1;  ///< Real seconds.

private:
    Routine Glitch();
};

}  // namespace Tarnwick
