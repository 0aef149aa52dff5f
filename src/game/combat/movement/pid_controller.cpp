/*
 * Turns an error into a bounded correction from proportional, integral and derivative terms. Seek
 * first refreshes gains and limits from the assets, then updates the running integral and the last
 * error, so it expects one call per physics step.
 */
#include "game/combat/movement/pid_controller.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "game/combat/shared.h"
#include "game/framework/records/items.h"

namespace Tarnwick {

void PIDController::Describe(Type<PIDController>& type) {
    type.Field("controller", &PIDController::controller)
        .Field("controllerSlowMotion", &PIDController::controllerSlowMotion)
        .Field("controllerLerpValue", &PIDController::controllerLerpValue);
}

void PIDController::SetPIDControllerVariables(PIDControllerSO* obj) {
    controller = obj;
}

void PIDController::UpdateVariables() {
    // Dereferences controller without a test, so it must be set; Seek makes sure of that before
    // calling.
    const PIDControllerSO& normal = *controller;
    const PIDControllerSO& slow = controllerSlowMotion ? *controllerSlowMotion : normal;
    const float t = Clamp01(controllerLerpValue);
    // With t at 0.25, a normal gain of 0.8 and a slow one of 0.4 blend to 0.7.
    const auto blend = [t](float from, float to) { return from + (to - from) * t; };
    pCoeff = blend(normal.pCoeff, slow.pCoeff);
    iCoeff = blend(normal.iCoeff, slow.iCoeff);
    dCoeff = blend(normal.dCoeff, slow.dCoeff);
    minimum = blend(normal.minimum, slow.minimum);
    maximum = blend(normal.maximum, slow.maximum);
}

float PIDController::Seek(float seekValue) {
    if (!controller) {
        Log::Error("There is no PID Controller assigned.");
        return 0;
    }
    UpdateVariables();
    const float dt = UnscaledStepLength();
    const float error = seekValue;
    integral += dt * error;
    const float derivative = (error - lastProportional) / dt;
    lastProportional = error;
    const float output = pCoeff * error + iCoeff * integral + dCoeff * derivative;
    // The limits bound the returned value alone, not the stored integral.
    if (output < minimum) return minimum;
    if (output > maximum) return maximum;
    return output;
}

}  // namespace Tarnwick
