#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/input/controls.h"
#include "engine/render/texture.h"
#include "support/test_world.h"

namespace Tarnwick {

class InputDevices;

/// A gamepad that the machine believes is plugged in. What is set on it reaches the game as the window's
/// gamepad events do, from the next frame.
class VirtualPad {
public:
    VirtualPad();
    ~VirtualPad();

    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    /// The left stick, from -1 to 1 on each axis; up is positive.
    void Stick(Vec2 position);

    /// The triggers, from 0 (released) to 1.
    void LeftTrigger(float value);
    void RightTrigger(float value);

    /// The face buttons by their place: south, east, west, north.
    void South(bool down);
    void East(bool down);
    void West(bool down);
    void North(bool down);
    void Start(bool down);

    /// Lets go of everything.
    void Release();

private:
    void Button(int button, bool down);
    void Axis(int axis, float value);

    int index = -1;
    struct Handle;
    std::unique_ptr<Handle> handle;
};

/// The name of the control that the interface has selected, or "nothing".
std::string SelectedName();

/// The game as shipped, without a window or a sound device, played through the events that the window
/// would deliver: keys, mouse and gamepads go through the same device layer as in the running game.
///
///     PlayWorld game({.seed = 7});
///     game.Pad().RightTrigger(1);  // thrust
///     game.Play(2);
///     EXPECT_TRUE(game.log.problems.empty());
///
/// Use `Frame` and `Play` to step it, not `RunFrames`, which would pass the devices by.
class PlayWorld : public TestWorld {
public:
    struct Options {
        std::string scene = "game";
        int seed = 1;        ///< Of the round, and of the world's generator.
        bool drawn = false;  ///< Opens a window that needs no display, so that `Screenshot` works.
        /// The save says that the first-play tutorial is done; until it is, hits do the ship no harm.
        bool tutorialComplete = true;
        IVec2 size{1280, 720};
        /// Launches from the loadout page, as Space there does, and plays until the round has begun.
        bool launch = true;
        /// As `--platform android`: the phone's touch controls and texts, with the mouse as a finger.
        bool phone = false;
    };

    explicit PlayWorld(Options options);
    ~PlayWorld();

    // The keyboard and mouse

    void Key(Tarnwick::Key key, bool down);
    void TapKey(Tarnwick::Key key);
    void Mouse(MouseButton button, bool down);

    /// Moves the mouse by this many pixels; right and up are positive.
    void MoveMouse(Vec2 pixels);

    /// Moves the pointer to this pixel of the picture, counted from the bottom left.
    void PointAt(Vec2 pixel);

    /// Moves the pointer onto the middle of this interface element, as laid out in the last frame, and
    /// clicks.
    void Click(std::string_view path);

    // The touch screen

    /// Puts a finger down at this point of the picture, in pixels from the bottom left, moves it there if it
    /// is down already, or lifts it. Several fingers can be down at once, each with its own `id`.
    void Finger(int id, Vec2 pixels, bool down);

    /// Taps the middle of this interface element, as laid out in the last frame, with a finger of its own.
    void Tap(std::string_view path);

    /// The middle of an interface element on the screen, in pixels from the bottom left, as laid out in the
    /// last frame.
    Vec2 CentreOf(std::string_view path);

    /// The window gains or loses the focus.
    void Focus(bool gained);

    /// The gamepad, plugged in on first use.
    VirtualPad& Pad();
    /// Pulls the gamepad out.
    void UnplugPad() { pad.reset(); }

    /// Taps the launch key on the loadout page until the round begins; false if it has not in `seconds`.
    bool Launch(float seconds = 10);

    // Time

    /// Called after every frame, with the world, to act on what it shows.
    std::function<void(PlayWorld&)> pilot;

    /// Polls the devices and runs one frame of 1/60 second.
    void Frame();
    void Play(float seconds);

    /// Plays until the condition holds; false if it still does not after `seconds`.
    bool PlayUntil(const std::function<bool()>& condition, float seconds);

    /// Seconds of play so far.
    float Seconds() const { return static_cast<float>(frames) * kFrame; }

    // What came out

    /// Draws the next frame. Saved as `name`.png where TARNWICK_TEST_PICTURES points, if it does.
    Bitmap Screenshot(std::string_view name);

private:
    Options options;
    std::unique_ptr<InputDevices> devices;
    std::unique_ptr<VirtualPad> pad;
    std::set<int> fingers;
    std::int64_t frames = 0;
};

}  // namespace Tarnwick
