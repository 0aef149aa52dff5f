/*
 * Declares the call that adds the text types to a registry.
 */
#pragma once

namespace Tarnwick {

class TypeRegistry;

void RegisterTextTypes(TypeRegistry& types);

}  // namespace Tarnwick
