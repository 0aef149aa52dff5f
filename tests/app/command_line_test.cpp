#include <cstdlib>

#include "engine/storage/files.h"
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
