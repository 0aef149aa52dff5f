#pragma once

#include <filesystem>

namespace Tarnwick {

/// The content that came with the program, wherever it is started from.
std::filesystem::path ShippedContentFolder();

/// Loads everything in a content folder and logs each mistake. True if there was none.
bool CheckContent(const std::filesystem::path& folder);

}  // namespace Tarnwick
