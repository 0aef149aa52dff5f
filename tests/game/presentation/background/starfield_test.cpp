/*
 * Runs a starfield in a small world built from scene text and checks the particles that it drives.
 * A change to the field's points or to its object shows in the particles after the next frame, so
 * a test runs one before it reads them. Distances are measured from the position of the Stars
 * object.
 */
#include "game/presentation/background/starfield.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

const char* const kScene = R"(
- name: Stars
  position: [3, -2, 40]
  components:
    ParticleEffect: {space: World, playOnAwake: false, emissionEnabled: false, maxParticles: 600}
    Starfield: {starColor: [0.5, 0.2, 1.2, 0.5]}
)";

TEST(Starfield, ScattersItsStarsAheadOnceAndNeverMore) {
    TestWorld world(kScene);
    const auto& effect = world.Get<ParticleEffect>("Stars");
    const Vec3 centre = world.At("Stars").Position();
    world.RunFrames();
    ASSERT_EQ(effect.ParticleCount(), 600);
    // Channels are held in steps of 1/255: 0.2 * 255 is exactly 51, and the blue of 1.2 is cut to
    // 1.
    const Color expected{128.0f / 255, 51.0f / 255, 1, 128.0f / 255};  // 127.5 rounds to the even 128.
    int faded = 0;
    for (const Particle& star : effect.GetParticles()) {
        EXPECT_GE(star.position.z, centre.z);
        EXPECT_LE(glm::distance(star.position, centre), 60.001f);
        faded += star.color != expected;
    }
    // Only those that happen to lie inside the clip radius have faded.
    EXPECT_LT(faded, 20);
    world.RunSeconds(2);
    EXPECT_EQ(effect.ParticleCount(), 600);
}

TEST(Starfield, FadesNearStarsAndPutsStraysBackOnTheSphere) {
    TestWorld world(kScene);
    auto& stars = world.Get<Starfield>("Stars");
    auto& effect = world.Get<ParticleEffect>("Stars");
    const Vec3 centre = world.At("Stars").Position();
    world.RunFrames();
    // One star for each case: 10 units out lies within the clip radius of 15, 61 is just past the
    // sphere's 60, and the last sits on the centre. The fade goes by squared distance: 100 / 225
    // is 0.444, which gives an alpha of 113 out of 255 and a size of 0.156.
    stars.points[0].position = centre + Vec3{0, 10, 0};
    stars.points[1].position = centre + Vec3{61, 0, 0};
    stars.points[2].position = centre;
    world.RunFrames();

    const Particle& near = effect.GetParticles()[0];
    EXPECT_FLOAT_EQ(near.color.a, 113.0f / 255);
    EXPECT_EQ(Vec3(near.color.r, near.color.g, near.color.b), Vec3(1));
    EXPECT_FLOAT_EQ(near.size, 0.35f * 100 / 225);
    EXPECT_NEAR(glm::distance(effect.GetParticles()[1].position, centre), 60, 1e-3f);
    EXPECT_EQ(effect.GetParticles()[2].size, 0);

    // A star keeps its faded look once it has left the clip radius.
    stars.points[0].position = centre + Vec3{0, 30, 0};
    world.RunFrames();
    EXPECT_FLOAT_EQ(effect.GetParticles()[0].size, 0.35f * 100 / 225);

    // Following the camera, the stars that fall behind come round again.
    world.At("Stars").SetPosition(centre + Vec3{200, 0, 0});
    // No star was more than about 60 from the old centre, so each is now some 140 or more from the
    // new one and has to be moved.
    world.RunFrames();
    for (const Particle& star : effect.GetParticles())
        EXPECT_NEAR(glm::distance(star.position, centre + Vec3{200, 0, 0}), 60, 1e-3f);
}

}  // namespace
}  // namespace Tarnwick
