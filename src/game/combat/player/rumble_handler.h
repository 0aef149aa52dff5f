/*
 * Declares a component that rumbles one motor, chosen by `motorIndex`.
 */
#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class PlayerController;

/// Vibrates the player's controller.
class RumbleHandler : public Component {
public:
    static void Describe(Type<RumbleHandler>& type);

    void OnCreate() override;
    void Rumble(float motorLevel, float duration);

    int motorIndex = 0;

private:
    // Found on the same object in OnCreate; null when there is none.
    Ref<PlayerController> playerController;
};

}  // namespace Tarnwick
