/*
 * Moves parameters along in real time and turns their values into changes of gain, pitch and
 * cut-off. An effect works on the settings it is given, so several can be applied in turn.
 */
#include "engine/audio/audio_parameter.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/content/type.h"

namespace Tarnwick {

void AudioParameter::Describe(Type<AudioParameter>& type) {
    type.Field("value", &AudioParameter::value)
        .Field("lag", &AudioParameter::lag)
        .Field("fallTime", &AudioParameter::fallTime);
}

void AudioParameter::Advance(float realSeconds) {
    // Exponential, so the pace does not depend on the frame rate. After one `lag` about 63% of a
    // change is covered.
    heard = lag > 0 ? Lerp(heard, value, 1 - std::exp(-realSeconds / lag)) : value;
    // With a fallTime of 2, half a second takes off 0.25. It stops at 0.
    if (fallTime > 0) value = std::max(value - realSeconds / fallTime, 0.0f);
}

void ParameterEffect::Describe(Type<ParameterEffect>& type) {
    type.Field("parameter", &ParameterEffect::parameter, Required)
        .Field("volume", &ParameterEffect::volume)
        .Field("pitch", &ParameterEffect::pitch)
        .Field("cutoff", &ParameterEffect::cutoff);
}

void ParameterEffect::Apply(float value, VoiceSettings& settings) const {
    if (!volume.Empty()) settings.gain *= DecibelsToGain(volume.Evaluate(value));
    if (!pitch.Empty()) settings.pitch *= pitch.Evaluate(value);
    // Cut-offs do not add up: the lowest one wins.
    if (!cutoff.Empty()) settings.cutoff = std::min(settings.cutoff, cutoff.Evaluate(value));
}

float DecibelsToGain(float decibels) {
    // 0 decibels is a gain of 1, and -20 is 0.1.
    return std::pow(10.0f, decibels / 20);
}

}  // namespace Tarnwick
