/*
 * Adds the physics components and the layer matrix to a type registry, naming for derived types
 * the base they extend.
 */
#include "engine/physics/physics_types.h"

#include "engine/content/type.h"
#include "engine/physics/physics.h"

namespace Tarnwick {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<RigidBody>()
        .Add<RigidBody2D, RigidBody>()
        .Add<Collider>()
        .Add<SphereCollider, Collider>()
        .Add<CapsuleCollider, Collider>()
        .Add<BoxCollider, Collider>()
        .Add<LayerMatrix>();
}

}  // namespace Tarnwick
