#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <csignal>
#include <system_error>

namespace Tarnwick {
namespace {

template <class Result>
Result Checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags)
        : number(Checked(open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
    ~Descriptor() { close(number); }

    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const int number;
};

std::filesystem::path TemporaryFor(const std::filesystem::path& path, pid_t process) {
    return fmt::format("{}.{}.new", path.string(), process);
}

/// Removes what processes that were killed in the middle of a write left behind.
void RemoveAbandonedTemporaries(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + ".";
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".new")) continue;
        const std::string_view number(name.data() + prefix.size(), name.size() - prefix.size() - 4);
        pid_t process = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), process);
        if (error != std::errc() || end != number.data() + number.size() || process <= 0) continue;
        if (kill(process, 0) != 0 && errno == ESRCH) std::filesystem::remove(entry.path(), ignored);
    }
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) {
    const Descriptor file(path, O_RDONLY);
    std::string bytes;
    std::array<char, 4096> block;
    while (const auto count = Checked(read(file.number, block.data(), block.size()))) {
        bytes.append(block.data(), count);
    }
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());

    // Named after the process, so that two running games never write into the same one.
    const std::filesystem::path temporary = TemporaryFor(path, getpid());
    try {
        const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        while (!bytes.empty()) bytes.remove_prefix(Checked(write(file.number, bytes.data(), bytes.size())));
        Checked(fsync(file.number));
        std::filesystem::rename(temporary, path);
    } catch (const std::exception&) {
        unlink(temporary.c_str());
        throw;
    }

    // Makes the rename itself last. Not every file system can, and the new file is in place either way.
    fsync(Descriptor(path.parent_path(), O_RDONLY | O_DIRECTORY).number);
    RemoveAbandonedTemporaries(path);
}

void SetAsideAsDamaged(const std::filesystem::path& path) {
    std::string aside = path.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged.{}", path.string(), number);
    }
    std::filesystem::rename(path, aside);
}

}  // namespace Tarnwick
