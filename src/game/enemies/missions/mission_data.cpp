#include "game/enemies/missions/mission_data.h"

#include "engine/content/type.h"
#include "game/enemies/missions/objective_data.h"
#include "game/framework/events/game_event.h"

namespace Tarnwick {

void MissionData::Describe(Type<MissionData>& type) {
    type.Field("missionName", &MissionData::missionName, Required)
        .Field("id", &MissionData::id, Required)
        .Field("missionCompleteEvent", &MissionData::missionCompleteEvent)
        .Field("objectiveData", &MissionData::objectiveData)
        .Field("completed", &MissionData::completed)
        .Operation("ResetData", &MissionData::ResetData)
        .Operation("GenerateGuid", &MissionData::GenerateGuid);
}

void MissionData::ResetData() {
    completed = false;
    for (ObjectiveData* objective : objectiveData) {
        if (objective) objective->ResetData();
    }
}

void MissionData::GenerateGuid() {
    if (id.empty()) id = NewGuid();
}

}  // namespace Tarnwick
