/*
 * Tests that a save survives the process being killed, and that a disk or folder that refuses
 * writes costs a log message and not the running game. The first test forks a child that saves
 * without pause, kills it at a random moment and reads the files back, many times over. The second
 * loads a game, spoils the place where saves go, and saves again. Both use real processes, mounts
 * and permissions, so some cases depend on what the machine allows.
 */
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/save/save_system_manager.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

/// A record whose every part follows from one number, so that a torn or mixed file cannot pass for one.
GameData NumberedRecord(int number) {
    GameData data;
    data.highscore = number;
    data.stardustCollected = number * 3;
    // Quarters are exact in binary, so the value can be compared for equality after a round trip.
    data.timePlayed = number / 4.0;
    data.isUnlocked_Ship_Heavy = number % 2 == 1;
    // The number of goals makes the length of the file rise and fall, so a short record over a
    // longer one would show. For 47: 141 stardust, 11.75 played, the heavy ship unlocked and 7
    // goals.
    for (int i = 0; i < number % 40; ++i) data.objectiveCurrentCountInt.Replace(fmt::format("goal {}", i), i);
    return data;
}

[[noreturn]] void SaveOverAndOver(const std::filesystem::path& folder, int ready) {
    FileDataHandler handler(folder, "save.json", false);
    Preferences store(folder / "preferences.json");
    // Carries on from the save on disk, so the numbers keep rising from one child to the next.
    int number = handler.Load().value_or(GameData{}).highscore;
    // Tells the parent that loading is done and saving begins. _exit leaves without running the
    // exit handlers and buffers inherited from the test process.
    if (write(ready, "!", 1) != 1) _exit(1);
    for (;;) {
        handler.Save(NumberedRecord(++number));
        store.SetInt("saves", number);
    }
}

}  // namespace

TEST(SaveSurvival, KillingTheGameMidSaveLeavesTheOldSaveOrTheNew) {
    TemporaryFolder folder;
    FileDataHandler handler(folder.path, "save.json", false);
    LogCapture log;

    // The moments of the kills spread over a few saves, however long one takes on this machine.
    const auto started = std::chrono::steady_clock::now();
    // Besides giving the timing, these leave a good save in place, so from the first kill on a
    // missing file is a failure.
    for (int number = 1; number <= 10; ++number) {
        handler.Save(NumberedRecord(number));
        Preferences(folder.path / "preferences.json").SetInt("saves", number);
    }
    const auto oneSave = (std::chrono::steady_clock::now() - started) / 10;
    std::mt19937 random(std::random_device{}());
    // If a save with its preference takes 2 ms, the kill comes 0 to 6 ms after the child reports.
    std::uniform_int_distribution<std::int64_t> moment(
        0, 3 * std::chrono::duration_cast<std::chrono::microseconds>(oneSave).count());

    int lastSave = 10;
    int lastPreference = 10;
    for (int round = 0; round < 200; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The call does not return, so the child never reaches the parent's checks below.
        if (child == 0) SaveOverAndOver(folder.path, ready[1]);
        char signal;
        // Blocks until the child is about to save; without it the delay would be spent on starting
        // up and loading.
        ASSERT_EQ(read(ready[0], &signal, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        kill(child, SIGKILL);
        int status;
        waitpid(child, &status, 0);
        close(ready[0]);
        close(ready[1]);
        // Makes sure that the kill ended the child, and not an exit of its own.
        ASSERT_TRUE(WIFSIGNALED(status)) << "The saving process ended by itself.";

        const std::optional<GameData> loaded = handler.Load();
        ASSERT_TRUE(loaded.has_value()) << "The save went missing after " << round << " kills.";
        // Equal is allowed, as the kill may come before the first new save is in place.
        ASSERT_GE(loaded->highscore, lastSave);
        // Rebuilds the whole record from its number, so a single field from another save fails the
        // comparison.
        ASSERT_TRUE(*loaded == NumberedRecord(loaded->highscore)) << "save " << loaded->highscore;
        lastSave = loaded->highscore;
        const int preference = Preferences(folder.path / "preferences.json").GetInt("saves", 0);
        // Held against its own earlier value and not the save's number: a kill between the two
        // writes leaves the preference behind.
        ASSERT_GE(preference, lastPreference);
        lastPreference = preference;
    }
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
    // About one and a half saves a round; far fewer would mean that few kills came in the middle of one.
    EXPECT_GT(lastSave, 10 + 100) << "Too few saves were interrupted to tell.";

    // What the killed processes left half-written goes with the next save.
    ASSERT_TRUE(handler.Save(NumberedRecord(lastSave + 1)));
    Preferences(folder.path / "preferences.json").SetInt("saves", lastPreference + 1);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        files.push_back(entry.path().filename().string());
    }
    std::ranges::sort(files);
    EXPECT_EQ(files, (std::vector<std::string>{"preferences.json", "save.json"}));
}

namespace {

/// A small file system of its own, seen by this thread only, where the test may make one.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& folder) : folder(folder) {
        std::filesystem::create_directories(folder);
        // Each step rests on the one before. The thread gets its own mount namespace, then mounts
        // are made private so that they do not spread back to the rest of the system, and then the
        // small disk is mounted. A refusal at any step leaves `mounted` false.
        mounted = unshare(CLONE_NEWNS) == 0 &&
                  mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                  mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk() {
        // Detaching works even while a file on the disk is still open.
        if (mounted) umount2(folder.c_str(), MNT_DETACH);
    }

    const std::filesystem::path folder;
    bool mounted = false;
};

void Fill(const std::filesystem::path& folder) {
    const std::string block(4096, 'x');
    std::FILE* filler = std::fopen((folder / "filler").c_str(), "w");
    // Flushing after each block makes a full disk show up here, where otherwise the data could
    // wait in the stream's buffer. At 64k the disk has room for at most sixteen such blocks.
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
    }
    std::fclose(filler);
}

}  // namespace

TEST(SaveSurvival, AFullDiskOrAnUnwritableFolderIsLoggedAndPlayGoesOn) {
    TemporaryFolder temporary;
    const std::filesystem::path file = temporary.path / "file";
    WriteFileAtomically(file, "not a folder");
    using Spoil = std::function<void(const std::filesystem::path&)>;
    struct Case {
        const char* name;
        std::filesystem::path folder;
        bool onSmallDisk;
        Spoil spoil;  ///< After the save has been read.
    };
    const Case cases[] = {
        {"full disk", temporary.path / "full", true, Fill},
        {"read-only disk", temporary.path / "readonly", true,
         [](const auto& folder) {
             // Remounting changes the mode of the disk already mounted, so the files on it stay.
             mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
         }},
        {"unwritable folder", temporary.path / "locked", false,
         [](const auto& folder) {
             // Created first because setting permissions needs an existing folder. Read permission
             // alone allows neither new files nor reaching those inside.
             std::filesystem::create_directories(folder);
             std::filesystem::permissions(folder, std::filesystem::perms::owner_read);
         }},
        {"a file in the folder's place", file / "tarnwick", false, [](const auto&) {}},
    };
    // Found before any case leaves the shared mounts: inside a chroot, the program's own path reads
    // differently once it has.
    const ContentSource content = ShippedContent({{"scenes/disk.yaml", "- template: save_system"}});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Declared before the world, so that at the end of each pass the world goes first and the
        // disk is unmounted after it.
        std::optional<SmallDisk> disk;
        if (each.onSmallDisk && !disk.emplace(each.folder).mounted) {
            Log::Warning("This machine lets no test mount a file system, so the {} goes untested.",
                         each.name);
            continue;
        }
        // Permissions do not stop the superuser.
        if (each.name == std::string_view("unwritable folder") && geteuid() == 0) continue;

        TestWorld world(content);
        world.AddService<Storage>(each.folder);
        ASSERT_TRUE(world.OpenScene("disk"));
        world.RunFrames();
        // Loading comes before the spoiling, so that the failure under test is that of writing.
        SaveSystemManager::instance->LoadGame();
        each.spoil(each.folder);

        GameDataHandler::Instance().gameData.highscore = 77;
        SaveSystemManager::instance->SaveGame();
        EXPECT_EQ(world.log.Count("Error occured when trying to save data to file: " +
                                  (each.folder / "save.json").string()),
                  1);
        EXPECT_EQ(world.log.Count("The preferences cannot be written to"), 2);  // One for each switch.
        world.RunSeconds(1);
        // The failed save must leave the record in memory as it was.
        EXPECT_EQ(GameDataHandler::Instance().gameData.highscore, 77);

        if (each.name == std::string_view("full disk")) {
            // Once there is room again, the next save goes through.
            std::filesystem::remove(each.folder / "filler");
            SaveSystemManager::instance->SaveGame();
            // A fresh handler reads the file, so the 77 comes from the disk and not from the
            // record in memory.
            EXPECT_EQ(FileDataHandler(each.folder, "save.json", false).Load().value().highscore, 77);
        }
        world.AnnounceQuit();
    }
}

}  // namespace Tarnwick
