#include <csignal>
#include <cstdlib>

#include "app/content_check.h"
#include "engine/storage/files.h"
#include "game/framework/save/file_data_handler.h"
#include "support/test_world.h"

namespace Tarnwick {

TEST(CommandLine, MistakesAreExplainedAndFail) {
    TemporaryFolder folder;
    WriteFileAtomically(folder.path / "scenes/a.yaml", "- name: A\n  tme: 1\n");
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tarnwick";
    const std::pair<std::string, std::string> cases[] = {
        {"--nonsense", "Usage:"},
        {"--platform toaster", "Usage:"},
        {"--check-content .", "content/scenes/a.yaml:2: an object has no field 'tme'"},
    };
    for (const auto& [arguments, message] : cases) {
        const std::string command =
            fmt::format("cd '{}' && '{}' {} >said 2>&1", folder.path.string(), program.string(), arguments);
        EXPECT_NE(std::system(command.c_str()), 0) << arguments;
        EXPECT_NE(ReadWholeFile(folder.path / "said").find(message), std::string::npos) << arguments;
    }
}

}  // namespace Tarnwick

namespace Tarnwick {

// The real program, as a player starts it, but with no display and no sound device: it shows the intro and
// then the title, and a request to end (as the system sends at log-out) ends it cleanly. This test is about
// starting and stopping, so the child's leak report at exit is switched off under the address sanitizer.
TEST(CommandLine, TheGameReachesTheTitleAndEndsCleanlyWhenAsked) {
    TemporaryFolder folder;
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tarnwick";
    const std::string command = fmt::format(
        "cd '{0}'; XDG_DATA_HOME='{0}/data' ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen "
        "SDL_AUDIODRIVER=dummy '{1}' --verbose "
        ">said 2>&1 & game=$!; "
        "for i in $(seq 300); do grep -q \"Scene 'title' is open\" said && break; sleep 0.1; done; "
        "kill -TERM $game; wait $game",
        folder.path.string(), program.string());
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadWholeFile(folder.path / "said");
    const std::string said = ReadWholeFile(folder.path / "said");
    EXPECT_NE(said.find("Scene 'title' is open"), std::string::npos) << said;
    EXPECT_EQ(said.find("error:"), std::string::npos) << said;
    EXPECT_TRUE(std::filesystem::exists(folder.path / "data/tarnwick/save.json"));
}

}  // namespace Tarnwick

namespace Tarnwick {
namespace {

std::filesystem::path Program() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tarnwick";
}

/// Lets the children that a test starts meet the signal as a player's game would; an earlier test may have
/// set this process to ignore it, and children keep that.
class DefaultFileSizeSignal {
public:
    DefaultFileSizeSignal() : earlier(std::signal(SIGXFSZ, SIG_DFL)) {}
    ~DefaultFileSizeSignal() { std::signal(SIGXFSZ, earlier); }

private:
    void (*earlier)(int);
};

}  // namespace

TEST(CommandLine, ASceneOutsideTheContentsListIsRefused) {
    TemporaryFolder folder;
    WriteFileAtomically(folder.path / "outside.yaml", "- name: Outside\n");
    const std::filesystem::path relative =
        std::filesystem::relative(folder.path / "outside", Program().parent_path() / "content/scenes");
    for (const std::string& scene :
         {relative.string(), std::string("title/../title"), std::string("Title")}) {
        const std::string command = fmt::format(
            "cd '{}' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
            "XDG_DATA_HOME='{}/data' timeout 20 '{}' --scene '{}' >said 2>&1",
            folder.path.string(), folder.path.string(), Program().string(), scene);
        EXPECT_NE(std::system(command.c_str()), 0) << scene;
        const std::string said = ReadWholeFile(folder.path / "said");
        EXPECT_NE(said.find(fmt::format("There is no scene '{}'. The scenes are intro, title, game", scene)),
                  std::string::npos)
            << said;
        EXPECT_EQ(said.find("is open"), std::string::npos) << said;
    }
}

// The content of the program, with a title that cannot open: the intro plays, then the game must end.
TEST(CommandLine, ASceneThatCannotOpenDuringPlayEndsTheGameWithAFailure) {
    TemporaryFolder folder;
    std::filesystem::copy_file(Program(), folder.path / "tarnwick");
    std::filesystem::copy(ShippedContentFolder(), folder.path / "content",
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path title = folder.path / "content/scenes/title.yaml";
    std::string text = ReadWholeFile(title);
    const std::size_t at = text.find("alignment: Centre");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string_view("alignment: Centre").size(), "alignment: Sideways");
    std::filesystem::remove(title);
    WriteFileAtomically(title, text);

    const std::string command = fmt::format(
        "cd '{0}'; XDG_DATA_HOME='{0}/data' ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen "
        "SDL_AUDIODRIVER=dummy timeout 60 ./tarnwick --verbose >said 2>&1; echo $? >status",
        folder.path.string());
    std::system(command.c_str());
    const std::string said = ReadWholeFile(folder.path / "said");
    EXPECT_EQ(ReadWholeFile(folder.path / "status"), "1\n") << said;
    const auto times = [&](std::string_view line) {
        int found = 0;
        for (std::size_t at = said.find(line); at != std::string::npos; at = said.find(line, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(times("Scene 'intro' is open"), 1) << said;
    const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
    EXPECT_EQ(times(fmt::format("content/scenes/title.yaml:{}: expected one of Left, Centre", line)), 1)
        << said;
    EXPECT_EQ(times("The game cannot go on without the scene 'title', and ends."), 1) << said;
    EXPECT_EQ(times("error:"), 2) << said;
}

// A limit on the size of files, such as `ulimit -f` sets, stops the save at quit half-way. The game says so,
// keeps the earlier save and ends as usual.
TEST(CommandLine, UnderALimitOnFileSizeTheSaveFailsAndTheGameEndsWell) {
    TemporaryFolder folder;
    const std::filesystem::path data = folder.path / "data/tarnwick";
    FileDataHandler(data, "save.json", false).Save({.highscore = 5});
    ASSERT_GT(std::filesystem::file_size(data / "save.json"), 2048u);

    DefaultFileSizeSignal signal;
    // The log goes through a pipe, which the limit leaves alone.
    const std::string command = fmt::format(
        "cd '{0}'; (XDG_DATA_HOME='{0}/data' ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen "
        "SDL_AUDIODRIVER=dummy sh -c 'echo $$ >pid; ulimit -f 2; exec \"$0\" --verbose' '{1}' 2>&1; "
        "echo \"ended with $?\") | cat >said & "
        "for i in $(seq 300); do grep -q \"Scene 'title' is open\" said && break; sleep 0.1; done; "
        "kill -TERM $(cat pid); wait",
        folder.path.string(), Program().string());
    std::system(command.c_str());
    const std::string said = ReadWholeFile(folder.path / "said");
    EXPECT_NE(said.find("Scene 'title' is open"), std::string::npos) << said;
    EXPECT_NE(said.find("Error occured when trying to save data to file: " + (data / "save.json").string()),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("ended with 0"), std::string::npos) << said;
    EXPECT_EQ(FileDataHandler(data, "save.json", false).Load().value().highscore, 5);
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        EXPECT_FALSE(entry.path().string().ends_with(".new")) << entry.path();
    }
}

}  // namespace Tarnwick
