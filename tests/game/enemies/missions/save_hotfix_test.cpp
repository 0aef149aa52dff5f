/*
 * Checks a component that reports unfit mission keys in the save record when it starts, and copies
 * the progress of its listed missions into that record when SaveData is called.
 */
#include "game/enemies/missions/mission_save_data_hotfix.h"
#include "game/enemies/missions/mission_world.h"

namespace Tarnwick {

TEST(missionSaveData_hotfix, ReportsKeysOfTheOlderFormAndCopiesProgress) {
    TestWorld world(ShippedContent({{"scenes/test.yaml",
                                     "- {name: Fix, components: {missionSaveData_hotfix: "
                                     "{missions: [Mission01]}}}"}}));
    Record().missionCompleted.Replace("Mission01", true);
    Record().missionCompleted.Replace("0a1b", false);
    world.RunFrames();
    // Both counts are 1, so the key 0a1b is reported and Mission01 is not. Reporting removes
    // nothing: two entries remain.
    EXPECT_EQ(world.log.Count("This key needs to be deleted"), 1);
    EXPECT_EQ(world.log.Count("This key needs to be deleted \n 0a1b"), 1);
    EXPECT_EQ(Record().missionCompleted.Entries().size(), 2u);

    MissionData& mission = world.GetAsset<MissionData>("Mission01");
    mission.completed = true;
    mission.objectiveData[0]->currentCountInt = 4;
    // Entered before "other", so finding "other" in first place later shows that SaveData replaced
    // this entry.
    Record().objectiveCurrentCountInt.Replace(mission.objectiveData[0]->id, 1);
    Record().objectiveCurrentCountInt.Replace("other", 2);
    world.Get<missionSaveData_hotfix>("Fix").SaveData(Record());
    EXPECT_TRUE(*Record().missionCompleted.Find(mission.id));
    // A replaced entry moves to the end.
    EXPECT_EQ(Record().objectiveCurrentCountInt.Entries()[0].first, "other");
    EXPECT_EQ(*Record().objectiveCurrentCountInt.Find(mission.objectiveData[0]->id), 4);
    // One entry for each objective of the mission, whether or not it is completed.
    EXPECT_EQ(Record().objectiveCompleted.Entries().size(), mission.objectiveData.size());
}

}  // namespace Tarnwick
