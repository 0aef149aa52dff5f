#include "game/presentation/presentation_types.h"

#include "engine/content/type.h"

namespace Tarnwick {

void RegisterPresentationTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace Tarnwick
