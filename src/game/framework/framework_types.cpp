#include "game/framework/framework_types.h"

#include "engine/content/type.h"

namespace Tarnwick {

void RegisterFrameworkTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace Tarnwick
