#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/combat/movement/pid_controller.h"

namespace Tarnwick {

class FloatVariable;
class ParticleEffect;
class RigidBody;
class RigidBody2D;
class Template;

/// Turns a ship towards a target, speeding the turn up and slowing it down.
class MovementTest : public Component {
public:
    static void Describe(Type<MovementTest>& type);

    void OnFrame() override;

    /// The sign of the triple product: which side of `fwd` the target lies on, about `up`.
    static float AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up);

    Ref<Object> ship;
    float maxTurnSpeed = 0;
    float speedIncrement = 0;
    float currentSpeed = 0;
    Ref<Object> target;
};

/// A mouse-steered ship on a flat body, capped per axis.
class PlayerController02 : public Component {
public:
    static void Describe(Type<PlayerController02>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;

    float AddThrust(float t) const { return t; }

    float mouseSensitivity = 1;
    bool isThrusting = false;
    Ref<Object> ship;
    float thrustMax = 20;
    float thrustAmount = 2;
    float radius = 1;
    Ref<RigidBody> rb2D;
    float thrustX = 0;
    float thrustY = 0;
    float mousePosX = 0;
    float mousePosY = 0;
    Vec2 direction{0};
};

/// A mouse-steered ship without physics that follows a chase point.
class PlayerControllerNoPhysics : public Component {
public:
    static void Describe(Type<PlayerControllerNoPhysics>& type);

    void OnStart() override;
    void OnFrame() override;

    Ref<Object> inputDirection;
    float mouseSensitivity = 1;
    Ref<Object> ship;
    Ref<Object> target;
    Ref<Object> calcPos;
    float acceleration = 0.5f;
    float maxAcceleration = 5;
    float targetDistance = 1;
    float speed = 4;
    float drag = 0.15f;
    float radius = 1;
    float mousePosX = 0;
    float mousePosY = 0;
    Vec2 direction{0};
    float calcPosSpeed = 0;
    bool thrusting = false;

private:
    float CalculateSpeed() const {
        return calcPosSpeed < maxAcceleration ? calcPosSpeed + acceleration : maxAcceleration;
    }
    static float CalculateDrag() { return 0; }
};

/// A mouse-steered ship that drifts after a target point and fires copies of a shot.
class PlayerControllerOld01 : public Component {
public:
    static void Describe(Type<PlayerControllerOld01>& type);

    void OnStart() override;
    void OnFrame() override;

    float mouseSensitivity = 1;
    bool isThrusting = false;
    Ref<Object> ship;
    Ref<Object> target;
    Ref<Template> bullet;
    std::array<Ref<Object>, 2> shipExhaust;
    std::array<Ref<ParticleEffect>, 2> shipExhaustParticles;
    float thrustMax = 20;
    float thrustAmount = 2;
    float drag = 0.1f;
    float radius = 1;
    Vec3 currentThrust = kZero;
    float mousePosX = 0;
    float mousePosY = 0;
    Vec2 direction{0};
    bool paused = false;
    bool teaserActivated = false;

private:
    float ApplyDrag(float curVal) const { return curVal * (1 - std::clamp(drag, 0.0f, 1.0f)); }
};

/// Turns its body towards a target by torque from a PID controller.
class TurnNew : public Component {
public:
    static void Describe(Type<TurnNew>& type);

    void OnStart() override;
    void OnStep() override;

    void SetAngle(float bearing);
    void SetTarget(Vec3 targetPosition);

    Ref<Object> target;
    float turnSpeed = 1;
    bool turnRight = false;
    PIDController turnPID;
    Ref<RigidBody> rb;

private:
    void AddTorque(float output);

    float output = 0;
};

/// A smoothed heading for its body, and a model that rolls with the heading and spins on its own.
class TurnShipOld : public Component {
public:
    static void Describe(Type<TurnShipOld>& type);

    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;

    void SetShipBody(Object* newShip) { ship = newShip; }
    void SetAngle(float targetAngle);

    Ref<FloatVariable> turnSpeed;
    float turnSmoothVelocity = 0;
    Ref<RigidBody> rb;
    Ref<FloatVariable> shipSpinAmount;
    Ref<FloatVariable> shipTurnSpeed;
    Ref<FloatVariable> shipSpinSpeed;
    float spinDirection = 1;
    float currentSpinValue = 0;
    Ref<Object> ship;
    float angle = 0;
    Quat _targetRotation = kNoRotation;
    Vec3 newRotation = kZero;

private:
    void SpinShip(float heading);
};

}  // namespace Tarnwick
