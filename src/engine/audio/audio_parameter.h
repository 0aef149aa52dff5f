#pragma once

#include "engine/content/asset.h"
#include "engine/core/curve.h"

namespace Tarnwick {

struct VoiceSettings;

/// A number that the game sets and the mix follows. It has one global value, which a single instance of an
/// event may replace with its own.
class AudioParameter : public Asset {
public:
    static void Describe(Type<AudioParameter>& type);

    void OnLoad() override { heard = value; }

    void Advance(float realSeconds);

    /// The global value as the mix has it, trailing `value` by `lag`.
    float Heard() const { return heard; }

    float value = 0;
    float lag = 0;       ///< Seconds in which the mix covers two thirds of a change.
    float fallTime = 0;  ///< If set, the value falls by itself, from 1 to 0 in this many seconds.

private:
    float heard = 0;
};

/// What a parameter does to a bus or an event. Each curve is over the parameter's value, and optional.
struct ParameterEffect {
    static void Describe(Type<ParameterEffect>& type);

    void Apply(float value, VoiceSettings& settings) const;

    Ref<AudioParameter> parameter;
    Curve volume;  ///< Decibels.
    Curve pitch;   ///< A factor, on speed too.
    Curve cutoff;  ///< Of a low-pass filter, in hertz.
};

float DecibelsToGain(float decibels);

}  // namespace Tarnwick
