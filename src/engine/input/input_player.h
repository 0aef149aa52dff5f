#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/controls.h"

namespace Tarnwick {

class Input;
struct ActionBinding;

/// One numbered player's named actions, as they stand in this frame. Reading an action that content does
/// not define gives nothing, and one warning.
class InputPlayer : public Referable {
public:
    InputPlayer(Input& owner, int playerId);

    /// True while the control is down, and for one frame after a tap shorter than that.
    bool Held(std::string_view action) const;

    /// True in the frame in which the control goes down.
    bool Pressed(std::string_view action) const;

    /// From -1 to 1; right and up are positive.
    float Axis(std::string_view action) const;

    /// `Device::None` until this player has used any.
    Device LastDevice() const { return lastDevice; }

    /// Feeds an action from an on-screen control, from the next frame until it is set back to 0.
    void SetVirtual(std::string_view name, float value);

    /// Runs the low (0) or high (1) motor of this player's gamepads at a level from 0 to 1.
    void Rumble(int motor, float level, float seconds);

private:
    friend class Input;

    struct Action {
        std::string name;
        const ActionBinding* binding = nullptr;
        float value = 0;
        float virtualValue = 0;
        bool virtualTap = false;
        bool pressed = false;
    };

    Action& Find(std::string_view name) const;
    bool Uses(Device device) const;
    void Update();

    Input& input;
    int id;
    Device lastDevice = Device::None;
    mutable std::vector<Action> actions;
};

}  // namespace Tarnwick
