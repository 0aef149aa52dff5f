/*
 * Offers scene content three operations, tied to the pause menu and the scene transition; each one
 * broadcasts a message by name, so this component needs no list of the sounds concerned.
 */
#include "game/presentation/audio/audio_handler.h"

#include "engine/content/type.h"

namespace Tarnwick {

void AudioHandler::Describe(Type<AudioHandler>& type) {
    type.Operation("Pause", &AudioHandler::Pause, Wired("the answer to the pause menu's showing"))
        .Operation("Resume", &AudioHandler::Resume, Wired("the answer to the pause menu's hiding"))
        .Operation("Stop", &AudioHandler::Stop, Wired("the answer to the scene transition"))
        .CarriedBy("game", "which pauses, resumes and stops the ship's and the enemies' own sounds");
}

}  // namespace Tarnwick
