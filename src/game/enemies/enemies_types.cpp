#include "game/enemies/enemies_types.h"

#include "engine/content/type.h"
#include "game/enemies/missions/missions_types.h"

namespace Tarnwick {

void RegisterEnemiesTypes(TypeRegistry& types) {
    RegisterMissionsTypes(types);
}

}  // namespace Tarnwick
