/*
 * Carries a body's velocity and pose from step to step. Pushes change the velocity at once or
 * gather in the accelerations until Integrate spends them, which keeps the old pose in `previous`
 * and moves `current`. Show writes a pose to the object and notes the local pose it then has, by
 * which AdoptTeleport later tells an outside write from the body's own.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace Tarnwick {
namespace {

void Apply(Vec3 amount, ForceMode mode, float mass, Vec3& velocity, Vec3& acceleration) {
    // With a mass of 2, an impulse of 6 adds 3 to the velocity at once; a force of 6 adds 3 to the
    // acceleration, so 0.06 over a step of 0.02 s.
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) amount /= mass;
    (mode == ForceMode::Force || mode == ForceMode::Acceleration ? acceleration : velocity) += amount;
}

}  // namespace

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Field("mass", &RigidBody::mass)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("maxAngularVelocity", &RigidBody::maxAngularVelocity)
        .Field("isKinematic", &RigidBody::isKinematic)
        .Field("heldInPlane", &RigidBody::heldInPlane)
        .Field("freezeTilt", &RigidBody::freezeTilt)
        .Field("freezeRotation", &RigidBody::freezeRotation);
}

std::string RigidBody::Problem() const {
    return mass > 0 ? "" : "mass must be above 0";
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (!isKinematic && Owner().IsActive()) Apply(force, mode, mass, velocity, acceleration);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!isKinematic && Owner().IsActive()) Apply(torque, mode, mass, angularVelocity, angularAcceleration);
}

void RigidBody::OnEnable() {
    previous = current = {Owner().Position(), Owner().Rotation()};
    shown = {Owner().LocalPosition(), Owner().LocalRotation()};
    Use<Physics>().Add(*this);
}

void RigidBody::OnDisable() {
    velocity = angularVelocity = acceleration = angularAcceleration = kZero;
}

void RigidBody::AdoptTeleport() {
    const Object& owner = Owner();
    // Compared in local terms, so that a moving parent does not count as a teleport. Position and
    // rotation are tested apart: writing one leaves the other to the simulation. Both poses take
    // the new value, so nothing is blended from the old place.
    if (isKinematic || owner.LocalPosition() != shown.position)
        previous.position = current.position = owner.Position();
    if (isKinematic || owner.LocalRotation() != shown.rotation)
        previous.rotation = current.rotation = owner.Rotation();
}

void RigidBody::Show(const Pose& pose) {
    if (!isKinematic) Owner().SetPositionAndRotation(pose.position, pose.rotation);
    shown = {Owner().LocalPosition(), Owner().LocalRotation()};
}

void RigidBody::Integrate(float seconds) {
    previous = current;
    velocity += std::exchange(acceleration, kZero) * seconds;
    angularVelocity += std::exchange(angularAcceleration, kZero) * seconds;
    if (isKinematic) return;

    // The floor stops strong drag from reversing the motion: 60 over 0.02 s would give a factor of
    // -0.2.
    velocity *= std::max(0.0f, 1 - drag * seconds);
    angularVelocity *= std::max(0.0f, 1 - angularDrag * seconds);
    if (heldInPlane) velocity.z = 0;
    if (freezeTilt) angularVelocity.x = angularVelocity.y = 0;
    if (freezeRotation) angularVelocity = kZero;
    angularVelocity = ClampLength(angularVelocity, maxAngularVelocity);

    current.position += velocity * seconds;
    // Below this rate there is no usable axis, and at zero the division would fail.
    if (const float rate = glm::length(angularVelocity); rate > 1e-6f) {
        const Quat turn = glm::angleAxis(rate * seconds, angularVelocity / rate);
        // The turn goes on the left because its axis is in world space; normalising keeps rounding
        // errors from building up over many steps.
        current.rotation = glm::normalize(turn * current.rotation);
    }
}

}  // namespace Tarnwick
