/*
 * Drives the input service with fed keys, mouse moves, virtual actions and a virtual SDL gamepad,
 * and reads the result as a player's actions and axes. What is fed takes effect when the world
 * runs a frame, so each check follows at least one frame.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include "engine/input/input_devices.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

struct InputTest : testing::Test {
    TestWorld world{ShippedContent()};
    Input& input = Use<Input>();
    InputPlayer& player = input.Player();
};

// Press and release both arrive before the first frame. The actions must still read as pressed and
// held for that one frame and be over in the next.
TEST_F(InputTest, ATapShorterThanAFrameCountsOnce) {
    input.Feed(Key::J, true);
    input.Feed(Key::J, false);
    player.SetVirtual("Ability", 1);
    player.SetVirtual("Ability", 0);
    for (const bool expected : {true, false}) {
        world.RunFrames();
        for (const char* action : {"Fire", "Ability"}) {
            EXPECT_EQ(player.Pressed(action), expected) << action;
            EXPECT_EQ(player.Held(action), expected) << action;
        }
        // The keyboard belongs to the first player, so the second must not see the tap.
        EXPECT_FALSE(input.Player(1).Held("Fire"));
    }
}

TEST_F(InputTest, TheMouseSteersOnlyWhileLockedAndLosingFocusLetsGo) {
    for (const bool locked : {false, true}) {
        // The same move is fed in both passes, so the lock alone makes the difference between 0
        // and 1 on the axis.
        input.SetPointerLocked(locked);
        input.FeedMouseMove({}, {0, 500});
        input.Feed(Key::Space, true);
        world.RunFrames(2);
        EXPECT_NEAR(player.Axis("Move Vertical"), locked ? 1 : 0, 0.001);
        EXPECT_TRUE(player.Held("Thrust"));
    }
    // Space was not released. Losing focus must let go of it, and must also unlock the pointer and
    // centre the axis.
    input.FeedFocus(false);
    world.RunFrames();
    EXPECT_FALSE(player.Held("Thrust"));
    EXPECT_FALSE(input.IsPointerLocked());
    EXPECT_EQ(player.Axis("Move Vertical"), 0);
}

TEST_F(InputTest, AGamepadComesIsReadAndGoes) {
    InputDevices devices(input);
    // Polling comes first, so that what the pad reports reaches the input before the frame that
    // reads it.
    const auto frame = [&] {
        devices.Poll();
        world.RunFrames();
    };
    int notices = 0;
    input.gamepadDisconnected.Add(&player, [&] { ++notices; });

    // Six axes, fifteen buttons and no hats.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_TRUE(pad) << SDL_GetError();
    frame();
    // About 12 percent of full travel (4000 of 32767), which must count as rest.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -4000);
    frame();
    EXPECT_EQ(player.Axis("Move Vertical"), 0);

    // SDL counts up on a stick as negative, so full negative travel must give +1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32767);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, 1);
    frame();
    EXPECT_NEAR(player.Axis("Move Vertical"), 1, 0.01);
    EXPECT_TRUE(player.Pressed("Fire"));

    // The button is still down when the pad goes, so the loss itself has to release Fire.
    SDL_JoystickDetachVirtual(index);
    SDL_JoystickClose(pad);
    frame();
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(player.Held("Fire"));
}

}  // namespace
}  // namespace Tarnwick
