/*
 * Runs an object's death once per life. The active flag, raised by OnEnable and Spawn, guards
 * DestroyObj, which plays the sound and then offers the object to each death action in turn.
 */
#include "game/combat/damage/death.h"

#include "engine/content/type.h"
#include "engine/physics/rigid_body.h"
#include "game/framework/actions/game_action.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {

void Death::Describe(Type<Death>& type) {
    type.Field("explosionSize", &Death::explosionSize)
        .Field("explosionPool", &Death::explosionPool)
        .Field("deathActions", &Death::deathActions)
        .Field("deathAudio", &Death::deathAudio)
        .Operation("Spawn", &Death::Spawn)
        .Operation("DestroyObj", &Death::DestroyObj);
}

void Death::OnCreate() {
    // Read once at creation; an object without a DifficultySource keeps 0.
    if (const auto* source = Owner().Get<DifficultySource>()) difficulty = source->GetDifficulty();
}

void Death::DestroyObj() {
    // Whatever else reaches zero energy or touches a mine in the same life finds it dead already.
    if (!active) return;
    // Lowered before the actions run, so one that leads back here finds the death already done.
    active = false;
    if (deathAudio) deathAudio->PlaySingle(Owner());
    Object& self = Owner();
    RigidBody* body = self.Get<RigidBody>();
    for (GameAction* action : deathActions) {
        if (!action) continue;
        // An action is called in each form it might implement; GameAction_Explosion, for one,
        // answers to the Object form.
        action->PerformAction();
        action->PerformAction(self);
        if (body) action->PerformAction(*body);
        action->PerformAction(difficulty, false);
    }
}

}  // namespace Tarnwick
