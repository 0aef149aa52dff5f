/*
 * Declares the function that adds the input types to a registry.
 */
#pragma once

namespace Tarnwick {

class TypeRegistry;

void RegisterInputTypes(TypeRegistry& types);

}  // namespace Tarnwick
