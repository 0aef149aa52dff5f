#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Tarnwick {

// Each of these throws a std::exception that describes what went wrong.

/// Far above any save or preference file, which hold a few kilobytes.
constexpr std::size_t kLargestStoredFile = std::size_t{4} << 20;

/// Reads a regular file whole, or a link to one. Anything else (a folder, a device, a named pipe) and a
/// file larger than `limit` bytes is refused, without waiting for a pipe or reading an endless device.
std::string ReadWholeFile(const std::filesystem::path& path, std::size_t limit = kLargestStoredFile);

/// Replaces a file so that, whenever the program or the machine stops, it holds either all of the old
/// bytes or all of the new ones. Makes the folder if it is missing. If the path is a link, the file that it
/// names is replaced, and the link kept.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Removes what processes that were killed in the middle of writing the file left behind.
void RemoveAbandonedTemporaries(const std::filesystem::path& path);

/// Renames a file to "<name>.damaged", or "<name>.damaged.2" and so on if that exists.
void SetAsideAsDamaged(const std::filesystem::path& path);

/// Makes a write beyond the process's limit on file size fail like any other, where the system would
/// otherwise end the process. Once, before anything is written.
void LetOversizedWritesFail();

}  // namespace Tarnwick
