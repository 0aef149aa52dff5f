/*
 * Device events gather in `next`, and once a frame `ReadInput` copies it to `now`, which the key,
 * pointer and text queries read, and then updates the players. After the copy, presses, releases
 * and movement are cleared from `next` while held values carry over, so a change shows for one
 * frame. Each gamepad keeps its own values, and the strongest counts.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/input/input_map.h"
#include "engine/scene/world.h"

namespace Tarnwick {
namespace {

constexpr std::size_t Index(Control control) {
    return static_cast<std::size_t>(control);
}

constexpr Control Offset(Control control, std::size_t by) {
    return static_cast<Control>(Index(control) + by);
}

/// How far a stick is pushed left, right, down and up, rising from 0 at the rim of a round dead zone.
std::array<float, 4> Deflections(Vec2 stick, float deadZone) {
    const float length = glm::length(stick);
    if (length <= deadZone) return {};
    // Rescales the length and keeps the direction: with a dead zone of 0.2, a stick at (0.6, 0)
    // becomes (0.5, 0) and gives {0, 0.5, 0, 0}.
    stick *= InverseLerp(deadZone, 1, length) / length;
    return {Clamp01(-stick.x), Clamp01(stick.x), Clamp01(-stick.y), Clamp01(stick.y)};
}

void SetHeld(Pointer& pointer, bool down) {
    // The flags only accumulate here, so a press and a release between two frames both survive
    // until `ReadInput` clears them.
    pointer.pressed |= down && !pointer.held;
    pointer.released |= !down && pointer.held;
    pointer.held = down;
}

void ForgetChanges(Pointer& pointer) {
    pointer.delta = {};
    pointer.pressed = pointer.released = false;
}

}  // namespace

Input::Input() = default;
Input::~Input() = default;

InputPlayer& Input::Player(int id) {
    // The player is built on the first request for its id. Map entries do not move, so the
    // reference stays valid as others are added.
    return players.try_emplace(id, *this, id).first->second;
}

bool Input::AnyKeyPressed() const {
    const auto keys = static_cast<std::size_t>(Control::MouseLeft);
    return std::any_of(now.controls.begin(), now.controls.begin() + keys,
                       [](const ControlState& state) { return state.pressed; });
}

void Input::Feed(Key key, bool down) {
    // Numbers from `MouseLeft` up belong to the mouse and gamepads, so a key must stay below them.
    if (key <= Key::None || ControlOf(key) >= Control::MouseLeft) return;
    Set(ControlOf(key), down);
    if (down && (key == Key::Return || key == Key::KeypadEnter)) next.text += '\n';
    if (down && key == Key::Backspace) next.text += '\b';
}

void Input::Feed(MouseButton button, bool down) {
    if (mouseIsFinger) {
        if (button == MouseButton::Left) FeedTouch(0, next.mouse.position, down);
        return;
    }
    Set(ControlOf(button), down);
    // A locked pointer takes no press, but a release still gets through, so locking in the middle
    // of a click cannot leave it held.
    if (button == MouseButton::Left) SetHeld(next.mouse, down && !IsPointerLocked());
}

void Input::FeedMouseMove(Vec2 position, Vec2 delta) {
    next.mouse.position = position;
    if (!mouseIsFinger) {
        next.mouse.delta += delta;
        lastDevice = Device::Mouse;
    } else if (!next.touches.empty() && next.touches.back().held) {
        FeedTouch(0, position, true);
    }
}

void Input::FeedTouch(int finger, Vec2 position, bool down) {
    auto touch =
        std::ranges::find_if(next.touches, [&](const Pointer& it) { return it.id == finger && it.held; });
    // A lifted touch stays listed until the next `ReadInput`, so the search accepts only a held
    // one. A finger that returns within the frame gets a second entry, and a lift without a touch
    // is ignored.
    if (touch == next.touches.end()) {
        if (!down) return;
        touch = next.touches.insert(touch, {finger, position});
    }
    touch->delta += position - touch->position;
    touch->position = position;
    SetHeld(*touch, down);
    lastDevice = Device::Touch;
}

void Input::FeedPad(Control control, float value, int pad) {
    if (!focused) return;
    pads[pad][Index(control)] = Clamp01(value);
    SetFromPads(control);
}

void Input::FeedPadStick(Vec2 position, int pad) {
    const auto deflections = Deflections(position, Map().stickDeadZone);
    for (std::size_t i = 0; i < deflections.size(); ++i)
        FeedPad(Offset(Control::PadStickLeft, i), deflections[i], pad);
}

void Input::FeedPadRemoved(int pad) {
    pads.erase(pad);
    // Every gamepad control is worked out again, which lets go of whatever only this pad was
    // holding.
    for (Control control = Control::PadSouth; control != Control::Count; control = Offset(control, 1))
        SetFromPads(control);
    ++removedPads;
}

void Input::FeedFocus(bool hasFocus) {
    focused = hasFocus;
    if (focused) return;
    // This also drops presses not yet read. The mouse and touches go through `SetHeld` instead, so
    // that their release is still reported.
    next.controls = {};
    pads.clear();
    mouseStick = {};
    SetHeld(next.mouse, false);
    for (Pointer& touch : next.touches) SetHeld(touch, false);
}

void Input::ReadInput() {
    // `KeepPointerFree` sets 2: this read leaves 1, which covers the coming frame, and the one
    // after leaves 0.
    if (framesKeptFree > 0) --framesKeptFree;
    // Must come before the copy, so that `now` holds the new stick values, and before the mouse
    // movement is cleared.
    UpdateMouseStick();

    now = next;
    for (ControlState& control : now.controls) {
        // A tap shorter than a frame is pressed but already back at 0. It reads as 1 for this
        // frame, so that `Held` and `ControlValue` notice it.
        if (control.pressed && control.value < kPressPoint) control.value = 1;
    }

    for (ControlState& control : next.controls) control.pressed = false;
    std::erase_if(next.touches, [](const Pointer& touch) { return !touch.held; });
    for (Pointer& touch : next.touches) ForgetChanges(touch);
    ForgetChanges(next.mouse);
    next.text.clear();
    next.wheel = 0;

    for (auto& [id, player] : players) player.Update();
    for (; removedPads > 0; --removedPads) gamepadDisconnected.Invoke();
}

const InputMap& Input::Map() {
    // Looks again whenever the reference is empty, so a map that appears later, or replaces one
    // that has gone, is picked up.
    if (!map) {
        const auto maps = TheWorld().GetContent().FindAll<InputMap>();
        if (!maps.empty()) map = maps.front();
    }
    static const InputMap kUnbound;
    return map ? *map : kUnbound;
}

void Input::Set(Control control, float value) {
    ControlState& state = next.controls[Index(control)];
    // Only crossing 0.5 upwards is a press: 0.3 to 0.6 counts, 0.6 to 0.9 does not.
    if (value >= kPressPoint && state.value < kPressPoint) {
        state.pressed = true;
        lastDevice = DeviceOf(control);
    }
    state.value = value;
}

void Input::SetFromPads(Control control) {
    float strongest = 0;
    for (const auto& [id, values] : pads) strongest = std::max(strongest, values[Index(control)]);
    // With one pad at 0.8 and another at 0 the control stays at 0.8, so an idle pad cannot release
    // what another holds.
    Set(control, strongest);
}

void Input::UpdateMouseStick() {
    const InputMap& feel = Map();
    const bool moved = next.mouse.delta != Vec2(0);
    mouseIdleSeconds = moved ? 0 : mouseIdleSeconds + Time().RealDelta();

    // Centring it keeps an old movement from pulling against the keys or the gamepad.
    if (!IsPointerLocked() || mouseIdleSeconds > feel.mouseStickRest) {
        mouseStick = {};
    } else {
        // Movement adds up until the stick is centred: with a radius of 100, moving 50 pixels
        // right twice reaches the rim at 1, and further movement is cut off there.
        mouseStick = ClampLength(Vec3(mouseStick + next.mouse.delta / feel.mouseStickRadius, 0), 1);
    }

    // These values bypass `Set`, so the mouse stick never marks its controls as pressed.
    const auto deflections = Deflections(mouseStick, feel.mouseStickDeadZone);
    for (std::size_t i = 0; i < deflections.size(); ++i)
        next.controls[Index(Control::MouseStickLeft) + i].value = deflections[i];
}

}  // namespace Tarnwick
