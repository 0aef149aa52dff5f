/*
 * Swaps two cameras on a key press, keeping one active and the other not.
 */
#include "game/devtools/trailer/trailer_manager.h"

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "game/devtools/developer_only.h"

namespace Tarnwick {

void TrailerManager::Describe(Type<TrailerManager>& type) {
    type.Field("closeCam", &TrailerManager::closeCam)
        .Field("defaultCam", &TrailerManager::defaultCam)
        .Field("activate", &TrailerManager::activate)
        .MayBeCarriedBy("game", "which switches the trailer cameras");
}

void TrailerManager::OnFrame() {
    if (!DeveloperToolsOn() || !Use<Input>().Pressed(Key::A)) return;
    // The old value drives the cameras and the flipped one waits for the next press. Starting from
    // false, the first press selects the default camera, the second the close one.
    const bool close = activate;
    activate = !activate;
    if (closeCam) closeCam->SetActive(close);
    if (defaultCam) defaultCam->SetActive(!close);
}

}  // namespace Tarnwick
