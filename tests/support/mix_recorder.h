#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "support/test_world.h"

namespace Tarnwick {

/// Measures of a stretch of the mix, in decibels of full scale; silence is -200.
struct MixLevels {
    float peak;
    float level;  ///< Root mean square, as are the rest.
    float left;
    float right;
    float treble;  ///< Of the second difference between samples, which the highest frequencies dominate.
};

/// Listens to a world through the loopback output.
class MixRecorder {
public:
    /// `step` runs one frame of the world, by default `RunFrames`.
    explicit MixRecorder(TestWorld& heard, std::function<void()> step = {});

    /// Runs the world for a while, calling `eachFrame` before every frame.
    MixLevels Record(float realSeconds, const std::function<void()>& eachFrame = {});

    /// Keeps what is recorded from now on, until `SaveTape`.
    void StartTape();

    /// The interleaved stereo samples kept since `StartTape`.
    std::span<const float> Tape() const { return tape; }

    /// Writes what was kept to NAME.wav in `TapeFolder`, if there is one, and stops keeping.
    void SaveTape(std::string_view name);

    /// The folder that TARNWICK_MIX_FOLDER names, made if need be, in which tools/audio/measure_mix.py
    /// finds the recordings of the tests; nothing if it names none.
    static std::optional<std::filesystem::path> TapeFolder();

private:
    TestWorld& world;
    std::function<void()> step;
    std::vector<float> tape;
    bool taping = false;
};

}  // namespace Tarnwick
