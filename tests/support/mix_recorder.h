#pragma once

#include <functional>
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
    explicit MixRecorder(TestWorld& heard);

    /// Runs the world for a while, calling `eachFrame` before every frame.
    MixLevels Record(float realSeconds, const std::function<void()>& eachFrame = {});

private:
    TestWorld& world;
};

}  // namespace Tarnwick
