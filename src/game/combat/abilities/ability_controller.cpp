/*
 * Takes the ship's ability round from ready to active to cooldown, at most one change of state a
 * frame, and raises an event when it fires and when it is ready again. OnFrame drives the cycle;
 * cooldown is entered through EndActivePhase, when time runs out or the pilot cancels, or through
 * ChangeAbilityStateCooldown from outside.
 */
#include "game/combat/abilities/ability_controller.h"

#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "game/combat/abilities/ability.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"

namespace Tarnwick {

void AbilityController::Describe(Type<AbilityController>& type) {
    type.Field("ability", &AbilityController::ability)
        .Field("abilityActivated", &AbilityController::abilityActivated, Raises)
        .Field("abilityReady", &AbilityController::abilityReady, Raises)
        .Operation("ChangeAbilityStateCooldown", &AbilityController::ChangeAbilityStateCooldown,
                   Wired("the answer to the shield's break"))
        .CarriedBy("game", "which runs the ship's ability");
}

// Timers use real time, so slow motion does not stretch them. The state changes on the frame after
// a timer runs out: 0.01 left and a frame of 0.016 give -0.006, and the next frame moves on.
void AbilityController::OnFrame() {
    const BoolVariable* paused = GlobalGameVariables::Instance().GameIsPaused;
    if (paused && paused->value) return;
    switch (state) {
        case AbilityState::cooldown:
            if (cooldownTime > 0) {
                cooldownTime -= Time().RealDelta();
            } else {
                state = AbilityState::ready;
                if (abilityReady) abilityReady->Raise();
            }
            break;
        case AbilityState::active:
            if (activeTime > 0) {
                activeTime -= Time().RealDelta();
                if (ability && ability->cancellable && buttonPressed) EndActivePhase();
            } else {
                EndActivePhase();
            }
            break;
        case AbilityState::ready:
            if (buttonPressed && ability) {
                ability->Activate();
                if (abilityActivated) abilityActivated->Raise();
                state = AbilityState::active;
                activeTime = ability->activeTime;
            }
            break;
    }
    // A press lasts for one step, so one made during cooldown is dropped, not stored.
    buttonPressed = false;
}

void AbilityController::EndActivePhase() {
    if (ability) ability->BeginCooldown();
    state = AbilityState::cooldown;
    cooldownTime = ability ? ability->cooldownTime : 0;
}

void AbilityController::ChangeAbilityStateCooldown() {
    state = AbilityState::cooldown;
    cooldownTime = ability ? ability->cooldownTime : 0;
}

}  // namespace Tarnwick
