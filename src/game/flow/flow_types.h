/*
 * Declares the flow types' registration, for which a forward-declared registry is enough.
 */
#pragma once

namespace Tarnwick {

class TypeRegistry;

void RegisterFlowTypes(TypeRegistry& types);

}  // namespace Tarnwick
