/*
 * Describes a sound event to the content system and rejects settings that playback could not
 * honour.
 */
#include "engine/audio/audio_event.h"

#include "engine/content/type.h"

namespace Tarnwick {

void AudioEvent::Describe(Type<AudioEvent>& type) {
    type.Field("clip", &AudioEvent::clip, Required)
        .Field("bus", &AudioEvent::bus, Required)
        .Field("loop", &AudioEvent::loop)
        .Field("volume", &AudioEvent::volume)
        .Field("variation", &AudioEvent::variation)
        .Field("voices", &AudioEvent::voices)
        .Field("gap", &AudioEvent::gap)
        .Field("range", &AudioEvent::range)
        .Field("effects", &AudioEvent::effects);
}

std::string AudioEvent::Problem() const {
    if (voices < 1) return "it needs at least one voice";
    // Put as a negation so that NaN is refused too. A near distance of 0 is allowed, but two equal
    // distances are not.
    if (range && !(range->x >= 0 && range->x < range->y)) return "its range must run from near to far";
    // An instance keeps its own parameter values by the index of the effect, so the number of
    // effects has a bound.
    if (effects.size() > kMostEffects) return fmt::format("it can have at most {} effects", kMostEffects);
    return {};
}

}  // namespace Tarnwick
