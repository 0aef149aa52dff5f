#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/framework/actions/game_action.h"

namespace Tarnwick {

class Animator;
class GameEvent;

/// The one way between scenes, on the object named "Loader" of each scene. After a real-time delay it
/// raises the transition event; the transition's end calls `LoadSceneEvent`, which saves and then loads.
class LoadScene : public Component {
public:
    static void Describe(Type<LoadScene>& type);

    void OnCreate() override;

    /// Returns at once; the change follows.
    void Load(float loadTime, std::string sceneName, GameEvent* transition);

    /// The second half of a change, called at the end of the transition.
    void LoadSceneEvent();

    std::string sceneName;
    Ref<Object> transition;

private:
    Routine LoadRoutine(float loadTime, std::string name, Ref<GameEvent> transitionEvent);
};

/// Asks the current scene's loader for a change, from anywhere.
class GameAction_LoadScene : public GameAction {
public:
    static void Describe(Type<GameAction_LoadScene>& type);

    void PerformAction() override;

    std::string sceneName;
    float loadTime = 0;  ///< Real seconds.
    bool reload = false;
    Ref<GameEvent> transition;
};

/// Plays the transition when its event is raised.
class TransitionManager : public Component {
public:
    static void Describe(Type<TransitionManager>& type);

    void StartTransition();

    Ref<Animator> transition;
};

}  // namespace Tarnwick
