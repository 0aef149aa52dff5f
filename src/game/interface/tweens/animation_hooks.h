#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class AnimationController;
class GameEvent;

/// Plays one of a set of tweens, stopping the others.
class AnimationList : public Component {
public:
    static void Describe(Type<AnimationList>& type);

    void PlayAnimation(int num);

    std::vector<Ref<AnimationController>> animations;
};

class AnimationEventTrigger : public Component {
public:
    static void Describe(Type<AnimationEventTrigger>& type);

    void TriggerGameEvent();

    Ref<GameEvent> gameEvent;
};

/// For animation events, which pass a number rather than a flag.
class AnimationSetActive : public Component {
public:
    static void Describe(Type<AnimationSetActive>& type);

    void SetActive(int activeState) { Owner().SetActive(activeState != 0); }
};

class SimpleDisable : public Component {
public:
    static void Describe(Type<SimpleDisable>& type);

    void SetInactive() {
        if (Owner().IsActive()) Owner().SetActive(false);
    }
};

}  // namespace Tarnwick
