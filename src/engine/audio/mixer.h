#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace Tarnwick {

/// A low-pass cut-off, in hertz, that lets everything through.
inline constexpr float kOpenCutoff = 22000;

/// How a voice sounds at this moment.
struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    float cutoff = kOpenCutoff;
    float pan = 0;  ///< -1 is left, 1 right. Only mono sounds can be panned.
    bool paused = false;
};

/// The sound output: a fixed number of voices that play files. It knows nothing of events or of
/// the world, and nothing depends on it for playback state, so a world runs the same without one.
/// Only one mixer may exist at a time.
class Mixer {
public:
    static constexpr int kSampleRate = 44100;
    using VoiceId = std::size_t;

    /// Opens the default sound device, or returns null if there is none.
    static std::unique_ptr<Mixer> OpenDevice();
    /// Opens an output that plays only into Render. It has no limiter, so it shows the true peaks.
    static std::unique_ptr<Mixer> OpenLoopback();

    ~Mixer();

    /// Decodes a short sound now, so that its first use does not hold up a frame.
    void Preload(const std::filesystem::path& file);

    /// Starts a file on a free voice, which is the caller's until Stop or LetFinish. Long files
    /// are streamed. Returns nothing if every voice is busy or the file cannot be read.
    std::optional<VoiceId> Start(const std::filesystem::path& file, bool loop, const VoiceSettings& settings);
    void Change(VoiceId voice, const VoiceSettings& settings);
    /// Silences a voice over a few milliseconds, so that it does not click, and gives it back.
    void Stop(VoiceId voice);
    /// Gives back a voice that does not loop, leaving it to play its last samples.
    void LetFinish(VoiceId voice);

    /// Feeds the streams and completes fades. Call once a frame with the real time that passed.
    void Update(float seconds);

    /// Mixes the next interleaved stereo samples of a loopback output.
    void Render(std::span<float> samples);

private:
    struct Output;

    explicit Mixer(std::unique_ptr<Output> opened);

    std::unique_ptr<Output> output;
};

}  // namespace Tarnwick
