/*
 * Plays a named audio event through one instance that is replaced at each Play. Play lets go of
 * the old instance before it creates the new one, and pausing, stopping and positioning then act
 * on that new one. PlaySingle adds a position and gives the instance up at once, while Play alone
 * keeps it for later control.
 */
#include "game/presentation/audio/audio_object.h"

#include "engine/audio/audio_event.h"
#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/content/type.h"
#include "engine/scene/world.h"

namespace Tarnwick {

void AudioObject::Describe(Type<AudioObject>& type) {
    type.Field("sound", &AudioObject::sound)
        .Operation("PlaySingle", &AudioObject::PlaySingleAt, MayBeWired("a response that plays a sound"))
        .Operation("Play", &AudioObject::Play, MayBeWired("a response that plays a sound"))
        .Operation("Pause", &AudioObject::Pause, MayBeWired("a response that pauses a sound"))
        .Operation("Resume", &AudioObject::Resume, MayBeWired("a response that resumes a sound"))
        .Operation("Stop", &AudioObject::Stop, MayBeWired("a response that stops a sound"));
}

AudioObject::~AudioObject() {
    // Only a loop needs stopping, as it would not end by itself; a one-shot is released and plays
    // out.
    if (instance.Loops()) instance.Stop();
    instance.Release();
}

std::string AudioObject::Problem() const {
    // An empty path is valid and means silence; any other path must name a loaded event.
    if (sound.empty() || TheWorld().GetContent().Find<AudioEvent>(sound)) return {};
    return fmt::format("there is no audio event '{}'", sound);
}

void AudioObject::PlaySingle(const Object& object) {
    Play();
    // This has to follow Play, which replaces the instance; a position set earlier would go to the
    // old one.
    Update3DAttributes(object);
    instance.Release();
}

void AudioObject::PlaySingleAt(Object* object) {
    if (object) PlaySingle(*object);
}

void AudioObject::Play() {
    // With no sound named, the call changes nothing, and an earlier loop goes on.
    if (sound.empty()) return;
    if (instance.Loops()) instance.Stop();
    instance.Release();
    instance = Use<AudioSystem>().CreateInstance(sound);
    instance.Start();
}

void AudioObject::Pause() {
    instance.SetPaused(true);
}

void AudioObject::Resume() {
    instance.SetPaused(false);
}

void AudioObject::Stop() {
    instance.Stop();
    instance.Release();
}

void AudioObject::Update3DAttributes(const Object& object) {
    instance.SetPosition(object.Position());
}

bool AudioObject::IsPlaying() const {
    return instance.IsPlaying();
}

}  // namespace Tarnwick
