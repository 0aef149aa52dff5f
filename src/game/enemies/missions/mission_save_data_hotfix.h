#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/framework/save/game_data.h"

namespace Tarnwick {

class MissionData;

/// Reports the mission keys of the save record that are of an older form, and can copy mission progress
/// into the record.
class missionSaveData_hotfix : public Component, public ISaveSystem {
public:
    static void Describe(Type<missionSaveData_hotfix>& type);

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

    std::vector<Ref<MissionData>> missions;

private:
    void OnStart() override;
};

}  // namespace Tarnwick
