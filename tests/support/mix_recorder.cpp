#include "support/mix_recorder.h"

#include <algorithm>
#include <array>

#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"

namespace Tarnwick {
namespace {

float Decibels(double power) {
    return static_cast<float>(10 * std::log10(std::max(power, 1e-20)));
}

}  // namespace

MixRecorder::MixRecorder(TestWorld& heard) : world(heard) {
    Use<AudioSystem>().OpenLoopback();
}

MixLevels MixRecorder::Record(float realSeconds, const std::function<void()>& eachFrame) {
    std::array<float, 2 * Mixer::kSampleRate / 60> samples{};
    std::array<double, 2> sides{};
    double peak = 0;
    double treble = 0;
    const int frames = RoundToInt(realSeconds / TestWorld::kFrame);
    for (int frame = 0; frame < frames; ++frame) {
        if (eachFrame) eachFrame();
        world.RunFrames();
        Use<AudioSystem>().Render(samples);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double power = samples[i] * samples[i];
            sides[i % 2] += power;
            peak = std::max(peak, power);
            if (i >= 4) treble += std::pow(samples[i] - 2 * samples[i - 2] + samples[i - 4], 2);
        }
    }
    const double count = static_cast<double>(samples.size()) * frames;
    return {.peak = Decibels(peak),
            .level = Decibels((sides[0] + sides[1]) / count),
            .left = Decibels(2 * sides[0] / count),
            .right = Decibels(2 * sides[1] / count),
            .treble = Decibels(treble / count)};
}

}  // namespace Tarnwick
