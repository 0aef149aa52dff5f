#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

/// Turns a ship's direction child toward a point, leaving its body alone, and rolls the model for show.
/// A heading is 0 along +y and grows counter-clockwise.
class TurnShipNoPhys : public Component {
public:
    static void Describe(Type<TurnShipNoPhys>& type);

    void OnCreate() override;
    void OnFrame() override;

    /// Runs one turning step toward a point in the world.
    void SetTargetDirection(Vec3 targetDirection);

    /// Sets the heading of the next snap, from the direction that leads from the target back to the ship.
    void SetDesiredAngle(Vec3 direction);

    void TurnObjectConstantly(bool turnRight);
    void AddTorque(Vec3 targetDirection) { SetTargetDirection(targetDirection); }
    void SetAngleToTarget(Vec3 targetDirection);
    float CalculateTurnSpeed(float value1, float value2, float value3, float value4);
    void SetObjectToSpin(Object* trans) { objectToSpin = trans; }
    void SetSpeedDefault() { _maxTurnSpeed = maxTurnSpeed; }
    void SetSpeedSlow(float slowSpeed) { _maxTurnSpeed = slowSpeed; }

    /// 1 if `targetDir` lies counter-clockwise of `fwd` about `up`, -1 if clockwise, 0 if in line.
    static float AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up);

    Ref<Object> objectToTurn;
    Ref<Object> objectToSpin;
    float maxTurnSpeed = 0;  ///< Degrees a second.
    float turnSnapAngleThreshold = 1;
    float testTurnSpeedMultiplier = 10;
    bool spinObjectOnYAxis = true;
    float spinSpeed = 1;
    float maxSpinAmount = 0;
    float maxSpeedPercentage = 1;
    bool dontOvershoot = false;
    bool isPlayer = false;  ///< Turns at full pace in slow motion.

    float _maxTurnSpeed = 0;
    float currentSpeed = 0;
    float desiredAngle = 180;
    float angleToTarget = 0;

private:
    void TurnObject();
    void Brake(float band);
    void Accelerate(float side);
    float Heading() const;
    void SetHeading(float heading);

    float speedIncrement = 0;
    Vec3 targetDir = kZero;
    float deltaTime = 0;
    float _spinSpeed = 0;
    float spinAmount = 0;
    Vec3 objectSpin = kZero;
    bool hasDesiredAngle = false;
};

}  // namespace Tarnwick
