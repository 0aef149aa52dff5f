/*
 * Draws the developer console and both log views together and judges from the pixels whether they
 * can be read. One picture is taken before the console opens and one after text has been typed and
 * logged. The tests compare brightness between the two and count text-coloured pixels inside fixed
 * areas of a 1280 by 720 picture.
 */
#include "engine/input/input.h"
#include "game/devtools/console/dev_tools.h"
#include "game/devtools/logs/debug_log_custom.h"
#include "game/framework/developer_mode.h"
#include "support/drawn_world.h"

namespace Tarnwick {
namespace {

constexpr auto kScene = R"(
- name: Main Camera
  tag: MainCamera
  position: [0, 0, -20]
  components: {Camera: {backgroundColor: "#1c2c66"}}
- template: devtools/console
- template: devtools/on_screen_log
- template: devtools/debug_log_stack
)";

TEST(DeveloperPictures, TheConsoleAndTheLogViewsAreReadable) {
    DrawnWorld world(ShippedContent({{"scenes/tools.yaml", kScene}}), {1280, 720});
    Use<DeveloperMode>().on = true;
    world.OpenScene("tools");
    world.RunFrames();

    Input& input = Use<Input>();
    // All the keys go down in one frame and come up in the next, so a chord such as Shift and
    // Return is seen as held together.
    const auto press = [&](std::initializer_list<Key> keys, std::string text) {
        for (Key key : keys) input.Feed(key, true);
        input.FeedText(text);
        world.RunFrames();
        for (Key key : keys) input.Feed(key, false);
        world.RunFrames();
    };
    // Taken before the console opens, this picture is the reference for the darkening that its
    // panel causes.
    const Bitmap closed = world.Draw();
    press({Key::LeftShift, Key::Return}, "");
    // The characters go in one at a time as text. The key is A each time, since the text and not
    // the key says which letter was typed.
    for (const char typed : std::string("surf")) press({Key::A}, std::string(1, typed));
    Log::Warning("The wave spawner has no enemies left to send.");
    DebugLogCustom& stack = *DebugLogCustom::Instance();
    stack.Log("Player spawned");
    stack.Log("Wave 3 incoming");
    stack.Log("Stardust collected");
    const Bitmap open = world.Draw();

    // The console's panel at the bottom left, with its line of text in light green.
    const Vec2 panel{0.1f, 0.08f};
    EXPECT_LT(Brightness(ColorAt(open, panel, 3)), Brightness(ColorAt(closed, panel, 3)));
    int green = 0;
    // Row 0 is the bottom of the picture, so these rows lie just above the lower edge.
    for (int y = 20; y < 80; ++y) {
        for (int x = 30; x < 300; ++x) {
            const Rgba pixel = open.At(x, y);
            // The limit on red leaves out white and pale grey pixels, whose green is high as well.
            if (pixel.g > 180 && pixel.r < 180) ++green;
        }
    }
    EXPECT_GT(green, 100);
    // The log's column down the right is darker than the sky, and holds light text.
    int light = 0;
    // Pixel positions are divided by the picture's size because `ColorAt` takes fractions of it.
    // The comparison adds 1 for each bright pixel and 0 for the others.
    for (int y = 100; y < 700; ++y) {
        for (int x = 900; x < 1260; ++x)
            light += Brightness(ColorAt(open, {x / 1280.0f, y / 720.0f}, 0)) > 0.7f;
    }
    EXPECT_GT(light, 200);
}

}  // namespace
}  // namespace Tarnwick
