/*
 * Declares the function that adds the language type and its check to a registry.
 */
#pragma once

namespace Tarnwick {

class TypeRegistry;

void RegisterLocalisationTypes(TypeRegistry& types);

}  // namespace Tarnwick
