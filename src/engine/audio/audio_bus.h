#pragma once

#include <vector>

#include "engine/audio/audio_parameter.h"

namespace Tarnwick {

/// A group of sounds that are turned up, down or filtered together, named by a path such as "bus:/Music".
class AudioBus : public Asset {
public:
    static void Describe(Type<AudioBus>& type);

    std::string Problem() const override;

    /// The game's own fader, as a linear gain.
    float Volume() const { return volume; }
    void SetVolume(float gain) { volume = gain; }

    /// Applies this bus and those that it feeds.
    void Apply(VoiceSettings& settings) const;

    Ref<AudioBus> parent;
    float trim = 0;  ///< Decibels, on top of the fader.
    std::vector<ParameterEffect> effects;

private:
    float volume = 1;
};

}  // namespace Tarnwick
