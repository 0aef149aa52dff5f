#include "game/presentation/audio/audio_handler.h"

#include "engine/content/type.h"

namespace Tarnwick {

void AudioHandler::Describe(Type<AudioHandler>& type) {
    type.Operation("Pause", &AudioHandler::Pause)
        .Operation("Resume", &AudioHandler::Resume)
        .Operation("Stop", &AudioHandler::Stop);
}

}  // namespace Tarnwick
