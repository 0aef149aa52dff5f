#include "engine/engine_types.h"

#include "engine/content/type.h"

namespace Tarnwick {

void RegisterEngineTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace Tarnwick
