#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_instance.h"
#include "engine/core/random.h"
#include "engine/scene/service.h"

namespace Tarnwick {

class AudioBus;
class AudioParameter;
class Mixer;
class Object;
class SoundClip;

/// Plays the events that content defines. Playback runs on the world's real clock, so every state is the
/// same whether or not an output has been opened.
class AudioSystem : public Service, public Referable {
public:
    AudioSystem();
    ~AudioSystem() override;

    /// Plays through the default sound device from now on, or warns once and stays silent.
    void OpenDevice();

    /// Plays into `Render` from now on, without the limiter. For measuring the mix.
    void OpenLoopback();

    /// Mixes the next interleaved stereo samples, at `Mixer::kSampleRate`, after `OpenLoopback`.
    void Render(std::span<float> samples);

    /// A new instance, not yet started, which its owner must release. Empty if there is no such event.
    AudioInstance CreateInstance(std::string_view eventPath);

    /// The same for a plain clip, which belongs to no bus and has no place.
    AudioInstance CreateInstance(SoundClip& clip, bool loop);

    /// Null if there is no such bus.
    AudioBus* FindBus(std::string_view path) const;

    /// A global parameter. One that content does not define reads as 0 and cannot be set.
    float Parameter(std::string_view name) const;
    void SetParameter(std::string_view name, float value);

    /// Where sounds are heard from. Without a listener, none fades with distance.
    Ref<Object> listener;

    void Present() override;

private:
    friend class AudioInstance;

    void Attach(std::unique_ptr<Mixer> output);

    /// Left to the first frame, because an output may be opened before the assets are loaded.
    void Prepare();

    void Advance(Playback& playback, float seconds);
    void Begin(Playback& playback);
    bool MakeRoomFor(const Playback& oneShot);
    bool IsAmongNearest(const Playback& loop) const;
    void SetHeard(Playback& playback, bool heard);

    std::unique_ptr<Mixer> mixer;
    std::vector<Playback> playbacks;
    std::vector<Ref<AudioParameter>> parameters;
    Random detuning;
    bool prepared = false;
};

}  // namespace Tarnwick
