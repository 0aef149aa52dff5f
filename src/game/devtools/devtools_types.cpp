#include "game/devtools/devtools_types.h"

#include "engine/content/type.h"

namespace Tarnwick {

void RegisterDevtoolsTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace Tarnwick
