#include "game/legacy/legacy_types.h"

#include "engine/content/type.h"

namespace Tarnwick {

void RegisterLegacyTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace Tarnwick
