/*
 * Checks two components that correct or reset the player's save once a scene runs. Each test sets
 * up the live record, the save file or both, runs frames, and compares Record, the state in
 * memory, with SavedRecord, the state on file, since the two can change at different times.
 */
#include "engine/storage/storage.h"
#include "game/framework/save/file_data_handler.h"
#include "game/framework/save/game_data_handler.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

GameData& Record() {
    return GameDataHandler::Instance().gameData;
}

std::optional<GameData> SavedRecord() {
    // Reads the file again on each call; the result is empty if nothing has been saved.
    return FileDataHandler(Use<Storage>().DataFolder(), "save.json", false).Load();
}

TEST(StardustTotal_hotfix, FillsInTheAllTimeTotalOnceAndGoes) {
    struct Case {
        int collected, allTime;
        bool applied;
        int expectedAllTime;
        bool saves;
    };
    // In turn: a missing total is filled from the 500 collected, an existing 1200 is kept, a zero
    // stays zero but the flag is still saved, and a record already marked is neither changed nor
    // written.
    for (const Case& test : {Case{500, 0, false, 500, true}, Case{500, 1200, false, 1200, true},
                             Case{0, 0, false, 0, true}, Case{500, 0, true, 0, false}}) {
        TestWorld world(ShippedContent(
            {{"scenes/test.yaml",
              "- template: save_system\n- name: Fix\n  components: {StardustTotal_hotfix: }"}}));
        // Assigned before the first frame, so the component finds these values when it runs.
        Record() = {.stardustCollected = test.collected,
                    .stardustCollectedAllTime = test.allTime,
                    .stardustCollectedAllTime_hotfixApplied = test.applied};
        world.RunFrames(2);
        EXPECT_EQ(Record().stardustCollectedAllTime, test.expectedAllTime) << test.allTime;
        EXPECT_TRUE(Record().stardustCollectedAllTime_hotfixApplied);
        EXPECT_EQ(SavedRecord().has_value(), test.saves);
        if (test.saves) {
            EXPECT_EQ(SavedRecord()->stardustCollectedAllTime, test.expectedAllTime);
        }
        EXPECT_EQ(world.FindPath("Fix"), nullptr);
    }
}

TEST(DemoResetGame, StartsFromANewSave) {
    TestWorld world(ShippedContent({{"scenes/test.yaml",
                                     "- template: save_system\n- name: Demo\n  components: {DemoResetGame: "
                                     "{saveSystemManager: /Save System}}"}}));
    FileDataHandler(Use<Storage>().DataFolder(), "save.json", false).Save({.highscore = 9});
    Record().highscore = 9;
    world.RunFrames();
    EXPECT_EQ(Record(), GameData{});
    // The record is reset within one frame, but the file keeps the old 9 until a later save, which
    // is done once another 2.1 seconds have run.
    EXPECT_EQ(SavedRecord()->highscore, 9);
    world.RunSeconds(2.1f);
    EXPECT_EQ(SavedRecord().value(), GameData{});
}

}  // namespace
}  // namespace Tarnwick
