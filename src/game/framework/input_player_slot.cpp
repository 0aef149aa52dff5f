/*
 * Registers playerId as Required; the player pointer has no entry, being filled at run time.
 */
#include "game/framework/input_player_slot.h"

#include "engine/content/type.h"

namespace Tarnwick {

void InputPlayerSlot::Describe(Type<InputPlayerSlot>& type) {
    type.Field("playerId", &InputPlayerSlot::playerId, Required);
}

}  // namespace Tarnwick
