#pragma once

#include "engine/audio/audio_instance.h"
#include "engine/content/asset.h"

namespace Tarnwick {

class Object;

/// A sound: it names an audio event and keeps the latest instance of it. All who share the asset share that
/// instance, so a component that needs a loop of its own holds an `AudioObject` of its own and copies
/// `sound` into it. A loop ends when its `AudioObject` is destroyed.
class AudioObject : public Asset {
public:
    static void Describe(Type<AudioObject>& type);

    ~AudioObject() override;

    std::string Problem() const override;
    void OnUnload() override { Stop(); }

    /// Plays the sound once, at the object.
    virtual void PlaySingle(const Object& object);

    /// Starts the sound and keeps hold of it. An earlier loop stops; an earlier one-shot plays out.
    virtual void Play();
    virtual void Pause();
    virtual void Resume();
    virtual void Stop();
    virtual void Update3DAttributes(const Object& object);

    /// A paused sound counts as playing.
    virtual bool IsPlaying() const;

    std::string sound;  ///< The path of the event; empty for no sound.
    AudioInstance instance;

private:
    void PlaySingleAt(Object* object);
};

}  // namespace Tarnwick
