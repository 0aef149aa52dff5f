#include "engine/render/post_volume.h"
#include "support/drawn_world.h"

namespace Tarnwick {
namespace {

/// Rings all over a grey picture, so that each effect shows at the edges and in the middle alike.
ContentSource RingsOnGrey() {
    std::string scene = R"(
- name: Camera
  position: [0, 0, -10]
  components:
    Camera: {backgroundColor: "#707070"}
    PostVolume: {profile: Effects}
)";
    for (int column = -4; column <= 4; ++column) {
        for (int row = -2; row <= 2; ++row) {
            scene += fmt::format(
                "- {{position: [{}, {}, 0], components: {{SpriteRenderer: {{sprite: "
                "art/effects/ring.svg, size: 1.6}}}}}}\n",
                column * 2.3f, row * 2.4f);
        }
    }
    return ShippedContent({{"scenes/test.yaml", scene}, {"assets/test.yaml", R"(
PostProfile:
  Effects: {vignette: {}, chromaticAberration: {}, depthOfField: {active: false}}
)"}});
}

float MeanDifference(const Bitmap& a, const Bitmap& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        sum += std::abs(a.pixels[i].r - b.pixels[i].r) + std::abs(a.pixels[i].g - b.pixels[i].g) +
               std::abs(a.pixels[i].b - b.pixels[i].b);
    }
    return static_cast<float>(sum / static_cast<double>(a.pixels.size()));
}

/// The mean change from one pixel to the next along the rows, which blurring lowers.
float MeanStep(const Bitmap& picture) {
    double sum = 0;
    for (int y = 0; y < picture.size.y; y += 2) {
        for (int x = 1; x < picture.size.x; ++x) sum += std::abs(picture.At(x, y).g - picture.At(x - 1, y).g);
    }
    return static_cast<float>(sum / (picture.size.y / 2 * (picture.size.x - 1)));
}

TEST(PostEffects, KeepGrowingStrongerPastFullStrength) {
    DrawnWorld world(RingsOnGrey());
    PostProfile& effects = world.GetAsset<PostProfile>("Effects");
    const Bitmap plain = world.Draw();

    // Darker further in, and black in the corners at the strength of critical energy.
    float last = 2;
    for (const float intensity : {0.5f, 1.0f, 2.0f, 3.5f}) {
        effects.vignette->intensity = intensity;
        const Bitmap picture = world.Draw();
        const float between = Brightness(ColorAt(picture, {0.85f, 0.2f}, 3));
        EXPECT_LT(between, last - 0.03f) << intensity;
        last = between;
        EXPECT_EQ(ColorAt(picture, {0.5f, 0.5f}, 3), ColorAt(plain, {0.5f, 0.5f}, 3));
        if (intensity == 3.5f) {
            EXPECT_LT(Brightness(ColorAt(picture, {0.01f, 0.01f}, 2)), 0.02f);
        }
    }
    effects.vignette->intensity = 0;

    float parted = 0;
    for (const float intensity : {0.6f, 1.2f, 2.4f}) {
        effects.chromaticAberration->intensity = intensity;
        const float difference = MeanDifference(world.Draw(), plain);
        EXPECT_GT(difference, parted * 1.3f) << intensity;
        parted = difference;
    }
    effects.chromaticAberration->intensity = 0;

    // Without effects the pass leaves out their code, not anything that shows: at a strength too faint to
    // see, the pass with them gives nearly the same picture.
    effects.vignette->intensity = 1e-4f;
    EXPECT_LT(MeanDifference(world.Draw(), plain), 0.05f);
    effects.vignette->intensity = 0;

    effects.depthOfField->active = true;
    float sharpest = MeanStep(plain);
    for (const float focalLength : {35.0f, 100.0f, 300.0f}) {
        effects.depthOfField->focalLength = focalLength;
        const float step = MeanStep(world.Draw());
        EXPECT_LT(step, sharpest * 0.8f) << focalLength;
        sharpest = step;
    }
    effects.depthOfField->focalLength = 1;
    EXPECT_EQ(MeanDifference(world.Draw(), plain), 0);
}

}  // namespace
}  // namespace Tarnwick
