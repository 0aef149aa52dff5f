/*
 * Fills one registry by passing it through the registration function of the engine and then of
 * each part of the game. AllTypes shares a single read-only registry, while MakeAllTypes gives
 * each caller one of its own that can be extended without changing the shared one.
 */
#include "app/all_types.h"

#include "engine/content/type.h"
#include "engine/engine_types.h"
#include "game/combat/combat_types.h"
#include "game/devtools/devtools_types.h"
#include "game/enemies/enemies_types.h"
#include "game/flow/flow_types.h"
#include "game/framework/framework_types.h"
#include "game/interface/interface_types.h"
#include "game/legacy/legacy_types.h"
#include "game/presentation/presentation_types.h"

namespace Tarnwick {

TypeRegistry MakeAllTypes() {
    TypeRegistry types;
    RegisterEngineTypes(types);
    RegisterFrameworkTypes(types);
    RegisterPresentationTypes(types);
    RegisterCombatTypes(types);
    RegisterEnemiesTypes(types);
    RegisterInterfaceTypes(types);
    RegisterFlowTypes(types);
    RegisterLegacyTypes(types);
    RegisterDevtoolsTypes(types);
    return types;
}

const TypeRegistry& AllTypes() {
    // Built on the first call, even if several threads arrive together, and the same object is
    // returned from then on.
    static const TypeRegistry types = MakeAllTypes();
    return types;
}

}  // namespace Tarnwick
