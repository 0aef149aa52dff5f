/*
 * Turns SDL events into calls on an `Input`, with positions in pixels and y pointing up. `Poll`
 * runs once a frame: it matches the pointer lock to what the input asks, ends finished rumbles,
 * then drains the event queue through `Handle`. The open gamepads and the state of the two motors
 * live in `Gamepads`. Rumble runs the other way, from the input to the gamepads, through a
 * callback that the constructor sets and the destructor clears.
 */
#include "engine/input/input_devices.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace Tarnwick {
namespace {

// A button that is not in this table is ignored by `Handle`.
constexpr std::pair<SDL_GameControllerButton, Control> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Control::PadSouth},
    {SDL_CONTROLLER_BUTTON_B, Control::PadEast},
    {SDL_CONTROLLER_BUTTON_X, Control::PadWest},
    {SDL_CONTROLLER_BUTTON_Y, Control::PadNorth},
    {SDL_CONTROLLER_BUTTON_BACK, Control::PadBack},
    {SDL_CONTROLLER_BUTTON_START, Control::PadStart},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Control::PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Control::PadRightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Control::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Control::PadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Control::PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Control::PadUp},
};

/// The mouse is reported in the window's units, which on a dense display are larger than pixels.
Vec2 MouseToPixels(Uint32 windowId, int x, int y) {
    // The screen size stands in when SDL finds no window for the id, so the scale is then 1.
    IVec2 size = TheWorld().screenSize;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &size.x, &size.y);
    // SDL counts y from the top, so it is turned over here. In a window of 800 by 600 units on a
    // screen of 1600 by 1200 pixels, (200, 150) becomes (200, 450) and then (400, 900). The lower
    // bound of 1 avoids a division by zero.
    return Vec2(x, size.y - y) / Vec2(glm::max(size, 1)) * Vec2(TheWorld().screenSize);
}

}  // namespace

struct InputDevices::Gamepads {
    struct Gamepad {
        std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> handle;
        // Kept between events, because SDL reports one axis at a time and the input is fed both
        // together.
        Vec2 stick{0};
    };

    // A level of 0 means idle. `until` is a time in the milliseconds of `SDL_GetTicks64`.
    struct Motor {
        Uint16 level = 0;
        Uint64 until = 0;
    };

    // Takes a device index, as the "added" event gives, but files the gamepad under its instance
    // id, which the later events carry. If the id is already there, the temporary `Gamepad` closes
    // the extra handle again.
    void Open(int deviceIndex) {
        if (SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex)) {
            open.try_emplace(SDL_JoystickGetDeviceInstanceID(deviceIndex),
                             Gamepad{{handle, SDL_GameControllerClose}});
        }
    }

    // A new call replaces what the motor was doing. Level 0.5 for 0.25 seconds becomes 32767 for
    // 250 ms. The level must lie in 0 to 1 to fit the 16 bits, which `InputPlayer::Rumble` sees
    // to.
    void Rumble(int motor, float level, float seconds) {
        if (motor != 0 && motor != 1) return;
        motors[motor] = {static_cast<Uint16>(level * 0xffff),
                         SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000)};
        DriveMotors();
    }

    /// Each motor has its own duration, but a gamepad takes one for both.
    void StopFinishedMotors() {
        for (Motor& motor : motors) {
            if (motor.level == 0 || SDL_GetTicks64() < motor.until) continue;
            motor.level = 0;
            // Sent again so that the other motor runs on alone. If the motors end at 1000 and 3000
            // ms, the call at 1000 sends level 0 for the first and 2000 ms for the second.
            DriveMotors();
        }
    }

    void DriveMotors() {
        const Uint64 now = SDL_GetTicks64();
        // Including `now` in the maximum keeps the unsigned subtraction from wrapping when both
        // times have passed.
        const auto left = static_cast<Uint32>(std::max({motors[0].until, motors[1].until, now}) - now);
        for (const auto& [id, gamepad] : open)
            SDL_GameControllerRumble(gamepad.handle.get(), motors[0].level, motors[1].level, left);
    }

    std::map<SDL_JoystickID, Gamepad> open;
    std::array<Motor, 2> motors;
};

InputDevices::InputDevices(Input& target) : input(target), gamepads(std::make_unique<Gamepads>()) {
    // Otherwise SDL would also report a touch as a mouse event, and it would be fed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Buttons then go by their position and not by the letter printed on them, which is what
    // `PadSouth` and the like rely on.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning("Gamepads will not work: {}", SDL_GetError());
    // The callback holds a bare pointer to `gamepads`, so it must be cleared before they go.
    input.rumble = std::bind_front(&Gamepads::Rumble, gamepads.get());
}

// The order matters: first the callback that points at the gamepads, then their handles, and the
// SDL subsystem last, since the handles must be closed while it still runs.
InputDevices::~InputDevices() {
    input.rumble = nullptr;
    gamepads.reset();
    if (pointerLocked) SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool InputDevices::Poll() {
    // SDL is called just when the wish changes, not in each frame.
    if (pointerLocked != input.IsPointerLocked()) {
        pointerLocked = !pointerLocked;
        SDL_SetRelativeMouseMode(pointerLocked ? SDL_TRUE : SDL_FALSE);
    }
    gamepads->StopFinishedMotors();

    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The loop goes on after a quit, so events queued behind it are still handled.
        if (event.type == SDL_QUIT) open = false;
        Handle(event);
    }
    return open;
}

void InputDevices::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Key repeats are dropped, so a held key is fed as one press. The cast needs `Key` to
            // use the numbers of SDL's scancodes, which name places on the keyboard and not
            // letters.
            if (!event.key.repeat)
                input.Feed(static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            input.FeedText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            input.FeedMouseMove(MouseToPixels(event.motion.windowID, event.motion.x, event.motion.y),
                                Vec2(event.motion.xrel, -event.motion.yrel));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL numbers left, middle and right 1 to 3, which become 0 to 2. Further buttons are
            // ignored.
            if (event.button.button <= SDL_BUTTON_RIGHT) {
                input.Feed(static_cast<MouseButton>(event.button.button - SDL_BUTTON_LEFT),
                           event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL:
            input.FeedWheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A laptop's touch pad reports fingers too, but they are not on the picture. Without video SDL
            // knows no touch device, and asking it about one would fail.
            if (SDL_WasInit(SDL_INIT_VIDEO) != 0 &&
                SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT)
                break;
            // Finger positions run from 0 to 1 with y downwards: 0.25 on a screen 1000 pixels high
            // becomes 750.
            input.FeedTouch(static_cast<int>(event.tfinger.fingerId),
                            Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(TheWorld().screenSize),
                            event.type != SDL_FINGERUP);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.FeedFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.FeedFocus(false);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            gamepads->Open(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Erasing also closes the handle. The input hears of the removal just for gamepads
            // that had been opened.
            if (gamepads->open.erase(event.cdevice.which)) input.FeedPadRemoved(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            for (const auto& [button, control] : kButtons) {
                // The state is 1 or 0, so a button feeds the same kind of value as a trigger does.
                if (button == event.cbutton.button)
                    input.FeedPad(control, event.cbutton.state, event.cbutton.which);
            }
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const auto gamepad = gamepads->open.find(event.caxis.which);
            if (gamepad == gamepads->open.end()) break;
            auto& [id, pad] = *gamepad;
            const float value = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
            const int axis = event.caxis.axis;
            if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) input.FeedPad(Control::PadLeftTrigger, value, id);
            if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) input.FeedPad(Control::PadRightTrigger, value, id);
            if (axis == SDL_CONTROLLER_AXIS_LEFTX) pad.stick.x = value;
            // SDL's stick y grows downwards, while up is positive here.
            if (axis == SDL_CONTROLLER_AXIS_LEFTY) pad.stick.y = -value;
            input.FeedPadStick(pad.stick, id);
            break;
        }
        default:
            break;
    }
}

}  // namespace Tarnwick
