/*
 * Destroys the owner after a wait, by Toolbox's plain clock or its realtime one; both routines
 * suspend first and then end in Finish.
 */
#include "game/combat/damage/destroy_after_seconds.h"

#include "engine/core/log.h"
#include "game/framework/toolbox.h"

namespace Tarnwick {

Routine DestroyAfterSeconds::Destroy(float waitTime) {
    co_await Toolbox::WaitForSeconds(waitTime);
    Finish(waitTime);
}

Routine DestroyAfterSeconds::DestroyRealtime(float waitTime) {
    Log::Info("Destroying {} in {} seconds.", Owner().name, waitTime);
    co_await Toolbox::WaitForSecondsRealtime(waitTime);
    Finish(waitTime);
}

void DestroyAfterSeconds::Finish(float waitTime) {
    // Logged before the destruction, since it reads the owner's name and state.
    Log::Info("Waited for {} seconds. {} being active is {}", waitTime, Owner().name, Owner().IsActive());
    Owner().Destroy();
}

}  // namespace Tarnwick
