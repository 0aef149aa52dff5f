/*
 * Adds a bus's gain and effects to a sound's settings and hands them on to its parent, so the
 * gains multiply all the way up.
 */
#include "engine/audio/audio_bus.h"

#include <set>

#include "engine/audio/mixer.h"
#include "engine/content/type.h"

namespace Tarnwick {

void AudioBus::Describe(Type<AudioBus>& type) {
    type.Field("parent", &AudioBus::parent)
        .Field("trim", &AudioBus::trim)
        .Field("effects", &AudioBus::effects);
}

std::string AudioBus::Problem() const {
    // Apply recurses along the same chain and would never return from a circle.
    std::set<const AudioBus*> passed;
    for (const AudioBus* bus = this; bus; bus = bus->parent) {
        if (!passed.insert(bus).second) return "its parents go round in a circle";
    }
    return {};
}

void AudioBus::Apply(VoiceSettings& settings) const {
    // A fader at 0.5 with a trim of -20 decibels leaves 0.05 of the gain.
    settings.gain *= volume * DecibelsToGain(trim);
    for (const ParameterEffect& effect : effects) effect.Apply(effect.parameter->Heard(), settings);
    if (parent) parent->Apply(settings);
}

}  // namespace Tarnwick
