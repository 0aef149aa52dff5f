#pragma once

namespace Tarnwick {

class TypeRegistry;

void RegisterInterfaceTypes(TypeRegistry& types);

}  // namespace Tarnwick
