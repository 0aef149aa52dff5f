/*
 * Plays a clip through an `AudioInstance` that `Play` creates and `Stop` releases. While it plays,
 * volume and cut-off are sent again after each frame, so changes to the fields are heard at once.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/content/type.h"
#include "engine/scene/world.h"

namespace Tarnwick {

void SoundSource::Describe(Type<SoundSource>& type) {
    type.Field("clip", &SoundSource::clip)
        .Field("volume", &SoundSource::volume)
        .Field("loop", &SoundSource::loop)
        .Field("playOnEnable", &SoundSource::playOnEnable)
        .Operation("Play", &SoundSource::Play)
        .Operation("Stop", &SoundSource::Stop);
}

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

void SoundSource::OnAfterFrame() {
    if (IsPlaying()) ApplySettings();
}

void SoundSource::Play() {
    // Comes before the checks, so a call that cannot play still ends the old sound.
    Stop();
    if (!clip || !IsEnabled() || !Owner().IsActive()) return;
    instance = Use<AudioSystem>().CreateInstance(*clip, loop);
    instance.Start();
    ApplySettings();
}

void SoundSource::Stop() {
    instance.Stop();
    instance.Release();
}

void SoundSource::ApplySettings() {
    const LowPassFilter* filter = Owner().Get<LowPassFilter>();
    instance.SetVolume(Clamp01(volume));
    // Without a live filter the cut-off is set back to open, so disabling the filter clears the
    // sound.
    instance.SetCutoff(filter && filter->IsLive() ? filter->cutoffFrequency : kOpenCutoff);
}

void LowPassFilter::Describe(Type<LowPassFilter>& type) {
    type.Field("cutoffFrequency", &LowPassFilter::cutoffFrequency);
}

}  // namespace Tarnwick
