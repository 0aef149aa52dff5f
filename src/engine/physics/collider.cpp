/*
 * Turns sphere, capsule and box settings into world-space Shapes, worked out anew on each call
 * from the object's transform. Enabling registers a collider with Physics; disabling only zeroes
 * its serial, and Physics drops the entry later. The nearest body in the parents decides which
 * object speaks for a collider.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace Tarnwick {

void Collider::Describe(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center)
        .Field("bounciness", &Collider::bounciness);
}

RigidBody* Collider::AttachedBody() const {
    return Owner().GetInParents<RigidBody>();
}

Object& Collider::BodyObject() const {
    const RigidBody* body = AttachedBody();
    return body ? body->Owner() : Owner();
}

void Collider::OnEnable() {
    Use<Physics>().Add(*this);
}

void Collider::OnDisable() {
    // Zero no longer matches the serial in recorded contacts, so Deliver sends nothing for them.
    serial = 0;
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Field("radius", &SphereCollider::radius);
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Owner().Scale());
    return {Owner().ToWorld(center), kNoRotation, kZero, radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

Shape CapsuleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Owner().Scale());
    const int axis = static_cast<int>(direction);
    Shape shape{Owner().ToWorld(center), Owner().Rotation()};
    shape.radius = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // A height of 2 with a scaled radius of 0.5 leaves a core of 0.5 each way; a height under
    // twice the radius gives a sphere.
    shape.halfCore[axis] = std::max(0.0f, height * scale[axis] / 2 - shape.radius);
    return shape;
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Field("size", &BoxCollider::size);
}

Shape BoxCollider::WorldShape() const {
    return {Owner().ToWorld(center), Owner().Rotation(), glm::abs(size * Owner().Scale()) / 2.0f, 0};
}

}  // namespace Tarnwick
