/*
 * Declares the single call that adds the legacy types to a registry.
 */
#pragma once

namespace Tarnwick {

class TypeRegistry;

void RegisterLegacyTypes(TypeRegistry& types);

}  // namespace Tarnwick
