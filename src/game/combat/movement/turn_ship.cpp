/*
 * Turns a physics body by torque and, separately, spins the ship's model. SetAngle decides the
 * side to turn to; SetTarget measures the angle to a point, runs it through the PID and applies
 * torque with the sign SetAngle stored, so SetAngle belongs before it. OnStep builds the model's
 * spin from the body's angular velocity, and OnFrame reloads the tuning.
 */
#include "game/combat/movement/turn_ship.h"

#include "engine/content/type.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/framework/toolbox.h"
#include "game/framework/variables.h"

namespace Tarnwick {
namespace {

// Turns by at most maxDegrees and lands exactly on the goal once it is that close. With 90 degrees
// to go and a limit of 10, it covers a ninth of the way.
Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation; flipping the sign picks the shorter
    // arc.
    if (glm::dot(from, to) < 0) to = -to;
    const float angle = glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(from, to)))));
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    return glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace

void TurnShip::Describe(Type<TurnShip>& type) {
    type.Field("defaultTurnSpeed", &TurnShip::defaultTurnSpeed)
        .Field("minTurnAngle", &TurnShip::minTurnAngle)
        .Field("reduceSpeedTurnAngle", &TurnShip::reduceSpeedTurnAngle)
        .Field("useFloatVariables", &TurnShip::useFloatVariables)
        .Field("defaultTurnSpeedVariable", &TurnShip::defaultTurnSpeedVariable)
        .Field("minTurnAngleVariable", &TurnShip::minTurnAngleVariable)
        .Field("reduceSpeedTurnAngleVariable", &TurnShip::reduceSpeedTurnAngleVariable)
        .Field("MaxAngularVelocity", &TurnShip::MaxAngularVelocity)
        .Field("maxAddSpin", &TurnShip::maxAddSpin, Required)
        .Field("maxSpinAmount", &TurnShip::maxSpinAmount, Required)
        .Field("ship", &TurnShip::ship)
        .Field("spinShipOnAxis", &TurnShip::spinShipOnAxis)
        .Field("turnPID", &TurnShip::turnPID, Required)
        .Field("slowMotionTurnSpeed", &TurnShip::slowMotionTurnSpeed)
        .Operation("SetAngle", &TurnShip::SetAngle);
}

void TurnShip::OnCreate() {
    rb = Owner().Get<RigidBody>();
    UpdateWorkingValues();
}

void TurnShip::OnFrame() {
    UpdateWorkingValues();
}

void TurnShip::UpdateWorkingValues() {
    if (useFloatVariables) {
        // An unset variable leaves its working value as it was, 0 at first.
        if (defaultTurnSpeedVariable) _defaultTurnSpeed = defaultTurnSpeedVariable->Value;
        if (minTurnAngleVariable) _minTurnAngle = minTurnAngleVariable->Value;
        if (reduceSpeedTurnAngleVariable) _reduceSpeedTurnAngle = reduceSpeedTurnAngleVariable->Value;
    } else {
        _defaultTurnSpeed = defaultTurnSpeed;
        _minTurnAngle = minTurnAngle;
        _reduceSpeedTurnAngle = reduceSpeedTurnAngle;
    }
}

void TurnShip::OnStep() {
    const float spinLimit = maxAddSpin ? maxAddSpin->Value : 0;
    const float amountLimit = maxSpinAmount ? maxSpinAmount->Value : 0;
    const float angular = rb ? rb->angularVelocity.z : 0;
    const float addSpin =
        Toolbox::RemapValues(angular, -MaxAngularVelocity, MaxAngularVelocity, -spinLimit, spinLimit);
    // The spin builds up over steps within maxSpinAmount, which must not be negative. If that
    // variable is unset, both limits are 0 and the model gains no spin.
    spinAmount = std::clamp(spinAmount + Time().step * addSpin, -amountLimit, amountLimit);
    _targetRotation = FromEuler(ToEuler(_targetRotation) + Vec3(0, spinAmount, 0));
    if (spinShipOnAxis && ship)
        ship->SetLocalRotation(RotateTowards(ship->LocalRotation(), _targetRotation, 500 * Time().step));
}

void TurnShip::SetTarget(Vec3 point) {
    target = point;
    const Vec3 toPoint = point - Owner().Position();
    const Vec3 up = Owner().Up();
    const float lengths = glm::length(up) * glm::length(toPoint);
    // acos yields 0 to 180 degrees without a side, so the sign has to come from turnRight. A zero
    // length counts as no error, which avoids a division by zero.
    const float error =
        lengths < 1e-15f ? 0
                         : glm::degrees(std::acos(std::clamp(glm::dot(up, toPoint) / lengths, -1.0f, 1.0f)));
    turnSpeed = _defaultTurnSpeed * turnPID.Seek(error);
    if (turnRight) turnSpeed = -turnSpeed;
    AddTorque(turnSpeed);
}

void TurnShip::AddTorque(float value) {
    if (rb) rb->AddTorque(Owner().Forward() * value / slowMotionTurnSpeed);
}

void TurnShip::AddTorque(bool isRight, float speed) {
    const float value = _defaultTurnSpeed * speed;
    AddTorque(isRight ? value : -value);
}

void TurnShip::SetAngle(float heading) {
    targetAngle = heading;
    const Quat targetRotation = RotationZ(heading);
    const Quat currentRotation = Owner().LocalRotation();
    // A negative z means the target heading lies clockwise: from up (0, 1) to (1, 0), z is -1 and
    // turnRight becomes true.
    turnRight = glm::cross(currentRotation * kUp, targetRotation * kUp).z < 0;
}

}  // namespace Tarnwick
