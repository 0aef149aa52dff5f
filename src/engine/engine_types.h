/*
 * Offers registration of the engine's types as one call, needing only a forward declaration of the
 * registry.
 */
#pragma once

namespace Tarnwick {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& types);

}  // namespace Tarnwick
