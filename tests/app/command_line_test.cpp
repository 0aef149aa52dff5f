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
