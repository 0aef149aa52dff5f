#include <fstream>
#include <sstream>

#include "engine/storage/storage.h"
#include "game/enemies/missions/objective_data.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/save/file_data_handler.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/variables.h"
#include "play/play_world.h"

namespace Tarnwick {
namespace {

/// A run of the shipped game on a save file of its own: the title reads the file as it does after the
/// intro, then a round's scene opens.
class SavedRun {
public:
    SavedRun() { game.GetAsset<BoolVariable>("ShowTitleScreen").value = true; }

    std::filesystem::path File() const { return Use<Storage>().DataFolder() / "save.json"; }

    void Write(const std::string& text) {
        std::filesystem::create_directories(File().parent_path());
        std::ofstream(File(), std::ios::binary) << text;
    }

    std::string Text() const {
        std::ostringstream text;
        text << std::ifstream(File(), std::ios::binary).rdbuf();
        return text.str();
    }

    GameData Saved() { return handler.Load().value(); }

    /// The title reads the save, and the round's scene opens on the loadout page.
    void OpenRound() {
        game.Frame();
        ASSERT_TRUE(game.OpenScene("game"));
        game.Play(0.2f);
    }

    PlayWorld game{{.scene = "title"}};
    FileDataHandler handler{Use<Storage>().DataFolder(), "save.json", false};
};

/// The text of a save as an older version wrote it, before it kept the all-time total's fix flag.
std::string WithoutFixFlag(std::string text) {
    const std::size_t key = text.find("\"stardustCollectedAllTime_hotfixApplied\"");
    EXPECT_NE(key, std::string::npos);
    const std::size_t lineStart = text.rfind('\n', key);
    const std::size_t lineEnd = text.find('\n', key);
    text.erase(lineStart, lineEnd - lineStart);
    return text;
}

// A save from before the all-time total existed gets the stardust it holds as its total, once.
TEST(ShippedSaves, AnOldSaveGetsItsAllTimeStardustOnceWhenARoundOpens) {
    struct Case {
        const char* what;
        int allTime;
        bool hasFlag;
        bool flag;
        int allTimeAfter;
    };
    for (const Case& test : {Case{"a save without the flag", 0, false, false, 500},
                             Case{"a save with the flag clear", 0, true, false, 500},
                             Case{"a save that has a total already", 1200, true, false, 1200}}) {
        SCOPED_TRACE(test.what);
        SavedRun run;
        ASSERT_TRUE(run.handler.Save({.stardustCollected = 500,
                                      .stardustCollectedAllTime = test.allTime,
                                      .stardustCollectedAllTime_hotfixApplied = test.flag,
                                      .tutorialComplete = true}));
        if (!test.hasFlag) run.Write(WithoutFixFlag(run.Text()));
        run.OpenRound();

        const GameData& record = GameDataHandler::Instance().gameData;
        EXPECT_EQ(record.stardustCollectedAllTime, test.allTimeAfter);
        EXPECT_TRUE(record.stardustCollectedAllTime_hotfixApplied);
        const GameData saved = run.Saved();
        EXPECT_EQ(saved.stardustCollected, 500);
        EXPECT_EQ(saved.stardustCollectedAllTime, test.allTimeAfter);
        EXPECT_TRUE(saved.stardustCollectedAllTime_hotfixApplied) << "the fix is written at once";
        EXPECT_EQ(run.game.Find("Stardust Total Fix"), nullptr) << "the fix removes itself";
        EXPECT_EQ(run.game.log.Count("Call Mi Now Fi Load!!!"), 2) << "the mission keys are looked at too";
        EXPECT_TRUE(run.game.log.problems.empty()) << run.game.log.problems.front();
    }
}

// Once the flag is in the file, a later round neither changes the total nor writes the file.
TEST(ShippedSaves, AFixedSaveIsLeftAsItIs) {
    SavedRun run;
    ASSERT_TRUE(run.handler.Save({.stardustCollected = 500,
                                  .stardustCollectedAllTime = 0,
                                  .stardustCollectedAllTime_hotfixApplied = true,
                                  .tutorialComplete = true}));
    const std::string before = run.Text();
    run.OpenRound();
    EXPECT_EQ(GameDataHandler::Instance().gameData.stardustCollectedAllTime, 0);
    EXPECT_EQ(run.Text(), before);
}

// Closing the window in the middle of a round keeps the round's progress on the objectives that span rounds,
// as it keeps its stardust.
TEST(ShippedSaves, ClosingTheWindowMidRoundKeepsTheMissionsProgress) {
    SavedRun run;
    ASSERT_TRUE(run.handler.Save({.stardustCollected = 40, .tutorialComplete = true}));
    run.OpenRound();
    PlayWorld& game = run.game;
    ASSERT_TRUE(game.Launch());
    const auto& kills = game.GetAsset<ObjectiveData>("M01DestroyEnemies");
    const auto& survive = game.GetAsset<ObjectiveData>("M01Survive");
    ASSERT_FALSE(kills.singleRoundObjective);
    ASSERT_FALSE(survive.singleRoundObjective);
    for (int kill = 0; kill < 3; ++kill) game.GetAsset<GameEvent>("EnemyKilled").Raise();
    game.Play(4);
    ASSERT_EQ(kills.currentCountInt, 3);
    const float survived = survive.currentCountFloat;
    ASSERT_GT(survived, 3);
    GameDataHandler::Instance().gameData.stardustCollected += 25;  // as a pickup adds it

    // The window closes: the program stops its frames and tells everything that it ends.
    game.AnnounceQuit();
    const GameData saved = run.Saved();
    EXPECT_EQ(saved.stardustCollected, 65);
    ASSERT_NE(saved.objectiveCurrentCountInt.Find(kills.id), nullptr);
    EXPECT_EQ(*saved.objectiveCurrentCountInt.Find(kills.id), 3);
    ASSERT_NE(saved.objectiveCurrentCountFloat.Find(survive.id), nullptr);
    EXPECT_FLOAT_EQ(*saved.objectiveCurrentCountFloat.Find(survive.id), survived);
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

}  // namespace
}  // namespace Tarnwick
