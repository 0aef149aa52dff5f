/*
 * Turns calls such as key presses, clicks, finger touches and pad movements into SDL input, and
 * steps the game so that it reacts to them. Keyboard, mouse, touch and focus calls queue SDL
 * events, while the pad sets the state of a virtual joystick. Nothing queued takes effect until
 * `Frame` polls the devices and then runs the world. Positions come in counted from the bottom
 * left and are flipped here to SDL's top-left origin, using `screenSize`.
 */
#include "play/play_world.h"

#include <SDL.h>

#include <cstdlib>

#include "app/run_game.h"
#include "engine/input/input.h"
#include "engine/input/input_devices.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/game_event.h"
#include "game/framework/events/game_event_listener.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/stage/seed_data.h"

namespace Tarnwick {
namespace {

// The virtual pad gets one axis and one button for each value of SDL's controller enums, so those
// values serve directly as indices.
constexpr int kAxes = SDL_CONTROLLER_AXIS_MAX;
constexpr int kButtons = SDL_CONTROLLER_BUTTON_MAX;
/// The touch screen that the fingers are on.
constexpr SDL_TouchID kTouchScreen = 1;
/// The finger that taps, which the others leave free.
constexpr int kTapFinger = 10;

// Clamping comes first because a value beyond the range of Sint16 would not survive the cast. -1
// gives -32767, not -32768.
Sint16 ToAxis(float value) {
    return static_cast<Sint16>(std::clamp(value, -1.0f, 1.0f) * SDL_JOYSTICK_AXIS_MAX);
}

void Push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    if (SDL_PushEvent(&event) < 0) throw std::runtime_error(SDL_GetError());
}

}  // namespace

// Defined here so that the header needs no SDL; the destructor must therefore stay in this file,
// where the type is complete.
struct VirtualPad::Handle {
    SDL_Joystick* joystick = nullptr;
};

VirtualPad::VirtualPad() : handle(std::make_unique<Handle>()) {
    index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, kAxes, kButtons, 0);
    if (index < 0 || !(handle->joystick = SDL_JoystickOpen(index)))
        throw std::runtime_error(fmt::format("No virtual gamepad: {}", SDL_GetError()));
    Release();
}

VirtualPad::~VirtualPad() {
    SDL_JoystickDetachVirtual(index);
    SDL_JoystickClose(handle->joystick);
}

void VirtualPad::Button(int button, bool down) {
    SDL_JoystickSetVirtualButton(handle->joystick, button, down ? 1 : 0);
}

void VirtualPad::Axis(int axis, float value) {
    SDL_JoystickSetVirtualAxis(handle->joystick, axis, ToAxis(value));
}

// SDL's vertical axis grows downwards, hence the minus: up at 0.8 is sent as -0.8.
void VirtualPad::Stick(Vec2 position) {
    Axis(SDL_CONTROLLER_AXIS_LEFTX, position.x);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -position.y);
}

// A trigger's whole travel is the axis' whole range.
void VirtualPad::LeftTrigger(float value) {
    // Maps 0 to -1, 0.5 to 0 and 1 to 1.
    Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, value * 2 - 1);
}

void VirtualPad::RightTrigger(float value) {
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, value * 2 - 1);
}

void VirtualPad::South(bool down) {
    Button(SDL_CONTROLLER_BUTTON_A, down);
}

void VirtualPad::East(bool down) {
    Button(SDL_CONTROLLER_BUTTON_B, down);
}

void VirtualPad::West(bool down) {
    Button(SDL_CONTROLLER_BUTTON_X, down);
}

void VirtualPad::North(bool down) {
    Button(SDL_CONTROLLER_BUTTON_Y, down);
}

void VirtualPad::Start(bool down) {
    Button(SDL_CONTROLLER_BUTTON_START, down);
}

// The triggers need their own calls: an axis left at 0 would count as half pulled, since their
// rest is at -1.
void VirtualPad::Release() {
    for (int button = 0; button < kButtons; ++button) Button(button, false);
    Stick({0, 0});
    LeftTrigger(0);
    RightTrigger(0);
}

std::string SelectedName() {
    const EventSystem* events = EventSystem::Current();
    const Object* selected = events ? events->CurrentSelected() : nullptr;
    return selected ? selected->name : "nothing";
}

PlayWorld::PlayWorld(Options chosen) : TestWorld(ShippedContent()), options(std::move(chosen)) {
    // Both seeds are set before the scene opens, so that whatever it draws at random while loading
    // follows from `seed`.
    random.Seed(options.seed);
    GlobalGameVariables::Instance().SeedData->seed = options.seed;
    if (options.drawn) {
        // Must precede `Open`, because SDL picks its video driver when video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // The hidden window never has the focus, and without this the gamepad's events would wait for it.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        Use<Screen>().Open({.size = options.size, .hidden = true});
    } else {
        // No window sets the size here, yet the pointer and finger conversions divide by it or
        // subtract from it.
        screenSize = options.size;
    }
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) throw std::runtime_error(SDL_GetError());
    devices = std::make_unique<InputDevices>(Use<Input>());
    if (options.phone) ActAsPhone();
    if (!OpenScene(options.scene)) throw std::runtime_error("The scene has mistakes; see the log.");
    GameDataHandler::Instance().gameData.tutorialComplete = options.tutorialComplete;

    if (options.launch && options.scene == "game" && !Launch())
        throw std::runtime_error("The round did not begin from the loadout page.");
}

// Each try queues one tap and plays 15 frames, so the default 10 seconds allow about 40 tries. The
// limit counts played time, not real time, and these frames add to `Seconds`.
bool PlayWorld::Launch(float seconds) {
    const GlobalGameVariables& global = GlobalGameVariables::Instance();
    const float until = Seconds() + seconds;
    while (Seconds() < until) {
        if (global.gameHasStarted) return true;
        TapKey(Key::Space);
        Play(0.25f);
    }
    // The last stretch of play may have started the round after the loop's last check.
    return global.gameHasStarted;
}

// The pad and devices go first by hand; left to the members' own destruction, they would outlive
// the event subsystem.
PlayWorld::~PlayWorld() {
    pad.reset();
    devices.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void PlayWorld::Key(Tarnwick::Key key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // The cast is direct, so the values of `Tarnwick::Key` must equal SDL's scancodes.
    event.key.keysym.scancode = static_cast<SDL_Scancode>(key);
    Push(event);
}

void PlayWorld::TapKey(Tarnwick::Key key) {
    Key(key, true);
    Key(key, false);
}

void PlayWorld::Mouse(MouseButton button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = static_cast<Uint8>(SDL_BUTTON_LEFT + static_cast<int>(button));
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    Push(event);
}

void PlayWorld::MoveMouse(Vec2 pixels) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    // The position stays at the centre; only the relative part carries the movement, and fractions
    // of a pixel are dropped.
    event.motion.x = screenSize.x / 2;
    event.motion.y = screenSize.y / 2;
    event.motion.xrel = static_cast<Sint32>(pixels.x);
    event.motion.yrel = static_cast<Sint32>(-pixels.y);
    Push(event);
}

void PlayWorld::PointAt(Vec2 pixel) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<Sint32>(pixel.x);
    event.motion.y = static_cast<Sint32>(static_cast<float>(screenSize.y) - pixel.y);
    Push(event);
}

// Pointing, pressing and releasing each get a frame, so the pointer is over the element before the
// button goes down.
void PlayWorld::Click(std::string_view path) {
    PointAt(CentreOf(path));
    Frame();
    Mouse(MouseButton::Left, true);
    Frame();
    Mouse(MouseButton::Left, false);
    Frame();
}

// The set of fingers decides the event: a new id goes down, a known one moves, and lifting an
// unknown one does nothing. At 1280 by 720, the point (320, 180) is sent as (0.25, 0.75).
void PlayWorld::Finger(int id, Vec2 pixels, bool down) {
    const bool wasDown = fingers.contains(id);
    if (!down && !wasDown) return;
    if (down)
        fingers.insert(id);
    else
        fingers.erase(id);
    // As the window reports them: from 0 to 1 across the picture, from the top left.
    SDL_Event event{};
    event.type = !down ? SDL_FINGERUP : wasDown ? SDL_FINGERMOTION : SDL_FINGERDOWN;
    event.tfinger.touchId = kTouchScreen;
    event.tfinger.fingerId = id;
    event.tfinger.x = pixels.x / static_cast<float>(screenSize.x);
    event.tfinger.y = 1 - pixels.y / static_cast<float>(screenSize.y);
    event.tfinger.pressure = down ? 1 : 0;
    Push(event);
}

void PlayWorld::Focus(bool gained) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    Push(event);
}

Vec2 PlayWorld::CentreOf(std::string_view path) {
    return RectTransform::Of(At(path)).ScreenBounds().Centre();
}

void PlayWorld::Tap(std::string_view path) {
    // Measured once, so the finger lifts where it landed even if the layout shifts in between.
    const Vec2 centre = CentreOf(path);
    Finger(kTapFinger, centre, true);
    Frame();
    Finger(kTapFinger, centre, false);
    Frame();
}

// After `UnplugPad` this makes a new pad, and references to the old one are dangling.
VirtualPad& PlayWorld::Pad() {
    if (!pad) pad = std::make_unique<VirtualPad>();
    return *pad;
}

// Polling comes first so that input queued beforehand counts in this frame. The pilot runs last,
// with `Seconds` already advanced, so what it queues waits for the next frame.
void PlayWorld::Frame() {
    devices->Poll();
    RunFrame(kFrame);
    ++frames;
    if (pilot) pilot(*this);
}

void PlayWorld::Play(float seconds) {
    // Rounds to whole frames: 0.25 seconds is 15, and less than half a frame plays none.
    for (int count = RoundToInt(seconds / kFrame); count > 0; --count) Frame();
}

// A condition that already holds plays no frame. It is asked again at the end, so it should have
// no side effects.
bool PlayWorld::PlayUntil(const std::function<bool()>& condition, float seconds) {
    for (int count = RoundToInt(seconds / kFrame); count > 0 && !condition(); --count) Frame();
    return condition();
}

Bitmap PlayWorld::Screenshot(std::string_view name) {
    if (!options.drawn) throw std::logic_error("Screenshots need a world made with `drawn` set.");
    // This is a full frame: time advances and the pilot is called.
    Frame();
    if (const char* folder = std::getenv("TARNWICK_TEST_PICTURES"))
        Use<Graphics>().SaveScreenshot(fmt::format("{}/{}.png", folder, name));
    return Use<Graphics>().Capture();
}

}  // namespace Tarnwick
