#pragma once

#include <filesystem>
#include <optional>

#include "engine/content/asset.h"

namespace Tarnwick {

/// A sound file.
class SoundClip : public FileAsset {
public:
    const std::filesystem::path& File() const;

    /// 0, after one error in the log, if the file is not a sound.
    float Seconds() const;

private:
    mutable std::filesystem::path file;
    mutable std::optional<float> seconds;
};

}  // namespace Tarnwick
