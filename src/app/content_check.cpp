/*
 * Finds the content folder from the place of the executable, and checks a folder by loading it
 * into a temporary world and asking whether any mistake was recorded.
 */
#include "app/content_check.h"

#include "app/all_types.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"

namespace Tarnwick {

std::filesystem::path ShippedContentFolder() {
    // On Linux this link names the running binary, so the working directory has no influence.
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    auto besideProgram = programFolder / "content";
    if (std::filesystem::exists(besideProgram)) return besideProgram;
    return programFolder.parent_path() / "share/tarnwick/content";
}

bool CheckContent(const std::filesystem::path& folder) {
    // With an error code, a folder that cannot be examined counts as missing instead of throwing.
    if (std::error_code ignored; !std::filesystem::is_directory(folder / "scenes", ignored)) {
        Log::Error("There is no content in {}.", folder.string());
        return false;
    }
    World world(AllTypes(), {folder});
    world.LoadAssets();
    world.GetContent().CheckEverything();
    return world.GetContent().Mistakes().empty();
}

}  // namespace Tarnwick
