#pragma once

#include <cstdint>

namespace Tarnwick {

/// Game time, which the time scale stretches, and real time, which it does not. Both advance only when
/// the world is given a frame, so a test's "real" time is as repeatable as its game time.
class Clock {
public:
    /// A longer frame counts as this long: a stall is never caught up.
    static constexpr float kLongestFrame = 0.1f;

    float scale = 1;     ///< Game seconds per real second, from the next frame on.
    float step = 0.02f;  ///< Game seconds per physics step.

    /// Game seconds covered by this frame or, inside a physics step, by that step.
    float Delta() const { return inStep ? step : delta; }
    float RealDelta() const { return realDelta; }

    /// Game seconds since the world began.
    double Now() const { return now; }
    double RealNow() const { return realNow; }
    std::int64_t Frame() const { return frame; }

    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    float StepFraction() const;

    void BeginFrame(float realSeconds);

    /// Enters the next physics step, or returns false if this frame owes no more.
    bool NextStep();

private:
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    double unstepped = 0;
    std::int64_t frame = 0;
    int stepsThisFrame = 0;
    bool inStep = false;
};

}  // namespace Tarnwick
