/*
 * Declares one function that adds types to a registry passed by reference.
 */
#pragma once

namespace Tarnwick {

class TypeRegistry;

void RegisterFrameworkTypes(TypeRegistry& types);

}  // namespace Tarnwick
