#pragma once

#include <array>

#include "engine/scene/component.h"

namespace Tarnwick {

/// `Force` and `Acceleration` act over the next step, the others at once. `Force` and `Impulse` are
/// divided by the mass.
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

constexpr auto Names(ForceMode) {
    return std::array{"Force", "Impulse", "VelocityChange", "Acceleration"};
}

/// Lets the simulation move its object, with the colliders at and below it. Writing the object's position
/// or rotation teleports it. Between steps the object is shown part of the way from one step to the next.
class RigidBody : public Component {
public:
    static void Describe(Type<RigidBody>& type);
    std::string Problem() const override;

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7;
    bool isKinematic = false;  ///< Moved only through its object; it pushes and is never pushed.
    bool heldInPlane = true;   ///< Never moves along z.
    bool freezeTilt = false;   ///< Turns about z only.
    bool freezeRotation = false;

    Vec3 velocity = kZero;
    Vec3 angularVelocity = kZero;  ///< In radians per second.

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

    /// A body resists turning equally about all axes, by its mass.
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    struct Pose {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
    };

    void AdoptTeleport();
    void Show(const Pose& pose);
    void Integrate(float seconds);
    float InverseMass() const { return isKinematic ? 0 : 1 / mass; }

    Vec3 acceleration = kZero;
    Vec3 angularAcceleration = kZero;
    Pose previous;
    Pose current;
    Pose shown;  ///< The local pose last given to the object; any other is a teleport.
    bool listed = false;
};

/// A body of the flat world: it stays in the plane of x and y and turns about z only.
class RigidBody2D : public RigidBody {
public:
    RigidBody2D() {
        heldInPlane = true;
        freezeTilt = true;
    }
};

}  // namespace Tarnwick
