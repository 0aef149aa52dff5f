#pragma once

#include <optional>

#include "engine/audio/audio_bus.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/maths.h"

namespace Tarnwick {

/// A sound as its designer set it up, named by a path such as "event:/Ship/Thrust". It is played through
/// instances.
class AudioEvent : public Asset {
public:
    static constexpr std::size_t kMostEffects = 4;

    static void Describe(Type<AudioEvent>& type);

    std::string Problem() const override;

    Ref<SoundClip> clip;
    Ref<AudioBus> bus;
    bool loop = false;
    float volume = 0;     ///< Decibels.
    float variation = 0;  ///< Each instance is detuned by up to this many semitones, up or down.

    /// How many instances are heard at once: the newest of a one-shot, the nearest of a loop. The others
    /// play on in silence.
    int voices = 1;

    /// A one-shot that starts within this many seconds of the last is not heard, as the two would only add
    /// up to a louder one.
    float gap = 0.03f;

    /// The distances from the listener, in the plane of play, at which the sound begins to fade and is gone.
    /// Without them it has no place.
    std::optional<Vec2> range;

    std::vector<ParameterEffect> effects;

    /// How many instances have begun to play since the content was loaded, heard or not.
    int timesStarted = 0;
};

}  // namespace Tarnwick
