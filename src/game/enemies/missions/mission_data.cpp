/*
 * Resets missions with their objectives, gives them ids, and copies their progress into the save
 * record. The ids are the keys of that record, so they tie saved progress to its mission or
 * objective.
 */
#include "game/enemies/missions/mission_data.h"

#include "engine/content/type.h"
#include "game/enemies/missions/objective_data.h"
#include "game/framework/events/game_event.h"
#include "game/framework/save/game_data.h"

namespace Tarnwick {

void MissionData::Describe(Type<MissionData>& type) {
    type.Field("missionName", &MissionData::missionName, Required)
        .Field("id", &MissionData::id, Required)
        .Field("missionCompleteEvent", &MissionData::missionCompleteEvent, RaisesUnanswered)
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
    // An existing id is kept, because a new one would no longer match progress saved under the
    // old.
    if (id.empty()) id = NewGuid();
}

void WriteProgress(const std::vector<Ref<MissionData>>& missions, GameData& data) {
    for (const MissionData* mission : missions) {
        // Two missions with the same id would share one entry, and the later one would win.
        data.missionCompleted.Replace(mission->id, mission->completed);
        for (const ObjectiveData* objective : mission->objectiveData) {
            // One objective id keys three separate dictionaries: completion, the float count and
            // the whole count.
            data.objectiveCompleted.Replace(objective->id, objective->completed);
            data.objectiveCurrentCountFloat.Replace(objective->id, objective->currentCountFloat);
            data.objectiveCurrentCountInt.Replace(objective->id, objective->currentCountInt);
        }
    }
}

}  // namespace Tarnwick
