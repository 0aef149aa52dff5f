#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace Tarnwick {

struct GameData;
class GameEvent;
class ObjectiveData;

/// One mission: its objectives in order. Missions come one after another, from round to round.
class MissionData : public Asset {
public:
    static void Describe(Type<MissionData>& type);

    /// Not completed, and every objective's progress gone.
    void ResetData();
    void GenerateGuid();

    std::string missionName;  ///< A term.
    std::string id;
    Ref<GameEvent> missionCompleteEvent;
    std::vector<Ref<ObjectiveData>> objectiveData;
    bool completed = false;
};

/// Copies each mission's and objective's progress into the save record. Each entry is replaced, so a
/// key that was there moves to the end of its dictionary.
void WriteProgress(const std::vector<Ref<MissionData>>& missions, GameData& data);

}  // namespace Tarnwick
