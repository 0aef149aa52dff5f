/*
 * Declares the one function that adds the combat types to a registry.
 */
#pragma once

namespace Tarnwick {

class TypeRegistry;

void RegisterCombatTypes(TypeRegistry& types);

}  // namespace Tarnwick
