/*
 * Holds the loader's error messages to their exact wording and place. The first two tests build a
 * world from files in memory, try to open a scene or load the assets, and compare what the content
 * lists as mistakes. The last test writes a real folder, because pipes, devices and oversized
 * files exist only on disk. In each test a failure shows twice: the loading call returns false,
 * and the list says why.
 */
#include <sys/stat.h>

#include "engine/storage/files.h"
#include "support/test_world.h"

namespace Tarnwick {

TEST(Content, EachMistakeGivesOneLineWithItsPlace) {
    // Each pair is one line of YAML and the message it must give, without the file and line that
    // the test puts in front.
    const std::pair<std::string, std::string> cases[] = {
        {"components: {Nothing: {}}", "there is no component type 'Nothing'"},
        {"components: {SpawnPool: {tme: 1}}", "SpawnPool has no field 'tme'"},
        {"components: {SaveSystemManager: {}}", "SaveSystemManager needs a value for 'fileName'"},
        {"components: {ObjectDetails: {objectType: Gone}}", "there is no asset 'Gone'"},
        {"components: {GameEventListener: {gameEventListeners: [{responses: [{call: Object.Fly}]}]}}",
         "Object has no operation 'Fly'"},
        {"components: {GameEventListener: {gameEventListeners: [{responses: [{target: /B, call: "
         "Object.Destroy}]}]}}",
         "there is no object '/B'"},
        {"template: gone", "there is no template 'gone'"},
        {"active: perhaps", "expected true or false"},
    };
    for (const auto& [line, message] : cases) {
        World world(AllTypes(), {{}, {{"scenes/game.yaml", "- name: A\n  " + line}}});
        EXPECT_FALSE(world.OpenScene("game"));
        // Comparing the whole list also proves that one slip does not set off further messages.
        EXPECT_EQ(world.GetContent().Mistakes(), std::vector{"content/scenes/game.yaml:2: " + message});
    }
}

// When a.yaml is lost, the reference in b.yaml fails too. The test wants the cause ahead of such
// consequences, so that a reader of the list starts at the right file.
TEST(Content, WhyAFileIsLostComesFirstAndOnce) {
    // b.yaml refers to what a.yaml should declare.
    const std::string declares = "GameEvent: {Transition: {}}\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", "content/assets/a.yaml:1: the file is empty"},
        {"# Nothing here yet.\n", "content/assets/a.yaml:1: the file is empty"},
        {declares + "GameEvent: {Other: {}}\n", "content/assets/a.yaml:2: 'GameEvent' is given twice"},
        {"GameEvent:\n  Transition: {}\n  Transition: {}\n",
         "content/assets/a.yaml:3: 'Transition' is given twice"},
        {declares + "GameAction_LoadScene: {Deep: {sceneName: " + std::string(600, '[') +
             std::string(600, ']') + "}}\n",
         "content/assets/a.yaml:2: the values are nested more than 499 levels deep, which the reader does "
         "not "
         "allow"},
    };
    for (const auto& [text, cause] : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        World world(AllTypes(),
                    {{},
                     {{"assets/a.yaml", text},
                      {"assets/b.yaml", "GameAction_LoadScene: {Go: {transition: Transition}}\n"}}});
        EXPECT_FALSE(world.LoadAssets());
        // Stops here on an empty list, since front() below would be undefined.
        ASSERT_FALSE(world.GetContent().Mistakes().empty());
        EXPECT_EQ(world.GetContent().Mistakes().front(), cause);
        // A repeated key loses nothing else, so nothing follows from it.
        if (cause.find("given twice") != std::string::npos) {
            // A count of one also shows that b.yaml still found Transition, so the first of the
            // two entries was kept.
            EXPECT_EQ(world.GetContent().Mistakes().size(), 1u);
        }
    }
}

TEST(Content, AFileThatCannotBeReadWholeIsAMistake) {
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.path / "assets");
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test instead
    // of failing it.
    ASSERT_EQ(mkfifo((folder.path / "assets/pipe.yaml").c_str(), 0600), 0);
    // A device that yields zeros without end, reached through a link, so reading to the end of the
    // file would not finish.
    std::filesystem::create_symlink("/dev/zero", folder.path / "assets/zeros.yaml");
    WriteFileAtomically(folder.path / "assets/vast.yaml", "GameEvent: {}\n");
    // 65 MiB is 68157440 bytes, one MiB over the limit of 67108864 that the message names.
    // Resizing makes the size without writing the bytes.
    std::filesystem::resize_file(folder.path / "assets/vast.yaml", std::size_t{65} << 20);

    // Sounds are read as they play, so they are opened only if they are files.
    std::filesystem::create_directories(folder.path / "audio");
    ASSERT_EQ(mkfifo((folder.path / "audio/pipe.ogg").c_str(), 0600), 0);

    World world(AllTypes(), {folder.path});
    EXPECT_FALSE(world.LoadAssets());
    world.GetContent().CheckEverything();
    // The order is part of the check: assets by name and then audio, not the order in which the
    // test made the files.
    EXPECT_EQ(world.GetContent().Mistakes(),
              (std::vector<std::string>{
                  "content/assets/pipe.yaml:1: the file cannot be read: It is a named pipe.",
                  "content/assets/vast.yaml:1: the file cannot be read: It is larger than 67108864 bytes.",
                  "content/assets/zeros.yaml:1: the file cannot be read: It is a device.",
                  "content/audio/pipe.ogg:1: this is not a mono or stereo sound",
              }));
}

}  // namespace Tarnwick
