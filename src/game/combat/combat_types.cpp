#include "game/combat/combat_types.h"

#include "engine/content/type.h"

namespace Tarnwick {

void RegisterCombatTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace Tarnwick
