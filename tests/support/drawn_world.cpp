/*
 * Draws a test world into a hidden window and reads its frames back as bitmaps. Draw runs a frame
 * before it captures, and ColorAt and Brightness then reduce a picture to values a test can
 * compare.
 */
#include "support/drawn_world.h"

#include <cstdlib>

#include "engine/platform/screen.h"
#include "engine/render/graphics.h"

namespace Tarnwick {

DrawnWorld::DrawnWorld(const ContentSource& source, IVec2 size) : TestWorld(source) {
    // SDL reads this when its video starts, so it has to be set before the window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Use<Screen>().Open({.size = size, .hidden = true});
}

Bitmap DrawnWorld::Draw() {
    RunFrames();
    if (const char* folder = std::getenv("TARNWICK_TEST_PICTURES")) {
        const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
        Use<Graphics>().SaveScreenshot(fmt::format("{}/{}_{}.png", folder, test, ++picturesDrawn));
    }
    return Use<Graphics>().Capture();
}

Color ColorAt(const Bitmap& picture, Vec2 point, int radius) {
    const IVec2 centre = point * Vec2(picture.size);
    Vec4 sum{0};
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            const IVec2 at = glm::clamp(centre + IVec2{x, y}, IVec2{0}, picture.size - 1);
            const Rgba pixel = picture.At(at.x, at.y);
            // The fourth component gathers 255 per pixel, so dividing by it both averages and
            // scales to 0..1: at radius 1, nine pixels divide by 2295.
            sum += Vec4{pixel.r, pixel.g, pixel.b, 255};
        }
    }
    return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 1};
}

float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

}  // namespace Tarnwick
