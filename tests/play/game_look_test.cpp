#include "play/autopilot.h"
#include "support/drawn_world.h"

namespace Tarnwick {
namespace {

// Set TARNWICK_TEST_PICTURES to keep the pictures.
TEST(GameLook, ARoundInPlayShowsTheSkyTheStageAndTheShip) {
    PlayWorld game({.seed = 2, .drawn = true, .size = {960, 540}});
    Autopilot autopilot(game);
    game.Play(8);
    const Bitmap picture = game.Screenshot("game_in_play");

    // The ship sits near the middle, bright against the sky.
    float brightest = 0;
    for (const Vec2 point :
         {Vec2{0.5f, 0.5f}, Vec2{0.48f, 0.5f}, Vec2{0.52f, 0.5f}, Vec2{0.5f, 0.47f}, Vec2{0.5f, 0.53f}}) {
        brightest = std::max(brightest, Brightness(ColorAt(picture, point, 2)));
    }
    const Color sky = ColorAt(picture, {0.1f, 0.7f}, 4);  // below the energy bar
    EXPECT_GT(brightest, Brightness(sky) + 0.1f);

    // The sky is a gradient, not one flat colour.
    float least = 1, most = 0;
    for (float y = 0.05f; y < 1; y += 0.1f) {
        const float brightness = Brightness(ColorAt(picture, {0.05f, y}, 3));
        least = std::min(least, brightness);
        most = std::max(most, brightness);
    }
    EXPECT_GT(most - least, 0.03f);
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

}  // namespace
}  // namespace Tarnwick
