#pragma once

#include <array>

#include "engine/scene/component.h"

namespace Tarnwick {

class RigidBody;

/// A box with rounded edges, in the world. Spheres, capsules and boxes are all special cases of it.
struct Shape {
    Vec3 centre = kZero;
    Quat rotation = kNoRotation;
    Vec3 halfCore = kZero;
    float radius = 0;

    float Reach() const { return glm::length(halfCore) + radius; }
};

/// A volume that takes part in contacts and casts. It follows its object's scale and belongs to the
/// nearest body at or above it. Two colliders meet only if at least one of them has a body.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    bool isTrigger = false;  ///< Reports overlaps and pushes nothing.
    Vec3 center = kZero;
    float bounciness = 0.3f;

    RigidBody* AttachedBody() const;

    /// The object of its body or, without one, its own.
    Object& BodyObject() const;

    virtual Shape WorldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    /// New with every enabling, so that a reused object starts without contacts.
    std::uint32_t serial = 0;
    bool listed = false;
};

class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);
    Shape WorldShape() const override;

    float radius = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };

constexpr auto Names(CapsuleAxis) {
    return std::array{"X", "Y", "Z"};
}

class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);
    Shape WorldShape() const override;

    float radius = 0.5f;
    float height = 1;  ///< From tip to tip.
    CapsuleAxis direction = CapsuleAxis::Y;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);
    Shape WorldShape() const override;

    Vec3 size{1};
};

/// A touch of two solid colliders, as one of them sees it.
struct Collision {
    Collider& collider;  ///< The other one.
    Object& object;      ///< The object of the other's body or, without one, the other's own.
    Vec3 point;
    Vec3 normal;  ///< Away from the other.
    Vec3 relativeVelocity;
};

}  // namespace Tarnwick
