#include <sys/resource.h>

#include <csignal>

#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/save/save_system_manager.h"
#include "support/test_world.h"

namespace Tarnwick {

TEST(SaveFile, RoundTripsPlainAndScrambled) {
    GameData data;
    data.highscore = 1234;
    data.missionCompleted.Replace("zwölf", true);
    data.objectiveCurrentCountFloat.Replace("a", 0.1f);
    for (const bool scrambled : {false, true}) {
        TemporaryFolder folder;
        FileDataHandler handler(folder.path / "new", "save.json", scrambled);
        ASSERT_TRUE(handler.Save(data));
        EXPECT_EQ(ReadWholeFile(folder.path / "new/save.json").starts_with('{'), !scrambled);
        EXPECT_TRUE(handler.Load() == data);
    }
}

TEST(SaveFile, AWriteThatFailsHalfWayLeavesTheEarlierSave) {
    TemporaryFolder folder;
    FileDataHandler handler(folder.path, "save.json", false);
    ASSERT_TRUE(handler.Save({.highscore = 1}));

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{500, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = handler.Save({.highscore = 2});
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_EQ(handler.Load().value().highscore, 1);
}

TEST(SaveFile, DamagedFilesAreKept) {
    TemporaryFolder folder;
    FileDataHandler handler(folder.path, "save.json", false);
    int number = 0;
    for (const char* text : {"", "[]", "{\"high", R"({"highscore": "1"})",
                             R"({"missionCompleted": {"keys": ["a"], "values": []}})"}) {
        WriteFileAtomically(folder.path / "save.json", text);
        EXPECT_FALSE(handler.Load().has_value()) << text;
        EXPECT_TRUE(handler.Save({}));
        const std::string suffix = ++number == 1 ? "" : fmt::format(".{}", number);
        EXPECT_EQ(ReadWholeFile(folder.path / ("save.json.damaged" + suffix)), text);
    }
}

TEST(SaveSystemManager, SavesOnQuitButNeverOverAnUnreadFile) {
    TestWorld world(ShippedContent({{"scenes/test.yaml", "- template: save_system"}}));
    FileDataHandler file(Use<Storage>().DataFolder(), "save.json", false);
    file.Save({.highscore = 7});
    world.RunFrames();

    SaveSystemManager::instance->SaveGame();
    world.AnnounceQuit();
    EXPECT_EQ(file.Load().value().highscore, 7);

    SaveSystemManager::instance->LoadGame();
    ++GameDataHandler::Instance().gameData.highscore;
    world.AnnounceQuit();
    EXPECT_EQ(file.Load().value().highscore, 8);
}

}  // namespace Tarnwick
