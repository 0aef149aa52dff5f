/*
 * Opens a phone scene, draws it untouched, then holds a finger on the thrust button and draws it
 * again. The first picture shows whether the pause button stands out from the sky, and the two
 * together whether a held button darkens. The input state is read as well, so the touch must reach
 * the game and not just the picture.
 */
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/game_platforms.h"
#include "support/drawn_world.h"

namespace Tarnwick {

TEST(PlatformPictures, APhoneShowsItsTouchControlsOverPlay) {
    DrawnWorld world(ShippedContent({{"scenes/phone.yaml", R"(
- {name: Platform, template: platform/platform}
- name: Main Camera
  tag: MainCamera
  position: [0, 0, -20]
  components: {Camera: {}}
- template: background/backdrop
  overrides:
    Backdrop Camera: {components: {SetBackgroundTexture: {targetBackgroundImage: /Main Camera}}}
)"}}),
                     {1280, 720});
    // Set before the scene opens, so that its components find Android when they start.
    GamePlatforms::Instance().currentPlatform = platforms::Android;
    ASSERT_TRUE(world.OpenScene("phone"));
    world.At("Platform/Phone/Touch Controls").SetActive(true);
    world.RunFrames(2);
    const Bitmap idle = world.Draw();

    // The thrust button, right of the bottom, against the sky above it.
    const RectTransform& thrust = world.Get<RectTransform>("Platform/Phone/Touch Controls/Thrust");
    // Touches are fed in screen units, so the button's centre is converted from its own rectangle
    // first.
    const Vec2 centre = thrust.ToScreen(thrust.GetRect().Centre());
    Use<Input>().mouseIsFinger = true;
    Use<Input>().FeedTouch(1, centre, true);
    world.RunFrames(2);
    const Bitmap held = world.Draw();
    EXPECT_TRUE(Use<Input>().Player(0).Held("Thrust"));

    // The pause button stands out from the night sky beside it, and a held button darkens.
    const RectTransform& pause = world.Get<RectTransform>("Platform/Phone/Touch Controls/Pause");
    // Dividing by the screen size gives the fractions that ColorAt takes: on a screen 1280 wide, x
    // 640 becomes 0.5.
    const Vec2 pauseAt = pause.ToScreen(pause.GetRect().Centre()) / Vec2(world.screenSize);
    // The comparison point lies 0.15 of the width to the left, which is 192 pixels here, at the
    // same height.
    EXPECT_GT(Brightness(ColorAt(idle, pauseAt, 30)),
              Brightness(ColorAt(idle, pauseAt - Vec2{0.15f, 0}, 30)) + 0.1f);
    const Vec2 thrustAt = centre / Vec2(world.screenSize);
    // Both samples are taken at the same point, so the difference comes from the press and not
    // from the button's place.
    EXPECT_LT(Brightness(ColorAt(held, thrustAt, 50)), Brightness(ColorAt(idle, thrustAt, 50)) - 0.03f);
}

}  // namespace Tarnwick
