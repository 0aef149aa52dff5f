/*
 * Runs the save code against real files in temporary folders, and at the end through a running
 * game. Most tests put something on disk, call Load or Save on a FileDataHandler, and then check
 * both the value that comes back and the names left in the folder, so a lost save and a stray file
 * both show. Preferences go through the same cases where they share the treatment of leftovers and
 * unreadable files. The last test needs LoadGame to come before the quit, since until then the
 * manager leaves the file alone.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "app/run_game.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/save/save_format.h"
#include "game/framework/save/save_system_manager.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

// A directory iterator promises no order, so the names are sorted to compare with a literal list.
// Entries of every kind are listed, which makes a forgotten temporary file fail the comparison.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace

TEST(SaveFile, RoundTripsPlainAndScrambled) {
    GameData data;
    data.highscore = 1234;
    // A key outside ASCII and a float with no exact binary form: the text must keep both well
    // enough for the loaded data to compare equal.
    data.missionCompleted.Replace("zwölf", true);
    data.objectiveCurrentCountFloat.Replace("a", 0.1f);
    for (const bool scrambled : {false, true}) {
        TemporaryFolder folder;
        // The folder "new" does not exist yet, so Save has to create it.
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

    // As the game runs: without its set-up, the limit would end the process here.
    SetUpProcess();
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 500 bytes, which a save must exceed for this test to work. The
    // hard limit stays as it was, because an unprivileged process could not raise it again
    // afterwards.
    const rlimit tight{500, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    LogCapture log;
    const bool saved = handler.Save({.highscore = 2});
    // Put back before anything is checked, since the limit holds for every file this process
    // writes.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_EQ(
        log.Count("Error occured when trying to save data to file: " + (folder.path / "save.json").string()),
        1);
    EXPECT_EQ(handler.Load().value().highscore, 1);
    // The half-written new file must be gone too, not just the old save intact.
    EXPECT_EQ(FilesIn(folder.path), std::vector<std::string>{"save.json"});
}

TEST(SaveFile, ScramblesWithTheGamesOwnCodeWord) {
    using namespace std::string_literals;
    // The code word may never change, or the players' scrambled saves could no longer be read.
    TemporaryFolder folder;
    FileDataHandler handler(folder.path, "save.json", true);
    const std::string text = R"({"highscore": 7, "name": "zwölf"})";
    // The bytes contain zeros, so the s suffix is needed: a plain literal would end the string at
    // the first one. Fixed bytes also catch a changed code word, which the round trip above would
    // pass.
    const std::string scrambled =
        "\x08\x56\x09\x1b\x14\x09\x1a\x0f\x00\x00\x16\x56\x5b\x52\x44\x4d\x49\x4e\x01\x13\x1e\x11\x43"
        "\x48\x53\x43\x13\x1b\xc2\x99\x1e\x15\x56\x1c"s;
    EXPECT_EQ(handler.EncryptDecrypt(text), scrambled);
    // The same call scrambles and unscrambles, so applying it twice gives back the text.
    EXPECT_EQ(handler.EncryptDecrypt(scrambled), text);

    WriteFileAtomically(folder.path / "save.json", scrambled);
    // Members that the text lacks, such as missionCompleted, do not stop it from loading.
    EXPECT_EQ(handler.Load().value().highscore, 7);
    ASSERT_TRUE(handler.Save({.highscore = 7}));
    EXPECT_EQ(handler.EncryptDecrypt(ReadWholeFile(folder.path / "save.json")),
              ToJson(GameData{.highscore = 7}));
}

TEST(SaveFile, WhatKilledSavesLeftGoesWhenTheSaveIsRead) {
    // A process that has ended, and one that still runs and may be writing.
    const pid_t ended = fork();
    // _exit skips the exit handlers and buffered output that the child copied from the test
    // process.
    if (ended == 0) _exit(0);
    // Until it is waited for, an ended child keeps its process number, and would still look like a
    // running process.
    waitpid(ended, nullptr, 0);
    const std::string gone = fmt::format("{}.new", ended);
    const std::string running = fmt::format("{}.new", getpid());

    TemporaryFolder folder;
    for (const char* name : {"save.json", "preferences.json"}) {
        WriteFileAtomically(folder.path / name, "{}");
        // Unfinished writes are named after the file and the writer's process number, as in
        // save.json.4711.new for process 4711.
        WriteFileAtomically(folder.path / fmt::format("{}.{}", name, gone), "{\"half");
        WriteFileAtomically(folder.path / fmt::format("{}.{}", name, running), "{\"half");
    }
    // Load clears the leftovers of the save, and the constructor of Preferences those of its own
    // file. The files of the running process stay.
    FileDataHandler(folder.path, "save.json", false).Load();
    Preferences preferences(folder.path / "preferences.json");
    EXPECT_EQ(FilesIn(folder.path),
              (std::vector<std::string>{"preferences.json", "preferences.json." + running, "save.json",
                                        "save.json." + running}));
}

TEST(SaveFile, WhatIsNoFileIsSetAsideUnread) {
    TemporaryFolder folder;
    const std::filesystem::path save = folder.path / "save.json";
    const std::filesystem::path preferences = folder.path / "preferences.json";
    using Make = std::function<void(const std::filesystem::path&)>;
    // Opening a pipe to read waits for a writer, and the device never reaches an end, so a loader
    // that simply opened and read the path would hang here.
    const std::pair<const char*, Make> cases[] = {
        {"a named pipe", [](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"an endless device", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); }},
        {"a folder", [](const auto& path) { std::filesystem::create_directories(path / "inside"); }},
        {"a file far too large",
         [](const auto& path) {
             WriteFileAtomically(path, "{}");
             // Growing the file this way writes no data, so one byte over the limit costs little
             // to make.
             std::filesystem::resize_file(path, kLargestStoredFile + 1);
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        // A fresh folder for each case, so that a ".damaged" entry from the case before cannot
        // satisfy the checks below.
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directories(folder.path);
        make(save);
        make(preferences);
        LogCapture log;

        FileDataHandler handler(folder.path, "save.json", false);
        EXPECT_FALSE(handler.Load().has_value());
        EXPECT_EQ(log.Count("Error occured when trying to load data from file: " + save.string()), 1);
        EXPECT_TRUE(handler.Save({.highscore = 3}));
        EXPECT_EQ(handler.Load().value().highscore, 3);

        Preferences store(preferences);
        EXPECT_EQ(log.Count("The preferences in " + preferences.string() + " cannot be read"), 1);
        store.SetInt("saves", 1);
        // A second store, built while the first still lives, finds the value, so SetInt does not
        // wait for the destructor to write.
        EXPECT_EQ(Preferences(preferences).GetInt("saves", 0), 1);

        for (const auto& path : {save, preferences}) {
            // symlink_status looks at the link itself. With a status that follows links, the
            // set-aside link to the device would be judged by its target.
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path.string() + ".damaged")));
        }
        EXPECT_EQ(log.problems.size(), 2u);
    }
}

TEST(SaveFile, ASaveThatIsALinkIsWrittenWhereItLeads) {
    TemporaryFolder folder;
    const std::filesystem::path real = folder.path / "elsewhere/real.json";
    FileDataHandler(real.parent_path(), "real.json", false).Save({.highscore = 1});
    std::filesystem::create_directories(folder.path / "data");
    // The target is relative to the folder of the link, "data", not to the working folder.
    std::filesystem::create_symlink("../elsewhere/real.json", folder.path / "data/save.json");

    FileDataHandler handler(folder.path / "data", "save.json", false);
    EXPECT_EQ(handler.Load().value().highscore, 1);
    ASSERT_TRUE(handler.Save({.highscore = 2}));
    // Renaming a new file onto the link's own path would replace the link and leave the real file
    // at 1.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path / "data/save.json"));
    EXPECT_EQ(FileDataHandler(real.parent_path(), "real.json", false).Load().value().highscore, 2);
    EXPECT_EQ(FilesIn(folder.path / "data"), std::vector<std::string>{"save.json"});
    EXPECT_EQ(FilesIn(real.parent_path()), std::vector<std::string>{"real.json"});
}

TEST(SaveFile, DamagedFilesAreKept) {
    TemporaryFolder folder;
    FileDataHandler handler(folder.path, "save.json", false);
    int number = 0;
    // In turn: nothing at all, a root that is no object, text cut short, a number stored as a
    // string, and a key without its value.
    for (const char* text : {"", "[]", "{\"high", R"({"highscore": "1"})",
                             R"({"missionCompleted": {"keys": ["a"], "values": []}})"}) {
        WriteFileAtomically(folder.path / "save.json", text);
        EXPECT_FALSE(handler.Load().has_value()) << text;
        EXPECT_TRUE(handler.Save({}));
        // The first copy has no number and later ones count from 2: save.json.damaged,
        // save.json.damaged.2, and so on up to .5. An earlier copy is therefore never overwritten.
        const std::string suffix = ++number == 1 ? "" : fmt::format(".{}", number);
        EXPECT_EQ(ReadWholeFile(folder.path / ("save.json.damaged" + suffix)), text);
    }
}

TEST(SaveSystemManager, SavesOnQuitButNeverOverAnUnreadFile) {
    TestWorld world(ShippedContent({{"scenes/test.yaml", "- template: save_system"}}));
    FileDataHandler file(Use<Storage>().DataFolder(), "save.json", false);
    file.Save({.highscore = 7});
    world.RunFrames();

    // Nothing has been loaded yet, so neither this call nor the quit may replace the 7 on disk
    // with what is in memory.
    SaveSystemManager::instance->SaveGame();
    world.AnnounceQuit();
    EXPECT_EQ(file.Load().value().highscore, 7);

    SaveSystemManager::instance->LoadGame();
    // Counting up from the loaded 7 shows both that LoadGame filled the data and that the quit now
    // writes it.
    ++GameDataHandler::Instance().gameData.highscore;
    world.AnnounceQuit();
    EXPECT_EQ(file.Load().value().highscore, 8);
}

}  // namespace Tarnwick
