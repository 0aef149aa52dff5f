#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace Tarnwick {

class AudioSystem;
struct Playback;

/// A handle to one playing of a sound. It is empty by default and once the playing has been released and
/// has ended; every operation on an empty handle does nothing. Changes are heard at the end of the frame,
/// so a sound may be started first and placed afterwards.
class AudioInstance {
public:
    AudioInstance() = default;

    explicit operator bool() const { return Find(); }

    /// Plays from the beginning.
    void Start();
    void Stop();
    void SetPaused(bool paused);

    /// Lets the instance be freed when it ends. So that nothing goes on for ever, a loop that is under way
    /// stops, and one that was only just started plays once.
    void Release();

    /// From `Start` until it ends or is stopped. A paused instance counts as playing.
    bool IsPlaying() const;

    /// Whether it is held by SetPaused; a paused sound still counts as playing.
    bool IsPaused() const;

    bool Loops() const;

    /// Whether it had one of its event's voices at the end of the last frame.
    bool IsHeard() const;

    void SetPosition(Vec3 position);

    /// Gives this instance its own value for one of the parameters that its event follows.
    void SetParameter(std::string_view name, float value);
    /// The value of a parameter as this instance hears it: its own, else the mix's. 0 when it follows none
    /// of that name.
    float Parameter(std::string_view name) const;

    /// A linear gain, and a low-pass cut-off in hertz, on top of what the event says.
    void SetVolume(float gain);
    void SetCutoff(float hertz);

private:
    friend class AudioSystem;

    Playback* Find() const;

    Ref<AudioSystem> system;
    std::size_t slot = 0;
    std::uint32_t generation = 0;
};

}  // namespace Tarnwick
