/*
 * Holds the tuning, the current target and the running state for torque steering and model spin.
 * Depending on useFloatVariables, either the plain floats or the FloatVariables are copied into
 * the underscored working fields.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/combat/movement/pid_controller.h"

namespace Tarnwick {

class FloatVariable;
class RigidBody;

/// Steers a body by torque, and spins the ship's model with the body's angular velocity.
class TurnShip : public Component {
public:
    static void Describe(Type<TurnShip>& type);

    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;

    void SetTarget(Vec3 point);
    void SetAngle(float heading);
    void AddTorque(float value);
    void AddTorque(bool isRight, float speed);
    void SetShipBody(Object* model) { ship = model; }

    float defaultTurnSpeed = 1;
    float minTurnAngle = 1;
    float reduceSpeedTurnAngle = 2;
    bool useFloatVariables = false;
    Ref<FloatVariable> defaultTurnSpeedVariable;
    Ref<FloatVariable> minTurnAngleVariable;
    Ref<FloatVariable> reduceSpeedTurnAngleVariable;
    float MaxAngularVelocity = 10;
    Ref<FloatVariable> maxAddSpin;
    Ref<FloatVariable> maxSpinAmount;
    Ref<Object> ship;
    bool spinShipOnAxis = true;
    // Carries its integral and last error from one SetTarget call to the next, so it is held by
    // value, one per ship.
    PIDController turnPID;

    float slowMotionTurnSpeed = 1;  ///< Divides every torque.
    float targetAngle = 0;
    Vec3 target = kZero;
    // Written by SetAngle and read by SetTarget for the sign of its torque.
    bool turnRight = false;
    float turnSpeed = 0;

private:
    void UpdateWorkingValues();

    Ref<RigidBody> rb;
    float _defaultTurnSpeed = 0;
    float _minTurnAngle = 0;
    float _reduceSpeedTurnAngle = 0;
    // Degrees added to _targetRotation about y on each physics step.
    float spinAmount = 0;
    Quat _targetRotation = kNoRotation;
};

}  // namespace Tarnwick
