/*
 * Adds the four components of save_fixes.h, the two empty ones included, to the type registry
 * passed in.
 */
#include "game/framework/save/fixes/save_fixes_types.h"

#include "engine/content/type.h"
#include "game/framework/save/fixes/save_fixes.h"

namespace Tarnwick {

void RegisterSaveFixesTypes(TypeRegistry& types) {
    types.Add<StardustTotal_hotfix>()
        .Add<DemoResetGame>()
        .Add<EnemyDifficultyControl>()
        .Add<LoadSpreadsheet>();
}

}  // namespace Tarnwick
