#include "game/enemies/enemies_types.h"

#include "engine/content/type.h"

namespace Tarnwick {

void RegisterEnemiesTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace Tarnwick
