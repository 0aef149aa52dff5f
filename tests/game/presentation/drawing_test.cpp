/*
 * Draws a backdrop, two ships, a themed portrait and the camera's screen effects into a small
 * bitmap, and compares colours at chosen points. A test opens the scene in a theme, draws a plain
 * picture as its baseline, changes one thing, runs game time where the change needs it, and draws
 * again. Points are fractions of the picture, with y counted from the bottom. Most checks compare
 * two pictures or two distances between colours, so they don't depend on exact pixel values.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "game/framework/records/themes.h"
#include "game/framework/variables.h"
#include "game/presentation/effects/flash.h"
#include "game/presentation/effects/screen_effects.h"
#include "support/drawn_world.h"

namespace Tarnwick {
namespace {

// The backdrop as a round shows it, a ship of each side in front, and the screen effects on the camera.
const char* const kScene = R"(
- name: Main Camera
  tag: MainCamera
  position: [0, 0, -20]
  components:
    Camera: {}
    PostVolume: {profile: ScreenEffects}
    PostProcessing_LowLife: {}
    DepthOfFieldToggle: {}
- template: background/backdrop
  overrides:
    Backdrop Camera: {components: {SetBackgroundTexture: {targetBackgroundImage: /Main Camera}}}
- name: Player
  position: [-6, -3, 0]
  scale: 2.5
  components:
    ColorSettings: {materialObject: PlayerShipMaterial}
    Flash: {flashTime: FlashTime}
  children: [{name: Model, components: {MeshRenderer: {mesh: models/ship_standard.obj}}}]
- name: Enemy
  position: [6, -3, 0]
  scale: 2.5
  components: {ColorSettings: {materialObject: EnemyShipMaterial}}
  children: [{name: Model, components: {MeshRenderer: {mesh: models/enemy_small_fry.obj}}}]
- name: Canvas
  components: {Canvas: {}}
  children:
    - name: Portrait
      components:
        RectTransform: {anchorMin: [0.25, 1], anchorMax: [0.25, 1], pivot: [0, 1], anchoredPosition: [0, -20],
                        sizeDelta: [240, 240]}
        Image: {sprite: art/pilots/olly.svg, material: ThemedGradientMap}
        GradientMap_SetImage: {themeNum: CurrentThemeNum}
)";

// Opening the scene is left to each test, through Open, because the theme has to be chosen first.
// Over finds nothing until that has been done.
class BackdropDrawing : public testing::Test {
protected:
    /// Opens the scene in the theme of that number.
    void Open(int theme) {
        // With the random choice off, the scene keeps the number given here. Both variables are
        // set before the scene opens, since the theme is picked from them when it starts.
        world.GetAsset<BoolVariable>("RandomTheme").value = false;
        world.GetAsset<IntVariable>("CurrentThemeNum").value = theme;
        world.OpenScene("test");
        world.RunFrames(3);
    }

    Color Over(const Bitmap& picture, std::string_view path) {
        // The object's place is looked up at the time of the call, not when the picture was drawn,
        // so neither the object nor the camera may move between the two.
        return ColorAt(picture, world.Get<Camera>("Main Camera").WorldToViewport(world.At(path).Position()),
                       3);
    }

    DrawnWorld world{ShippedContent({{"scenes/test.yaml", kScene}}), {640, 360}};
};

float Apart(Color a, Color b) {
    // Alpha is left out. A difference of 0.1 in one channel alone gives 0.1, and the same
    // difference in all three gives about 0.17.
    return glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b));
}

TEST_F(BackdropDrawing, AHitFlashesTheShipThatWasHit) {
    Open(0);
    const Bitmap calm = world.Draw();
    world.Get<Flash>("Player").StartFlash();
    const Bitmap flashed = world.Draw();
    EXPECT_GT(Brightness(Over(flashed, "Player")), Brightness(Over(calm, "Player")) + 0.15f);
    // The enemy has no part in the flash, so its colour must match exactly; a flash written to
    // something that both ships share would show up here.
    EXPECT_EQ(Over(flashed, "Enemy"), Over(calm, "Enemy"));
    // Has to outlast the flash, so that the last picture shows the ship at rest again.
    world.RunSeconds(0.5f);
    EXPECT_EQ(Over(world.Draw(), "Player"), Over(calm, "Player"));
}

TEST_F(BackdropDrawing, EachThemePaintsItsOwnSkyAndTheAsteroidsTakeItsColours) {
    // Open sky, clear of asteroids and the planet, near the top and the bottom.
    const Vec2 high{0.6f, 0.97f}, low{0.3f, 0.08f};
    // Colours of the themes drawn so far. Comparing each new theme with those before it covers
    // every pair once.
    std::vector<Color> skies, portraits;
    for (int theme = 0; theme < 8; ++theme) {
        Open(theme);
        const ThemeObject& look = *world.GetAsset<ThemeData>("Themes").currentTheme;
        SCOPED_TRACE(look.themeName);
        const Bitmap picture = world.Draw();
        const Color top = look.backgroundMaterial->GetColor("_TopColor");
        const Color bottom = look.backgroundMaterial->GetColor("_BottomColor");
        // Asks only which end of the gradient is nearer, because the sampled points lie a little
        // inside the picture's edges and show a blend of the two colours.
        EXPECT_LT(Apart(ColorAt(picture, high, 2), top), Apart(ColorAt(picture, high, 2), bottom));
        EXPECT_LT(Apart(ColorAt(picture, low, 2), bottom), Apart(ColorAt(picture, low, 2), top));
        for (const Color other : skies) EXPECT_GT(Apart(ColorAt(picture, high, 2), other), 0.03f);
        skies.push_back(ColorAt(picture, high, 2));

        // A picture of the interface takes the theme's row of the gradient map.
        const Color portrait = ColorAt(picture, {0.3125f, 0.87f}, 2);
        for (const Color other : portraits) EXPECT_GT(Apart(portrait, other), 0.03f);
        portraits.push_back(portrait);

        // The captured backdrop, laid over the picture's corner, matches the sky that it was taken from.
        Texture* captured = world.GetAsset<TextureSO>("BackgroundTexture").image;
        ASSERT_NE(captured, nullptr);
        // The capture covers 64 by 36 of the 640 by 360 pixels, a tenth each way from the bottom
        // left corner. A point of the sky is therefore found again at a tenth of its coordinates:
        // high, at 0.6 and 0.97, becomes 0.06 and 0.097.
        Use<Graphics>().overlay.AddRect({0, 0}, {64, 36}, kWhite, captured);
        const Bitmap withCapture = world.Draw();
        EXPECT_LT(Apart(ColorAt(withCapture, {0.06f, 0.097f}), ColorAt(picture, high, 2)), 0.08f);
        EXPECT_LT(Apart(ColorAt(withCapture, {0.03f, 0.008f}), ColorAt(picture, low, 2)), 0.08f);
    }
}

TEST_F(BackdropDrawing, LowEnergyDarkensTheCornersAndTheMenuBlursTheStage) {
    Open(1);
    // Serves as the baseline for the rest of the test, including the blur, so the darkening has to
    // be gone again before the focus is tried.
    const Bitmap plain = world.Draw();
    world.Get<PostProcessing_LowLife>("Main Camera").TurnOn();
    world.RunSeconds(1);
    const Bitmap critical = world.Draw();
    for (const Vec2 corner : {Vec2{0.02f, 0.03f}, Vec2{0.98f, 0.97f}, Vec2{0.02f, 0.97f}})
        EXPECT_LT(Brightness(ColorAt(critical, corner, 2)), Brightness(ColorAt(plain, corner, 2)) * 0.6f);
    // The darkening belongs to the corners; the middle, where play goes on, must look the same.
    EXPECT_LT(Apart(ColorAt(critical, {0.5f, 0.5f}, 2), ColorAt(plain, {0.5f, 0.5f}, 2)), 0.02f);

    world.Get<PostProcessing_LowLife>("Main Camera").TurnOff();
    world.RunSeconds(1);
    EXPECT_LT(Apart(ColorAt(world.Draw(), {0.02f, 0.03f}, 2), ColorAt(plain, {0.02f, 0.03f}, 2)), 0.02f);

    // The sharpest step between neighbouring pixels of a row through both ships.
    const auto sharpest = [](const Bitmap& picture) {
        // Green alone stands for the brightness. The loop starts at 1 because each pixel is
        // compared with the one to its left.
        int step = 0;
        for (int x = 1; x < picture.size.x; ++x)
            step = std::max(step, std::abs(picture.At(x, 100).g - picture.At(x - 1, 100).g));
        return step;
    };
    auto& focus = world.Get<DepthOfFieldToggle>("Main Camera");
    focus.TurnOn();
    EXPECT_LT(sharpest(world.Draw()), sharpest(plain) / 2);
    focus.StartSetDepth();
    // Once the focus ramp has run its full time the stage is sharp again, although the effect is
    // still switched on.
    world.RunSeconds(focus.zoomTime + 0.1f);
    // Multiplies before it divides, as these are whole numbers: a step of 101 gives 75, while 3 /
    // 4 taken first would give 0.
    EXPECT_GT(sharpest(world.Draw()), sharpest(plain) * 3 / 4);
}

}  // namespace
}  // namespace Tarnwick
