/*
 * Turns an object toward a target by writing its rotation directly, and winds up a spin on a
 * second object. SetTargetDirection drives the turn: it stores the offset to the target, measures
 * the angle and calls TurnObject, which snaps, brakes or accelerates. OnFrame only refreshes the
 * time step used for turning and applies the spin, so the heading advances when a caller asks for
 * it.
 */
#include "game/combat/movement/turn_ship_no_phys.h"

#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/toolbox.h"

namespace Tarnwick {
namespace {

/// The heading that faces along a direction.
float HeadingOf(Vec3 direction) {
    // Heading 0 faces up and grows counter-clockwise: (-1, 0) gives 90 and (1, 0) gives -90.
    return glm::degrees(std::atan2(-direction.x, direction.y));
}

}  // namespace

void TurnShipNoPhys::Describe(Type<TurnShipNoPhys>& type) {
    type.Field("objectToTurn", &TurnShipNoPhys::objectToTurn, Required)
        .Field("objectToSpin", &TurnShipNoPhys::objectToSpin)
        .Field("maxTurnSpeed", &TurnShipNoPhys::maxTurnSpeed)
        .Field("_maxTurnSpeed", &TurnShipNoPhys::_maxTurnSpeed)
        .Field("turnSnapAngleThreshold", &TurnShipNoPhys::turnSnapAngleThreshold)
        .Field("testTurnSpeedMultiplier", &TurnShipNoPhys::testTurnSpeedMultiplier)
        .Field("spinObjectOnYAxis", &TurnShipNoPhys::spinObjectOnYAxis)
        .Field("spinSpeed", &TurnShipNoPhys::spinSpeed)
        .Field("maxSpinAmount", &TurnShipNoPhys::maxSpinAmount)
        .Field("maxSpeedPercentage", &TurnShipNoPhys::maxSpeedPercentage)
        .Field("dontOvershoot", &TurnShipNoPhys::dontOvershoot)
        .Field("isPlayer", &TurnShipNoPhys::isPlayer)
        .Operation("SetSpeedDefault", &TurnShipNoPhys::SetSpeedDefault)
        .Operation("SetSpeedSlow", &TurnShipNoPhys::SetSpeedSlow);
}

void TurnShipNoPhys::OnCreate() {
    SetTargetDirection(kZero);
    desiredAngle = 180;
    hasDesiredAngle = false;
    _maxTurnSpeed = maxTurnSpeed;
}

void TurnShipNoPhys::OnFrame() {
    const BoolVariable* paused = GlobalGameVariables::Instance().GameIsPaused;
    // The player turns in real time, so slow motion does not slow the turn; during a pause the
    // scaled delta applies to it as well.
    deltaTime = isPlayer && !(paused && paused->value) ? Time().RealDelta() : Time().Delta();
    if (spinObjectOnYAxis) objectSpin.y += spinAmount * spinSpeed * Time().Delta();
    if (objectToSpin) objectToSpin->SetLocalRotation(FromEuler(objectSpin));
}

void TurnShipNoPhys::SetTargetDirection(Vec3 targetDirection) {
    // The argument is a world position, whatever its name says; the difference is the direction.
    targetDir = targetDirection - Owner().Position();
    SetAngleToTarget(targetDir);
    TurnObject();
}

void TurnShipNoPhys::SetAngleToTarget(Vec3 targetDirection) {
    const Vec3 up = objectToTurn ? objectToTurn->Up() : kUp;
    const float lengths = glm::length(up) * glm::length(targetDirection);
    // On top of the target there is no angle to measure, and the division below would be by zero.
    if (lengths < 1e-15f) {
        angleToTarget = 0;
        return;
    }
    const float cosine = std::clamp(glm::dot(up, targetDirection) / lengths, -1.0f, 1.0f);
    angleToTarget = glm::degrees(std::acos(cosine));
}

void TurnShipNoPhys::SetDesiredAngle(Vec3 direction) {
    // Gives the heading opposite to the one HeadingOf would: (0, 1) yields 180 and (0, -1) yields
    // 0.
    desiredAngle = glm::degrees(std::atan2(direction.x, -direction.y));
    hasDesiredAngle = true;
}

float TurnShipNoPhys::Heading() const {
    // objectToTurn must be set; TurnObject and TurnObjectConstantly test it before they get here.
    return ToEuler(objectToTurn->LocalRotation()).z;
}

void TurnShipNoPhys::SetHeading(float heading) {
    // Wraps into -180 to 180: a heading of 190 becomes 370, then 10, then -170.
    const float turned = heading + 180;
    const float wrapped = std::clamp(turned - 360 * std::floor(turned / 360), 0.0f, 360.0f);
    Vec3 euler = ToEuler(objectToTurn->LocalRotation());
    euler.z = wrapped - 180;
    objectToTurn->SetLocalRotation(FromEuler(euler));
}

// Eases currentSpeed toward zero and drops it to zero once it is inside the band. With a
// speedIncrement of 10 it loses 50 per second. dontOvershoot skips the easing and stops at once.
void TurnShipNoPhys::Brake(float band) {
    float speed = 0;
    if (currentSpeed < -band) {
        speed = currentSpeed + deltaTime * speedIncrement / 0.2f;
    } else if (currentSpeed > band) {
        speed = currentSpeed - deltaTime * speedIncrement / 0.2f;
    }
    currentSpeed = dontOvershoot ? 0 : speed;
}

void TurnShipNoPhys::Accelerate(float side) {
    // In the last 20 degrees the increment is derived from the angle left, so the turn gathers
    // speed more gently near the target.
    const float increment =
        angleToTarget >= 20 ? speedIncrement : Toolbox::RemapValues(angleToTarget, 0, 20, 0.1f, maxTurnSpeed);
    const float top = side > 0 ? _maxTurnSpeed : -_maxTurnSpeed;
    float speed = 0;
    if (side > 0 ? currentSpeed >= top : currentSpeed <= top) {
        speed = top;
    } else {
        speed = currentSpeed + side * increment;
        // Cuts off what goes past the limit: 95 plus an increment of 10, with a limit of 100,
        // gives 100.
        if (std::abs(speed) > std::abs(_maxTurnSpeed)) speed = top;
    }
    spinAmount = std::clamp(spinAmount + side * _spinSpeed * Time().Delta(), -maxSpinAmount, maxSpinAmount);
    currentSpeed = speed;
    SetHeading(Heading() + speed * deltaTime);
}

void TurnShipNoPhys::TurnObject() {
    if (!objectToTurn) return;
    speedIncrement = _maxTurnSpeed * testTurnSpeedMultiplier;
    // Both divisors must be nonzero. OnFrame multiplies by spinSpeed again, so the two cancel
    // until maxSpinAmount limits the spin.
    _spinSpeed = _maxTurnSpeed / (testTurnSpeedMultiplier * spinSpeed);

    if (angleToTarget < turnSnapAngleThreshold) {
        // Before any desired angle has been given, the target itself says which way to face.
        if (hasDesiredAngle) {
            SetHeading(desiredAngle);
        } else if (LengthSquared(targetDir) > 1e-10f) {
            SetHeading(HeadingOf(targetDir));
        }
        Brake(speedIncrement * maxSpeedPercentage);
        return;
    }
    // When this step would cover more than twice the angle left, it slows down without turning. At
    // 600 degrees per second and a delta of 0.02 the step is 12, so it brakes below 6 degrees.
    if (std::abs(currentSpeed * deltaTime) > 2 * angleToTarget) {
        Brake(maxSpeedPercentage);
        return;
    }
    float side = AngleDir(objectToTurn->Up(), targetDir, objectToTurn->Forward());
    // A target straight behind lies on neither side; go round counter-clockwise.
    if (side == 0) side = 1;
    Accelerate(side);
}

void TurnShipNoPhys::TurnObjectConstantly(bool turnRight) {
    if (!objectToTurn) return;
    // Goes to full speed without a ramp; right is negative because headings grow
    // counter-clockwise.
    currentSpeed = turnRight ? -_maxTurnSpeed : _maxTurnSpeed;
    SetHeading(Heading() + currentSpeed * deltaTime);
}

// While value1 exceeds value2, adds value3 to currentSpeed and stops at value4; otherwise jumps to
// value4. From 8, with 5 and 10, the result is 10.
float TurnShipNoPhys::CalculateTurnSpeed(float value1, float value2, float value3, float value4) {
    if (value1 > value2) {
        currentSpeed = std::abs(currentSpeed + value3) > std::abs(value4) ? value4 : currentSpeed + value3;
    } else {
        currentSpeed = value4;
    }
    return currentSpeed;
}

float TurnShipNoPhys::AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up) {
    // Positive means counter-clockwise about up: with up (0, 0, 1), fwd (0, 1, 0) and a target at
    // (-1, 0, 0), the product is 1.
    const float direction = glm::dot(glm::cross(fwd, targetDir), up);
    if (direction > 0) return 1;
    if (direction < 0) return -1;
    return 0;
}

}  // namespace Tarnwick
