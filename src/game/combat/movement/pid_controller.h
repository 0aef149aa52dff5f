#pragma once

#include "engine/scene/type_info.h"

namespace Tarnwick {

class PIDControllerSO;

/// A PID loop whose gains blend between one asset for normal time and one for slow motion.
struct PIDController {
    static void Describe(Type<PIDController>& type);

    /// The bounded output for this physics step's error.
    float Seek(float seekValue);

    void UpdateVariables();
    void SetPIDControllerVariables(PIDControllerSO* obj);
    void SetLerpValue(float lerpValue) { controllerLerpValue = lerpValue; }

    Ref<PIDControllerSO> controller;
    Ref<PIDControllerSO> controllerSlowMotion;  ///< Without it, the normal gains always apply.
    float controllerLerpValue = 0;
    float pCoeff = 0.8f;
    float iCoeff = 0.0002f;
    float dCoeff = 0.2f;
    float minimum = -1;
    float maximum = 1;
    float integral = 0;
    float lastProportional = 0;
};

}  // namespace Tarnwick
