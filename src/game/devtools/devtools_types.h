/*
 * Lets callers register the developer tools without including their headers.
 */
#pragma once

namespace Tarnwick {

class TypeRegistry;

void RegisterDevtoolsTypes(TypeRegistry& types);

}  // namespace Tarnwick
