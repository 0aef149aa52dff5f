/*
 * Makes its object the listener while it is enabled; the latest one enabled wins.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace Tarnwick {

void AudioListener::OnEnable() {
    Use<AudioSystem>().listener = &Owner();
}

void AudioListener::OnDisable() {
    Ref<Object>& listener = Use<AudioSystem>().listener;
    // A listener enabled later keeps its place.
    if (listener == &Owner()) listener = nullptr;
}

}  // namespace Tarnwick
