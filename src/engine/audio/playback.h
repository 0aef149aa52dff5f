#pragma once

#include <array>

#include "engine/audio/audio_event.h"
#include "engine/audio/mixer.h"

namespace Tarnwick {

/// What the audio system keeps for each `AudioInstance`.
struct Playback {
    enum class State { Stopped, Starting, Playing };

    bool InUse() const { return clip; }

    /// Works out `mixed` and `nearness` for this frame.
    void Mix(std::optional<Vec2> listener);

    std::uint32_t generation = 0;
    Ref<SoundClip> clip;
    Ref<AudioEvent> event;  ///< Empty for a plain clip.
    State state = State::Stopped;
    bool loop = false;
    bool released = false;

    VoiceSettings own;
    std::optional<Vec2> position;
    std::array<std::optional<float>, AudioEvent::kMostEffects> parameters;

    VoiceSettings mixed;  ///< `own`, with the event, its buses and the distance applied.
    float nearness = 1;   ///< The part of the gain that comes from distance.
    float played = 0;     ///< Seconds of the clip.
    double startTime = 0;

    /// Decided with or without an output; only with one is there a `voice`.
    bool heard = false;
    std::optional<Mixer::VoiceId> voice;
};

}  // namespace Tarnwick
