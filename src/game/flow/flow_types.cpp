#include "game/flow/flow_types.h"

#include "engine/content/type.h"

namespace Tarnwick {

void RegisterFlowTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace Tarnwick
