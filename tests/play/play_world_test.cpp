/*
 * Checks that keys, mouse and a virtual pad, fed in as device input, come out as the player's
 * named actions, frame by frame.
 */
#include "play/play_world.h"

#include "engine/input/input.h"

namespace Tarnwick {
namespace {

TEST(PlayWorld, DevicesReachThePlayersActionsThroughTheWindowsEvents) {
    PlayWorld game({.scene = "intro"});
    InputPlayer& player = Use<Input>().Player();

    game.Key(Key::Space, true);
    game.Mouse(MouseButton::Left, true);
    game.Frame();
    EXPECT_TRUE(player.Held("Thrust"));
    EXPECT_TRUE(player.Pressed("Fire"));
    game.Key(Key::Space, false);
    game.Mouse(MouseButton::Left, false);
    // Down and up arrive within one frame, and the press must still be noticed.
    game.TapKey(Key::K);
    game.Frame();
    EXPECT_FALSE(player.Held("Thrust"));
    EXPECT_FALSE(player.Held("Fire"));
    EXPECT_TRUE(player.Pressed("Ability"));

    VirtualPad& pad = game.Pad();
    // Plugging in a pad at rest must not thrust, though its trigger axis then sits at one end of
    // its range.
    game.Frame();
    EXPECT_FALSE(player.Held("Thrust")) << "a released trigger";
    pad.Stick({-0.6f, 0.8f});
    pad.RightTrigger(1);
    pad.West(true);
    game.Frame();
    EXPECT_NEAR(player.Axis("Move Horizontal"), -0.6f, 0.05f);
    EXPECT_NEAR(player.Axis("Move Vertical"), 0.8f, 0.05f);
    EXPECT_TRUE(player.Held("Thrust"));
    EXPECT_TRUE(player.Pressed("Fire"));
    EXPECT_EQ(player.LastDevice(), Device::Gamepad);

    pad.Release();
    game.Frame();
    EXPECT_EQ(player.Axis("Move Horizontal"), 0);
    EXPECT_FALSE(player.Held("Thrust"));
    EXPECT_FALSE(player.Held("Fire"));
    // Five `Frame` calls were made above; the intro scene skips the launch, which would have added
    // more.
    EXPECT_NEAR(game.Seconds(), 5 * TestWorld::kFrame, 1e-5);
}

}  // namespace
}  // namespace Tarnwick
