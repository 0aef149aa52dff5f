#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <csignal>
#include <cstdint>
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

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

/// Where a write to the path lands: the file that a link names, through any number of links.
std::filesystem::path FollowLinks(std::filesystem::path path) {
    for (int links = 0; std::filesystem::is_symlink(path); ++links) {
        if (links == 40) throw std::system_error(ELOOP, std::generic_category(), path.string());
        const std::filesystem::path target = std::filesystem::read_symlink(path);
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path, std::size_t limit) {
    // Without waiting for a writer, should it be a pipe.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat kind {};
    Checked(fstat(file.number, &kind));
    if (!S_ISREG(kind.st_mode)) throw std::runtime_error(fmt::format("It is {}.", KindOf(kind.st_mode)));
    const auto tooLarge = [limit] {
        return std::runtime_error(fmt::format("It is larger than {} bytes.", limit));
    };
    if (static_cast<std::uintmax_t>(kind.st_size) > limit) throw tooLarge();

    // A file may grow while it is read, and some of the system's own say that they are empty.
    std::string bytes;
    std::array<char, 4096> block;
    while (const auto count = Checked(read(file.number, block.data(), block.size()))) {
        if (bytes.size() + count > limit) throw tooLarge();
        bytes.append(block.data(), count);
    }
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& link, std::string_view bytes) {
    const std::filesystem::path path = FollowLinks(link);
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

void RemoveAbandonedTemporaries(const std::filesystem::path& link) {
    // They lie beside the file that was written, which is the one that the link names.
    const std::filesystem::path path = FollowLinks(link);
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

void SetAsideAsDamaged(const std::filesystem::path& path) {
    std::string aside = path.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged.{}", path.string(), number);
    }
    std::filesystem::rename(path, aside);
}

void LetOversizedWritesFail() {
    // The write then stops short, and the next one fails with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace Tarnwick
