#pragma once

#include <memory>

union SDL_Event;

namespace Tarnwick {

class Input;

/// Connects the machine's keyboard, mouse, touch screen and gamepads to `Input`.
class InputDevices {
public:
    explicit InputDevices(Input& target);
    ~InputDevices();

    /// Passes on all that has happened since the last call, and locks or frees the pointer as the game
    /// asks. False once the window has been closed.
    bool Poll();

private:
    struct Gamepads;

    void Handle(const SDL_Event& event);

    Input& input;
    std::unique_ptr<Gamepads> gamepads;
    bool pointerLocked = false;
};

}  // namespace Tarnwick
