#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/input/input_player.h"
#include "engine/scene/responses.h"
#include "engine/scene/service.h"

namespace Tarnwick {

class InputMap;

/// The mouse or a finger, in pixels from the bottom left of the picture. A tap shorter than a frame is
/// both pressed and released in the same frame.
struct Pointer {
    static constexpr int kMouse = -1;

    int id = kMouse;
    Vec2 position{0};
    Vec2 delta{0};
    bool held = false;
    bool pressed = false;
    bool released = false;
};

/// Collects what the devices report and turns it, once a frame, into the players' actions. It knows no
/// device itself: `InputDevices` feeds it the real ones, and tests call the same `Feed` operations.
class Input : public Service {
public:
    Input();
    ~Input() override;

    /// The keyboard, the mouse and all gamepads belong to the players for whom content binds them.
    InputPlayer& Player(int id = 0);

    // The keyboard and mouse, read directly

    bool Held(Key key) const { return State(ControlOf(key)).value > 0; }
    bool Pressed(Key key) const { return State(ControlOf(key)).pressed; }
    bool Held(MouseButton button) const { return State(ControlOf(button)).value > 0; }
    bool Pressed(MouseButton button) const { return State(ControlOf(button)).pressed; }

    /// Any control, from 0 to 1, as it stands in this frame.
    float ControlValue(Control control) const { return State(control).value; }

    /// Whether any key of the keyboard went down in this frame.
    bool AnyKeyPressed() const;

    /// What was typed in this frame, as UTF-8. Return gives '\n' and Backspace '\b'.
    const std::string& TypedText() const { return now.text; }

    // Pointing

    /// The mouse and its left button. While the pointer is locked it moves, but presses nothing.
    const Pointer& Mouse() const { return now.mouse; }

    /// Notches that the wheel turned in this frame; up is positive.
    float Wheel() const { return now.wheel; }

    /// The fingers that are down, and those lifted in this frame.
    std::span<const Pointer> Touches() const { return now.touches; }

    /// Hides the pointer and keeps it in the window, where it steers as a stick.
    void SetPointerLocked(bool locked) { pointerLocked = locked; }

    /// Shows the pointer, whatever was asked above, until the end of the next frame. Menus keep calling it.
    void KeepPointerFree() { framesKeptFree = 2; }

    bool IsPointerLocked() const { return pointerLocked && framesKeptFree == 0 && focused && !mouseIsFinger; }

    /// The mouse acts as one finger, and as nothing else.
    bool mouseIsFinger = false;

    /// Runs at the start of the frame after a gamepad has gone.
    Responses gamepadDisconnected;

    // Device events, which take effect in the next frame

    void Feed(Key key, bool down);
    void Feed(MouseButton button, bool down);
    void FeedText(std::string_view text) { next.text += text; }
    void FeedMouseMove(Vec2 position, Vec2 delta);
    void FeedWheel(float notches) { next.wheel += notches; }
    void FeedTouch(int finger, Vec2 position, bool down);

    /// A gamepad's button or trigger.
    void FeedPad(Control control, float value, int pad = 0);
    void FeedPadStick(Vec2 position, int pad = 0);
    void FeedPadRemoved(int pad = 0);

    /// Losing the focus lets go of everything.
    void FeedFocus(bool hasFocus);

    /// Set by whatever drives the gamepads' motors.
    std::function<void(int motor, float level, float seconds)> rumble;

    void ReadInput() override;

private:
    friend class InputPlayer;

    static constexpr float kPressPoint = 0.5f;
    static constexpr auto kControlCount = static_cast<std::size_t>(Control::Count);

    struct ControlState {
        float value = 0;
        bool pressed = false;
    };

    struct Snapshot {
        std::array<ControlState, kControlCount> controls;
        Pointer mouse;
        std::vector<Pointer> touches;
        std::string text;
        float wheel = 0;
    };

    const ControlState& State(Control control) const {
        return now.controls[static_cast<std::size_t>(control)];
    }
    const InputMap& Map();
    void Set(Control control, float value);
    void SetFromPads(Control control);
    void UpdateMouseStick();

    Snapshot now;
    Snapshot next;
    std::map<int, std::array<float, kControlCount>> pads;
    std::map<int, InputPlayer> players;
    Ref<InputMap> map;

    Vec2 mouseStick{0};
    float mouseIdleSeconds = 0;
    Device lastDevice = Device::None;
    int removedPads = 0;
    int framesKeptFree = 0;
    bool pointerLocked = false;
    bool focused = true;
};

}  // namespace Tarnwick
