#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

/// Tells every component on and below its object to pause, resume or stop the loops that it owns.
class AudioHandler : public Component {
public:
    static void Describe(Type<AudioHandler>& type);

    void Pause() { Owner().Broadcast("PauseAudio"); }
    void Resume() { Owner().Broadcast("ResumeAudio"); }
    void Stop() { Owner().Broadcast("StopAudio"); }
};

}  // namespace Tarnwick
