/*
 * Declares the function that adds particle types to a registry.
 */
#pragma once

namespace Tarnwick {

class TypeRegistry;

void RegisterParticleTypes(TypeRegistry& types);

}  // namespace Tarnwick
