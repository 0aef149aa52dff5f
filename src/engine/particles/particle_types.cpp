/*
 * Adds ParticleEffect to a type registry, with Renderer named as its base.
 */
#include "engine/particles/particle_types.h"

#include "engine/content/type.h"
#include "engine/particles/particle_effect.h"

namespace Tarnwick {

void RegisterParticleTypes(TypeRegistry& types) {
    types.Add<ParticleEffect, Renderer>();
}

}  // namespace Tarnwick
