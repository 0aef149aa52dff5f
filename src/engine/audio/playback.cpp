#include "engine/audio/playback.h"

namespace Tarnwick {

void Playback::Mix(std::optional<Vec2> listener) {
    mixed = own;
    nearness = 1;
    if (!event) return;

    if (const auto& range = event->range; range && position && listener) {
        const Vec2 offset = *position - *listener;
        nearness = InverseLerp(range->y, range->x, glm::length(offset));
        // Fully to one side by half the range, while the sound is still loud enough to be placed.
        mixed.pan = 2 * offset.x / range->y;
    }
    mixed.gain *= nearness * DecibelsToGain(event->volume);
    for (std::size_t i = 0; i < event->effects.size(); ++i) {
        const ParameterEffect& effect = event->effects[i];
        effect.Apply(parameters[i].value_or(effect.parameter->Heard()), mixed);
    }
    event->bus->Apply(mixed);
}

}  // namespace Tarnwick
