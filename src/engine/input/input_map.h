#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/input/controls.h"

namespace Tarnwick {

/// The controls behind one named action of one player.
struct ActionBinding {
    static void Describe(Type<ActionBinding>& type);

    enum class Motion { None, MouseX, MouseY };
    friend constexpr auto Names(Motion) { return std::array{"None", "MouseX", "MouseY"}; }

    std::string name;
    int player = 0;
    std::vector<Control> controls;
    std::vector<Control> negative;  ///< Those that push an axis the other way.

    /// Makes the action this frame's movement of the mouse, which has no limit.
    Motion motion = Motion::None;
};

/// The game's actions, and the feel of its sticks.
class InputMap : public Asset {
public:
    static void Describe(Type<InputMap>& type);
    std::string Problem() const override;

    std::vector<ActionBinding> actions;
    float stickDeadZone = 0;
    float mouseStickRadius = 1;  ///< Pixels of movement from the centre to full deflection.
    float mouseStickDeadZone = 0;
    float mouseStickRest = 0;  ///< Real seconds without movement after which it is centred.
    float motionPerPixel = 1;
};

}  // namespace Tarnwick
