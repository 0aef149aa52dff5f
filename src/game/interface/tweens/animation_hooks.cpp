/*
 * Small components through which animation events and responses act on the scene: one plays a
 * single tween out of a list, one raises a game event, and the others switch their owner on or
 * off.
 */
#include "game/interface/tweens/animation_hooks.h"

#include "engine/content/type.h"
#include "game/framework/events/game_event.h"
#include "game/interface/tweens/animation_controller.h"

namespace Tarnwick {

void AnimationList::Describe(Type<AnimationList>& type) {
    type.Field("animations", &AnimationList::animations)
        .Operation("PlayAnimation", &AnimationList::PlayAnimation,
                   MayBeWired("an animation event or a response"));
}

void AnimationList::PlayAnimation(int num) {
    for (const Ref<AnimationController>& controller : animations) {
        // Stopping comes before the index is checked, and it covers the chosen controller too. A
        // number outside the list, such as -1, or one whose entry is empty therefore stops the
        // running tweens and starts none.
        if (controller && controller->timerIsRunning) controller->StopAllRoutines();
    }
    if (num < 0 || num >= static_cast<int>(animations.size()) || !animations[num]) return;
    animations[num]->StartTime();
}

void AnimationEventTrigger::Describe(Type<AnimationEventTrigger>& type) {
    type.Field("gameEvent", &AnimationEventTrigger::gameEvent, Raises)
        .Operation("TriggerGameEvent", &AnimationEventTrigger::TriggerGameEvent,
                   MayBeWired("an animation event"));
}

void AnimationEventTrigger::TriggerGameEvent() {
    if (gameEvent) gameEvent->Raise();
}

void AnimationSetActive::Describe(Type<AnimationSetActive>& type) {
    type.Operation("SetActive", &AnimationSetActive::SetActive,
                   MayBeWired("an animation event or a response"));
}

void SimpleDisable::Describe(Type<SimpleDisable>& type) {
    type.Operation("SetInactive", &SimpleDisable::SetInactive,
                   MayBeWired("an animation event or a response"));
}

}  // namespace Tarnwick
