/*
 * Works out one player's actions for each frame from the shared `Input`. `Update` combines the
 * bound controls with the values set by `SetVirtual`, and the getters then read the stored result,
 * so they agree throughout a frame. Actions are looked up by name in a small list that grows when
 * an unknown name is asked for.
 */
#include "engine/input/input_player.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_map.h"

namespace Tarnwick {

// Each action keeps a pointer into the map's list of bindings, so that list must stay in place
// while the player uses it.
InputPlayer::InputPlayer(Input& owner, int playerId) : input(owner), id(playerId) {
    for (const ActionBinding& binding : input.Map().actions) {
        if (binding.player == id) actions.push_back({binding.name, &binding});
    }
    Update();
}

bool InputPlayer::Held(std::string_view action) const {
    return Find(action).value >= Input::kPressPoint;
}

bool InputPlayer::Pressed(std::string_view action) const {
    return Find(action).pressed;
}

float InputPlayer::Axis(std::string_view action) const {
    return Find(action).value;
}

void InputPlayer::SetVirtual(std::string_view name, float value) {
    Action& action = Find(name);
    // Remembers a crossing of the press point until the next `Update`, so a press and release
    // between two frames is not lost.
    action.virtualTap |= value >= Input::kPressPoint && action.virtualValue < Input::kPressPoint;
    action.virtualValue = value;
}

void InputPlayer::Rumble(int motor, float level, float seconds) {
    if (input.rumble && Uses(Device::Gamepad)) input.rumble(motor, Clamp01(level), std::max(seconds, 0.0f));
}

// An unknown name is added without a binding, which is why the warning comes once. Another
// player's action is added silently. Adding may move the list, so don't hold the reference across
// another lookup.
InputPlayer::Action& InputPlayer::Find(std::string_view name) const {
    const auto found = std::ranges::find(actions, name, &Action::name);
    if (found != actions.end()) return *found;
    const auto& defined = input.Map().actions;
    if (std::ranges::find(defined, name, &ActionBinding::name) == defined.end() && !defined.empty())
        Log::Warning("There is no input action '{}'.", name);
    return actions.emplace_back(Action{std::string(name)});
}

bool InputPlayer::Uses(Device device) const {
    return std::ranges::any_of(actions, [device](const Action& action) {
        // Touch has no controls of its own to look for, so one bound action is enough.
        return action.binding && (device == Device::Touch ||
                                  std::ranges::count(action.binding->controls, device, DeviceOf) > 0);
    });
}

void InputPlayer::Update() {
    if (input.lastDevice != lastDevice && Uses(input.lastDevice)) lastDevice = input.lastDevice;

    for (Action& action : actions) {
        action.pressed = std::exchange(action.virtualTap, false);
        // A tap that is already back at 0 counts as 1 for this one frame, so that `Held` sees it
        // too.
        action.value = action.pressed && action.virtualValue == 0 ? 1 : action.virtualValue;
        if (!action.binding) continue;

        if (action.binding->motion != ActionBinding::Motion::None) {
            const Vec2 moved = input.Mouse().delta * input.Map().motionPerPixel;
            action.value = action.binding->motion == ActionBinding::Motion::MouseX ? moved.x : moved.y;
            // Mouse movement replaces a virtual value and skips the clamp below.
            continue;
        }

        float positive = 0;
        float negative = 0;
        for (const Control control : action.binding->controls) {
            // The strongest control counts, not the sum, so two bound to one action don't add up.
            positive = std::max(positive, input.State(control).value);
            action.pressed |= input.State(control).pressed;
        }
        for (const Control control : action.binding->negative)
            negative = std::max(negative, input.State(control).value);
        // With a virtual 0.5, a positive 1 and a negative 0.25 the sum is 1.25, which is cut to 1.
        action.value = std::clamp(action.value + positive - negative, -1.0f, 1.0f);
    }
}

}  // namespace Tarnwick
