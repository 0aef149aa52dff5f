#pragma once

namespace Tarnwick {

class Node;
class Reader;

/// A key by its place on the keyboard, numbered as in the USB standard. Content can name any key.
enum class Key {
    None = 0,
    // clang-format off
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num1 = 30, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, Num0,
    Return = 40, Escape, Backspace, Tab, Space,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Right = 79, Left, Down, Up,
    KeypadEnter = 88,
    LeftControl = 224, LeftShift, LeftAlt,
    RightControl = 228, RightShift, RightAlt,
    // clang-format on
};

enum class MouseButton { Left, Middle, Right };

/// Anything on a device that an action can be bound to. Its value runs from 0 to 1, so a stick is four
/// controls. The keys come first, under their own numbers.
enum class Control {
    // clang-format off
    MouseLeft = 512, MouseMiddle, MouseRight,
    MouseStickLeft, MouseStickRight, MouseStickDown, MouseStickUp,
    PadSouth, PadEast, PadWest, PadNorth, PadBack, PadStart, PadLeftShoulder, PadRightShoulder,
    PadLeft, PadRight, PadDown, PadUp, PadLeftTrigger, PadRightTrigger,
    PadStickLeft, PadStickRight, PadStickDown, PadStickUp,
    Count
    // clang-format on
};

constexpr Control ControlOf(Key key) {
    return static_cast<Control>(key);
}

constexpr Control ControlOf(MouseButton button) {
    return static_cast<Control>(static_cast<int>(Control::MouseLeft) + static_cast<int>(button));
}

enum class Device { None, Keyboard, Mouse, Gamepad, Touch };

constexpr Device DeviceOf(Control control) {
    if (control < Control::MouseLeft) return Device::Keyboard;
    return control < Control::PadSouth ? Device::Mouse : Device::Gamepad;
}

/// A key as it is labelled: "A", "F12", "Return", "Keypad Enter", "Left Shift".
void Read(Reader& reader, const Node& node, Key& value);

/// A key, or one of the names in `Control`.
void Read(Reader& reader, const Node& node, Control& value);

}  // namespace Tarnwick
