#pragma once

#include "engine/audio/audio_instance.h"
#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace Tarnwick {

/// Plays one clip at a time, outside the events and buses. It falls silent when it is disabled.
class SoundSource : public Component {
public:
    static void Describe(Type<SoundSource>& type);

    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override { Stop(); }

    /// Plays `clip` from its beginning, in place of whatever was playing.
    void Play();
    void Stop();
    bool IsPlaying() const { return instance.IsPlaying(); }

    Ref<SoundClip> clip;
    float volume = 1;  ///< A linear gain.
    bool loop = false;
    bool playOnEnable = false;

private:
    void ApplySettings();

    AudioInstance instance;
};

/// Muffles the sound sources on the same object.
class LowPassFilter : public Component {
public:
    static void Describe(Type<LowPassFilter>& type);

    float cutoffFrequency = 5000;  ///< Hertz.
};

}  // namespace Tarnwick
