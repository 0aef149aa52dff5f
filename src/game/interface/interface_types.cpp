#include "game/interface/interface_types.h"

#include "engine/content/type.h"

namespace Tarnwick {

void RegisterInterfaceTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace Tarnwick
