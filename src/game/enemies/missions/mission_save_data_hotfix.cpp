/*
 * Logs the completed-mission keys of the save record that lack the text "Mission" and leaves them
 * in place.
 */
#include "game/enemies/missions/mission_save_data_hotfix.h"

#include "engine/content/type.h"
#include "game/enemies/missions/mission_data.h"
#include "game/framework/save/game_data_handler.h"

namespace Tarnwick {

void missionSaveData_hotfix::Describe(Type<missionSaveData_hotfix>& type) {
    type.Field("missions", &missionSaveData_hotfix::missions)
        .MayBeCarriedBy("game", "which reports the mission keys of an older save");
}

void missionSaveData_hotfix::OnStart() {
    LoadData(GameDataHandler::Instance().gameData);
}

void missionSaveData_hotfix::LoadData(GameData& data) {
    Log::Info("Call Mi Now Fi Load!!!");
    for (const auto& [key, completed] : data.missionCompleted.Entries()) {
        // The match is case-sensitive and accepts the text anywhere in the key: Mission_02 passes,
        // wave_02 is logged.
        if (key.find("Mission") == std::string::npos) Log::Info("This key needs to be deleted \n {}", key);
    }
}

// Uses the same writer as MissionManager::SaveData, with this component's own mission list.
void missionSaveData_hotfix::SaveData(GameData& data) {
    WriteProgress(missions, data);
}

}  // namespace Tarnwick
