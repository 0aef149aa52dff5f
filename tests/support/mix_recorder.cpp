/*
 * Measures and records the sound of a test world. Record alternates one world frame with one block
 * of rendered samples, adds up their powers and turns the sums into decibels at the end. Between
 * StartTape and SaveTape the same blocks are also appended to a tape, which SaveTape writes out if
 * a folder is named, and empties either way.
 */
#include "support/mix_recorder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"

namespace Tarnwick {
namespace {

// Takes a power, that is a squared amplitude, hence 10 and not 20 times the logarithm. The floor
// of 1e-20 avoids the logarithm of zero and reads as -200.
float Decibels(double power) {
    return static_cast<float>(10 * std::log10(std::max(power, 1e-20)));
}

template <class T>
void Put(std::ofstream& file, T value) {
    file.write(reinterpret_cast<const char*>(&value), sizeof value);
}

/// A stereo file of 32-bit floats.
void WriteWave(const std::filesystem::path& path, std::span<const float> samples) {
    constexpr std::uint16_t kChannels = 2;
    constexpr std::uint16_t kFloats = 3;
    const auto bytes = static_cast<std::uint32_t>(samples.size_bytes());
    std::ofstream file(path, std::ios::binary);
    file.write("RIFF", 4);
    // The bytes after this field: 4 for WAVE, 26 for the format chunk, 12 for the fact chunk and 8
    // for the data header make 50, then come the samples.
    Put<std::uint32_t>(file, 50 + bytes);
    file.write("WAVEfmt ", 8);
    Put<std::uint32_t>(file, 18);
    Put(file, kFloats);
    Put(file, kChannels);
    Put<std::uint32_t>(file, Mixer::kSampleRate);
    Put<std::uint32_t>(file, Mixer::kSampleRate * kChannels * sizeof(float));
    Put<std::uint16_t>(file, kChannels * sizeof(float));
    Put<std::uint16_t>(file, 8 * sizeof(float));
    Put<std::uint16_t>(file, 0);
    file.write("fact", 4);
    Put<std::uint32_t>(file, 4);
    Put<std::uint32_t>(file, static_cast<std::uint32_t>(samples.size() / kChannels));
    file.write("data", 4);
    Put(file, bytes);
    file.write(reinterpret_cast<const char*>(samples.data()), bytes);
    // A stream that has failed stays failed, so this one check covers every write above.
    if (!file) throw std::runtime_error(fmt::format("Could not write {}", path.string()));
}

}  // namespace

MixRecorder::MixRecorder(TestWorld& heard, std::function<void()> stepOnce)
    : world(heard), step(std::move(stepOnce)) {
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
        step ? step() : world.RunFrames();
        Use<AudioSystem>().Render(samples);
        if (taping) tape.insert(tape.end(), samples.begin(), samples.end());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double power = samples[i] * samples[i];
            sides[i % 2] += power;
            peak = std::max(peak, power);
            // Samples two apart belong to the same side. Starting at 4 keeps the difference within
            // this block, as the block before has been overwritten.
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

void MixRecorder::StartTape() {
    tape.clear();
    taping = true;
}

void MixRecorder::SaveTape(std::string_view name) {
    taping = false;
    if (const auto folder = TapeFolder()) WriteWave(*folder / fmt::format("{}.wav", name), tape);
    tape.clear();
}

std::optional<std::filesystem::path> MixRecorder::TapeFolder() {
    const char* folder = std::getenv("TARNWICK_MIX_FOLDER");
    if (!folder || !*folder) return std::nullopt;
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace Tarnwick
