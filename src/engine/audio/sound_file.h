#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct sf_private_tag;

namespace Tarnwick {

/// A mono or stereo sound file, open for decoding.
class SoundFile {
public:
    explicit SoundFile(const std::filesystem::path& path);

    /// False if the file is missing, empty, not a sound, has more than two channels, or is no regular file.
    explicit operator bool() const { return file != nullptr; }

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    std::int64_t Frames() const { return frames; }
    float Seconds() const;

    /// Decodes the next interleaved samples and returns how many there were. With `loop`, the
    /// start follows the end without a gap.
    std::size_t Read(std::span<float> samples, bool loop);

private:
    struct Closer {
        void operator()(sf_private_tag* file) const;
    };

    std::unique_ptr<sf_private_tag, Closer> file;
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frames = 0;
};

}  // namespace Tarnwick
