/*
 * Declares the one call that adds the rendering types to a registry.
 */
#pragma once

namespace Tarnwick {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace Tarnwick
