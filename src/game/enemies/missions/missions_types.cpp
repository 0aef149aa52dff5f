/*
 * Enters the mission and objective types in the registry, data types first and the components that
 * use them after.
 */
#include "game/enemies/missions/missions_types.h"

#include "engine/content/type.h"
#include "game/enemies/missions/mission_data.h"
#include "game/enemies/missions/mission_manager.h"
#include "game/enemies/missions/mission_save_data_hotfix.h"
#include "game/enemies/missions/objective.h"
#include "game/enemies/missions/objective_data.h"

namespace Tarnwick {

void RegisterMissionsTypes(TypeRegistry& types) {
    types.Add<ObjectiveEvent>().Add<ObjectiveData>().Add<MissionData>();
    // Each derived type names its direct base and follows it: Objective, ObjectiveCount, then
    // ObjectiveCount_EnergyCritical.
    types.Add<Objective>()
        .Add<ObjectiveCount, Objective>()
        .Add<ObjectiveCount_EnergyCritical, ObjectiveCount>()
        .Add<ObjectiveStardust, Objective>();
    types.Add<MissionManager>().Add<missionSaveData_hotfix>();
}

}  // namespace Tarnwick
