#include "engine/core/clock.h"

#include <algorithm>

#include "engine/core/maths.h"

namespace Tarnwick {

float Clock::StepFraction() const {
    return Clamp01(static_cast<float>(unstepped) / step);
}

void Clock::BeginFrame(float realSeconds) {
    realDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    delta = realDelta * std::max(scale, 0.0f);
    now += delta;
    realNow += realDelta;
    unstepped += delta;
    stepsThisFrame = 0;
    ++frame;
}

bool Clock::NextStep() {
    // A step that was shortened far more than time was slowed must not freeze the game.
    constexpr int kMostStepsPerFrame = 16;
    if (stepsThisFrame == kMostStepsPerFrame) unstepped = 0;

    inStep = step > 0 && unstepped >= step;
    if (inStep) {
        unstepped -= step;
        ++stepsThisFrame;
    }
    return inStep;
}

}  // namespace Tarnwick
