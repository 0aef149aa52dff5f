/*
 * Declares the one function that registers the interface's types.
 */
#pragma once

namespace Tarnwick {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

}  // namespace Tarnwick
