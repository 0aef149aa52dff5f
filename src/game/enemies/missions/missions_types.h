/*
 * Declares the call that adds the mission types to a registry.
 */
#pragma once

namespace Tarnwick {

class TypeRegistry;

void RegisterMissionsTypes(TypeRegistry& types);

}  // namespace Tarnwick
