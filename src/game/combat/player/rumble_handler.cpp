/*
 * Passes rumble requests to the input player that the PlayerController on the same object holds.
 */
#include "game/combat/player/rumble_handler.h"

#include "engine/content/type.h"
#include "engine/input/input_player.h"
#include "game/combat/player/player_controller.h"

namespace Tarnwick {

void RumbleHandler::Describe(Type<RumbleHandler>& type) {
    type.Field("motorIndex", &RumbleHandler::motorIndex);
}

void RumbleHandler::OnCreate() {
    playerController = Owner().Get<PlayerController>();
}

void RumbleHandler::Rumble(float motorLevel, float duration) {
    // The player is asked for at each call, since the controller may not have one yet when
    // OnCreate runs; without one the request is dropped.
    if (InputPlayer* player = playerController ? playerController->Player() : nullptr)
        player->Rumble(motorIndex, motorLevel, duration);
}

}  // namespace Tarnwick
