/*
 * Names the fields that content may set for the input map and its bindings, and checks the numbers
 * that shape the sticks.
 */
#include "engine/input/input_map.h"

#include "engine/content/type.h"

namespace Tarnwick {

void ActionBinding::Describe(Type<ActionBinding>& type) {
    type.Field("name", &ActionBinding::name, Required)
        .Field("player", &ActionBinding::player)
        .Field("controls", &ActionBinding::controls)
        .Field("negative", &ActionBinding::negative)
        .Field("motion", &ActionBinding::motion);
}

void InputMap::Describe(Type<InputMap>& type) {
    type.Field("actions", &InputMap::actions)
        .Field("stickDeadZone", &InputMap::stickDeadZone)
        .Field("mouseStickRadius", &InputMap::mouseStickRadius)
        .Field("mouseStickDeadZone", &InputMap::mouseStickDeadZone)
        .Field("mouseStickRest", &InputMap::mouseStickRest)
        .Field("motionPerPixel", &InputMap::motionPerPixel);
}

// Returns the first problem found as a message, or an empty string if there is none.
std::string InputMap::Problem() const {
    if (mouseStickRadius <= 0) return "mouseStickRadius must be above 0";
    for (const float deadZone : {stickDeadZone, mouseStickDeadZone}) {
        // 0 is allowed and 1 is not, since a zone of 1 would cover the stick's whole travel.
        if (deadZone < 0 || deadZone >= 1) return "a dead zone must be at least 0 and below 1";
    }
    return {};
}

}  // namespace Tarnwick
