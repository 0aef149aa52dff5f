/*
 * Draws one small stage of ships, a rock and a trail, and checks what the camera, the materials,
 * the effects and the overlay do to the pixels. A test changes a component or an asset, calls
 * Draw, and samples the bitmap it gets back, mostly against a picture drawn before the change. The
 * order matters: a picture or a count of draw calls belongs to the state at the time of its Draw.
 * The tests that need no pixels use a TestWorld and open no window.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_volume.h"
#include "engine/render/trail_renderer.h"
#include "support/drawn_world.h"

namespace Tarnwick {
namespace {

// Ship and Twin share both mesh and material, which the flash test relies on: a change to one must
// leave the other alone, and the number of draw calls tells whether they are drawn together.
ContentSource Stage() {
    return ShippedContent({{"assets/test.yaml", R"(
Material:
  TestHull:
    shader: shaders/faceted.glsl
    properties: {_BaseColor: "#4060a0", _FresnelColor: "#b0f0ff", _FlashBool: 0}
PostProfile:
  TestEffects: {vignette: {}, chromaticAberration: {}, depthOfField: {}}
)"},
                           {"scenes/test.yaml", R"(
- name: Camera
  position: [0, 0, -5]
  components:
    Camera: {backgroundColor: "#303050"}
    PostVolume: {profile: TestEffects}
- name: Ship
  components:
    MeshRenderer: {mesh: models/ship_standard.obj, material: TestHull}
- name: Twin
  position: [2.5, 0, 0]
  components:
    MeshRenderer: {mesh: models/ship_standard.obj, material: TestHull}
- name: Rock
  position: [-3, 1, 0]
  components:
    MeshRenderer: {mesh: models/asteroid_1.obj, material: TestHull}
- name: Shot
  position: [-3, -2, 0]
  components:
    SpriteRenderer: {sprite: art/effects/glow.svg}
    TrailRenderer: {texture: art/effects/trail.svg, time: 0.2, startColor: "#ff0000", endColor: "#ff0000"}
)"}});
}

// Projects the point with the camera as it stands now, so the picture must have been drawn from
// the same view.
Color ColorOver(DrawnWorld& world, const Bitmap& picture, Vec3 point) {
    return ColorAt(picture, world.Get<Camera>("Camera").WorldToViewport(point), 4);
}

TEST(Camera, ConvertsBetweenWorldAndScreen) {
    TestWorld world(Stage());
    Camera& camera = world.Get<Camera>("Camera");
    camera.Owner().SetRotation(FromEuler({10, 20, 30}));
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 point{1, 2, 3};
        // The way back needs the depth as well, so the screen point has to carry it in its third
        // part.
        EXPECT_LT(glm::distance(camera.ScreenToWorld(camera.WorldToScreen(point)), point), 1e-3f);
        // Dividing by w gives -1 to 1 across the view, and * 0.5 + 0.5 turns that into the
        // viewport's 0 to 1. What is drawn and what is computed must land on the same spot.
        const Vec4 drawn = camera.ViewProjection() * Vec4{point, 1};
        EXPECT_LT(glm::distance(Vec2(drawn) / drawn.w * 0.5f + 0.5f, Vec2(camera.WorldToViewport(point))),
                  1e-4f);
    }
}

TEST(Visibility, FollowsTheViewWithoutAWindow) {
    TestWorld world(Stage());
    // The camera stands at z = -5. At x = 9 the ship is out of view 5 units ahead, a slope of 9 /
    // 5 = 1.8, but in view 15 units ahead, where the slope is 9 / 15 = 0.6. The last place, z =
    // -9, is behind the camera.
    const std::pair<Vec3, bool> cases[] = {
        {kZero, true}, {{5.5f, 0, 0}, true}, {{9, 0, 0}, false}, {{9, 0, 10}, true}, {{0, 0, -9}, false}};
    for (const auto& [position, seen] : cases) {
        world.At("Ship").SetPosition(position);
        world.RunFrames();
        EXPECT_EQ(world.Get<MeshRenderer>("Ship").IsVisible(), seen) << position.x << ", " << position.z;
    }
}

TEST(Drawing, AFlashChangesOneShipAndTheThemeBoth) {
    DrawnWorld world(Stage());
    const Vec3 twin{2.5f, 0, 0};
    // The canopy, at the ship's centre, glows in the rim's colour and must not be as bright as a flash.
    world.GetAsset<Material>("TestHull").SetColor("_FresnelColor", {0.2f, 0.3f, 0.4f, 1});
    const Bitmap calm = world.Draw();
    const int calls = Use<Graphics>().DrawCalls();

    // From here on the ship has a material of its own, so the flash is not written into the asset
    // that Twin uses.
    Material& own = *world.Get<MeshRenderer>("Ship").OwnMaterial();
    own.SetInt("_FlashBool", 1);
    const Bitmap flashed = world.Draw();
    EXPECT_GT(Brightness(ColorOver(world, flashed, kZero)), Brightness(ColorOver(world, calm, kZero)) + 0.2f);
    EXPECT_EQ(ColorOver(world, flashed, twin), ColorOver(world, calm, twin));
    // With differing values the two ships can no longer share a draw call, which costs one more.
    EXPECT_EQ(Use<Graphics>().DrawCalls(), calls + 1);

    // With the flash off, the ship's values equal the asset's again and the calls fall back to the
    // old count. The own material holds no base colour itself, so it must pass on the one just set
    // on the asset.
    own.SetInt("_FlashBool", 0);
    world.GetAsset<Material>("TestHull").SetColor("_BaseColor", kWhite);
    EXPECT_EQ(own.GetColor("_BaseColor"), kWhite);
    world.Draw();
    EXPECT_EQ(Use<Graphics>().DrawCalls(), calls);
}

TEST(Drawing, ATrailFollowsItsObjectAndFades) {
    DrawnWorld world(Stage());
    // The trail needs a frame at the old place, x = -3, before the jump to 3, so that it spans the
    // point x = 0 in between.
    world.Draw();
    world.At("Shot").SetPosition({3, -2, 0});
    EXPECT_GT(ColorOver(world, world.Draw(), {0, -2, 0}).r, 0.5f);
    // Longer than the trail's 0.2 s. The background's own red is 0x30 / 255, about 0.19, just
    // under the bound of 0.25.
    world.RunSeconds(0.3f);
    EXPECT_LT(ColorOver(world, world.Draw(), {0, -2, 0}).r, 0.25f);
}

TEST(Drawing, EffectsChangeTheSceneButNotTheOverlay) {
    DrawnWorld world(Stage());
    PostProfile& effects = world.GetAsset<PostProfile>("TestEffects");
    const Bitmap plain = world.Draw();

    effects.vignette->intensity = 3.5f;
    effects.chromaticAberration->intensity = 1;
    DrawList& overlay = Use<Graphics>().overlay;
    // The rectangle is ten times the clip in both directions. Were the clip ignored, the far
    // corner at {1, 1} would be white instead of darkened.
    overlay.SetClip({0, 0}, {64, 36});
    overlay.AddRect({0, 0}, {640, 360}, kWhite);
    const Bitmap darkened = world.Draw();
    EXPECT_LT(Brightness(ColorAt(darkened, {1, 1})), Brightness(ColorAt(plain, {1, 1})) / 2);
    EXPECT_EQ(ColorAt(darkened, {0.5f, 0.5f}), ColorAt(plain, {0.5f, 0.5f}));
    EXPECT_EQ(ColorAt(darkened, {0, 0}), kWhite);

    // Blurring spreads an edge over many pixels, so the steepest step along the row falls. Row 180
    // lies far from the 36 rows of the clipped rectangle.
    const auto sharpestStep = [](const Bitmap& picture) {
        int step = 0;
        for (int x = 1; x < picture.size.x; ++x)
            step = std::max(step, std::abs(picture.At(x, 180).g - picture.At(x - 1, 180).g));
        return step;
    };
    effects.depthOfField->focalLength = 300;
    EXPECT_LT(sharpestStep(world.Draw()), sharpestStep(plain) / 3);
}

TEST(Drawing, ACameraCanDrawIntoATexture) {
    DrawnWorld world(Stage());
    Texture target(IVec2{32, 32});
    Camera& camera = world.Get<Camera>("Camera");
    camera.target = &target;
    camera.backgroundColor = {0, 1, 0, 1};
    // Shows the texture on the left of the window, 320 wide. The green background must appear
    // there and not on the right, since the camera no longer draws to the window itself.
    Use<Graphics>().overlay.AddRect({0, 0}, {320, 360}, kWhite, &target);
    const Bitmap picture = world.Draw();
    EXPECT_GT(ColorAt(picture, {0.25f, 0.95f}).g, 0.9f);
    EXPECT_LT(ColorAt(picture, {0.75f, 0.95f}).g, 0.1f);
}

// The sky is drawn once and kept, and drawn again when its values change or another takes its place.
TEST(Drawing, AKeptSkyFollowsItsColoursAndTheCamerasChoice) {
    DrawnWorld world(Stage());
    Camera& camera = world.Get<Camera>("Camera");
    // Top and bottom get the same colour, so that a single sample in the corner stands for the
    // sky.
    const auto plain = [&](Color colour) {
        auto sky = std::make_unique<Material>();
        sky->shader = world.GetContent().OpenFile<Shader>("shaders/sky.glsl");
        sky->SetColor("_TopColor", colour);
        sky->SetColor("_BottomColor", colour);
        sky->SetVector("_Glow", {0.5f, 0.5f, 0.1f, 0});
        return sky;
    };
    const auto corner = [&] { return ColorAt(world.Draw(), {0.05f, 0.9f}, 3); };
    const auto red = plain({1, 0, 0, 1}), blue = plain({0, 0, 1, 1});
    camera.sky = red.get();
    EXPECT_GT(corner().r, 0.9f);
    // Asked again with nothing changed, so that the kept sky is looked at too.
    EXPECT_GT(corner().r, 0.9f);
    red->SetColor("_TopColor", {0, 1, 0, 1});
    red->SetColor("_BottomColor", {0, 1, 0, 1});
    EXPECT_GT(corner().g, 0.9f);
    camera.sky = blue.get();
    EXPECT_GT(corner().b, 0.9f);
    // The camera holds a plain pointer to a material owned by this test. Without a sky its
    // background returns, whose blue is 0x50 / 255, about 0.31.
    camera.sky = nullptr;
    EXPECT_LT(corner().b, 0.5f);
}

TEST(Drawing, EveryShippedShaderCompiles) {
    DrawnWorld world(Stage());
    for (const std::string& path : world.GetContent().List("shaders", ".glsl")) {
        if (path == "shaders/view.glsl" || path == "shaders/vertex.glsl" || path == "shaders/common.glsl")
            continue;
        // The shader goes onto a material that the stage's meshes use, so that the next frame has
        // to draw with it. Comparing the list of problems with an empty one prints the messages
        // when a shader fails.
        world.GetAsset<Material>("TestHull").shader = world.GetContent().OpenFile<Shader>(path);
        world.RunFrames();
    }
    EXPECT_EQ(world.log.problems, std::vector<std::string>{});
}

}  // namespace
}  // namespace Tarnwick
