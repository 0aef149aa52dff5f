/*
 * Holds a body under a speed cap that can rise for a while and then sink back.
 * `currentMaxVelocity` is the live cap, raised from outside, as Weapon::Recoil does; OnStep
 * shrinks it toward `terminalVelocity` and then trims the body's velocity to it.
 */
#include "game/combat/movement/velocity_handler.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "game/framework/variables.h"

namespace Tarnwick {

void VelocityHandler::Describe(Type<VelocityHandler>& type) {
    type.Field("clampVelocity", &VelocityHandler::clampVelocity)
        .Field("terminalVelocity", &VelocityHandler::terminalVelocity)
        .Field("decreaseVelocityPercentage", &VelocityHandler::decreaseVelocityPercentage)
        .Operation("ResetTerminalVelocity", &VelocityHandler::ResetTerminalVelocity)
        .Operation("SetTemporaryVelocity", &VelocityHandler::SetTemporaryVelocity)
        .Operation("SetTemporaryTerminalVelocity", &VelocityHandler::SetTemporaryTerminalVelocity);
}

void VelocityHandler::OnCreate() {
    rb = Owner().Get<RigidBody>();
    currentMaxVelocity = terminalVelocity;
}

void VelocityHandler::OnStep() {
    float cap = terminalVelocity;
    // With a terminal velocity of 10 and a cap raised to 20, a factor of 0.99 gives 19.8, then
    // 19.602, and so on.
    if (currentMaxVelocity > terminalVelocity) {
        float factor = defaultDecreaseVelocityPercentage;
        if (decreaseVelocityPercentage) {
            factor = decreaseVelocityPercentage->Value;
        } else {
            Log::Error("No decreaseVelocityPercentage float variable has been set!");
        }
        cap = currentMaxVelocity * factor;
    }
    // Stored before the early return, so a raised cap decays even while clamping is off.
    currentMaxVelocity = cap;
    if (!clampVelocity || !rb) return;
    // A speed above the cap is above zero, so the normalise never divides by zero.
    if (LengthSquared(rb->velocity) > cap * cap) rb->velocity = glm::normalize(rb->velocity) * cap;
}

}  // namespace Tarnwick
