/*
 * Chooses the folder for a program's files and opens the preference store inside it. A storage
 * made without a folder gets a new one in the system's temporary directory and deletes it when
 * destroyed, while a folder given by the caller stays on disk.
 */
#include "engine/storage/storage.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace Tarnwick {
namespace {

std::filesystem::path MakeScratchFolder() {
    // `mkdtemp` writes the unique name over the X's in place, so `pattern` holds the real path
    // afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "tarnwick-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    return pattern;
}

}  // namespace

Storage::Storage() : Storage(MakeScratchFolder()) {
    // Runs after the delegated constructor, which leaves the flag false for a folder that a caller
    // passes in.
    isScratch = true;
}

Storage::Storage(std::filesystem::path folder)
    : dataFolder(std::move(folder)), preferences(dataFolder / "preferences.json") {}

Storage::~Storage() {
    if (std::error_code ignored; isScratch) std::filesystem::remove_all(dataFolder, ignored);
}

std::filesystem::path Storage::UserDataFolder(std::string_view program) {
    // The convention is to ignore a relative path here.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::filesystem::path(data) / program;
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : ".";
    }
    return std::filesystem::path(home) / ".local/share" / program;
}

}  // namespace Tarnwick
