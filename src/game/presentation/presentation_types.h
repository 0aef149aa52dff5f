/*
 * Declares the call that adds the presentation components to a registry.
 */
#pragma once

namespace Tarnwick {

class TypeRegistry;

void RegisterPresentationTypes(TypeRegistry& types);

}  // namespace Tarnwick
