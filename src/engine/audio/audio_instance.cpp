/*
 * Carries out a handle's requests on the playback in the audio system's slot. Most methods only
 * note a state or a setting there; AudioSystem::Present acts on it at the end of the frame. Every
 * method goes through Find, so a handle whose playback is gone does nothing and reports false or
 * 0.
 */
#include "engine/audio/audio_instance.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/playback.h"

namespace Tarnwick {

Playback* AudioInstance::Find() const {
    if (!system) return nullptr;
    // Looked up by index each time, because a pointer would not survive the growth of the list. A
    // slot is used again for other sounds, and its generation rises whenever it is freed, so an
    // old handle no longer matches.
    Playback& playback = system->playbacks[slot];
    return playback.generation == generation ? &playback : nullptr;
}

void AudioInstance::Start() {
    // On a sound that is playing this is a restart: Present first takes its old voice away and
    // then begins it anew.
    if (Playback* playback = Find()) playback->state = Playback::State::Starting;
}

void AudioInstance::Stop() {
    if (Playback* playback = Find()) playback->state = Playback::State::Stopped;
}

void AudioInstance::SetPaused(bool paused) {
    if (Playback* playback = Find()) playback->own.paused = paused;
}

void AudioInstance::Release() {
    Playback* playback = Find();
    if (!playback) return;
    // Must come before `loop` is cleared, as it depends on it. A loop that is still Starting is
    // not stopped here; without its loop flag it then plays through once. The slot itself is freed
    // by the next Present that finds it stopped.
    if (playback->own.paused || (playback->loop && playback->state == Playback::State::Playing)) Stop();
    playback->loop = false;
    playback->released = true;
}

bool AudioInstance::IsPlaying() const {
    const Playback* playback = Find();
    return playback && playback->state != Playback::State::Stopped;
}

bool AudioInstance::Loops() const {
    const Playback* playback = Find();
    return playback && playback->loop;
}

bool AudioInstance::IsPaused() const {
    const Playback* playback = Find();
    return playback && playback->own.paused;
}

bool AudioInstance::IsHeard() const {
    const Playback* playback = Find();
    return playback && playback->heard;
}

void AudioInstance::SetPosition(Vec3 position) {
    if (Playback* playback = Find()) playback->position = Vec2(position);
}

void AudioInstance::SetParameter(std::string_view name, float value) {
    Playback* playback = Find();
    if (!playback || !playback->event) return;
    const auto& effects = playback->event->effects;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        // No early exit, as several effects may follow the same parameter and each has a value of
        // its own. An instance made straight from a clip has no event, so nothing is set.
        if (effects[i].parameter->name == name) playback->parameters[i] = value;
    }
}

float AudioInstance::Parameter(std::string_view name) const {
    const Playback* playback = Find();
    if (!playback || !playback->event) return 0;
    const auto& effects = playback->event->effects;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        // The instance's own value applies at once, while the mix's value is the lagging one.
        if (effects[i].parameter->name == name)
            return playback->parameters[i].value_or(effects[i].parameter->Heard());
    }
    return 0;
}

void AudioInstance::SetVolume(float gain) {
    if (Playback* playback = Find()) playback->own.gain = gain;
}

void AudioInstance::SetCutoff(float hertz) {
    if (Playback* playback = Find()) playback->own.cutoff = hertz;
}

}  // namespace Tarnwick
