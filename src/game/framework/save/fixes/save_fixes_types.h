/*
 * Declares the registration of the save fix components, without including them.
 */
#pragma once

namespace Tarnwick {

class TypeRegistry;

void RegisterSaveFixesTypes(TypeRegistry& types);

}  // namespace Tarnwick
