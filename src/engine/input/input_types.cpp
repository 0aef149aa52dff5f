/*
 * Adds `InputMap` to the type registry, so that content can define it.
 */
#include "engine/input/input_types.h"

#include "engine/content/type.h"
#include "engine/input/input_map.h"

namespace Tarnwick {

void RegisterInputTypes(TypeRegistry& types) {
    types.Add<InputMap>();
}

}  // namespace Tarnwick
