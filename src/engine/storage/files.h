#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Tarnwick {

// Each of these throws a std::exception that describes what went wrong.

std::string ReadWholeFile(const std::filesystem::path& path);

/// Replaces a file so that, whenever the program or the machine stops, it holds either all of the old
/// bytes or all of the new ones. Makes the folder if it is missing.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Renames a file to "<name>.damaged", or "<name>.damaged.2" and so on if that exists.
void SetAsideAsDamaged(const std::filesystem::path& path);

}  // namespace Tarnwick
