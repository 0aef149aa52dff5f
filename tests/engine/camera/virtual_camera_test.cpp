/*
 * Runs virtual cameras, the brain that picks and blends them, and impulses, frame by frame at 60
 * frames a second. Each virtual camera works out its own place, the brain moves the Main object to
 * the live one or to a blend, and shakes are added to that. Expected places follow from the
 * distances, offsets and times in kCameras. Several cases run twice under a slowed clock, to tell
 * scaled time from real time.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

// Game Cam has the highest priority, so it is live unless a test changes that. Still Cam's noise
// has no gain and so does not move it until a test raises the gain.
const char* const kCameras = R"(
- name: Ship
- name: Main
  components: {Camera: {}, CameraBrain: {defaultBlend: 1}}
- name: Game Cam
  components:
    VirtualCamera: {follow: /Ship, priority: 10, fieldOfView: 40}
    FramingTransposer: {cameraDistance: 22, trackedObjectOffset: [0, 3], xDamping: 0.5, yDamping: 0.5, zDamping: 0}
- name: Lead Cam
  components:
    VirtualCamera: {follow: /Ship, priority: 0}
    FramingTransposer: {cameraDistance: 10, lookaheadTime: 0.5, lookaheadSmoothing: 0.2, xDamping: 0, yDamping: 0}
- name: Still Cam
  position: [10, 0, -10]
  components: {VirtualCamera: {priority: 5, fieldOfView: 80}, CameraNoise: {amplitude: 0.5, amplitudeGain: 0}}
)";

TEST(VirtualCameras, FrameTheTargetAtTheirDistanceWithDampingAndLookAhead) {
    TestWorld world(kCameras);
    Object& ship = world.At("Ship");
    Object& main = world.At("Main");
    world.RunFrames();
    // The ship at the origin, plus the offset of 3 in y, less the distance of 22 in z. The first
    // camera is taken without a blend.
    EXPECT_EQ(main.Position(), Vec3(0, 3, -22));
    EXPECT_EQ(world.Get<Camera>("Main").fieldOfView, 40);

    // It lags behind a jump across, but keeps its distance at once.
    ship.SetPosition({10, 0, -4});
    world.RunFrames();
    EXPECT_GT(main.Position().x, 0.5f);
    EXPECT_LT(main.Position().x, 5);
    // zDamping is 0, so z is at once -4 - 22 = -26, while x and y have a damping of 0.5.
    EXPECT_FLOAT_EQ(main.Position().z, -26);
    world.RunSeconds(0.5f);
    // After about the damping time, at most 0.15 of the jump of 10 may be left; half a second
    // later, at most 0.01.
    EXPECT_NEAR(main.Position().x, 10, 0.15f);
    world.RunSeconds(0.5f);
    EXPECT_NEAR(main.Position().x, 10, 0.01f);
    EXPECT_NEAR(main.Position().y, 3, 0.01f);

    // Half a second ahead of a target going at 4 a second, once the lead has settled.
    VirtualCamera& lead = world.Get<VirtualCamera>("Lead Cam");
    for (int frame = 0; frame < 120; ++frame) {
        ship.SetPosition(ship.Position() + Vec3{4 * TestWorld::kFrame, 0, 0});
        world.RunFrames();
        if (frame == 0) {
            // The smoothing must ease the lead in, not jump to its full 2 units in the first
            // frame.
            EXPECT_LT(lead.State().x - ship.Position().x, 1);
        }
    }
    // 4 units a second times a lookahead of 0.5 seconds gives 2. Lead Cam is not live, yet its
    // state must be kept up to date.
    EXPECT_NEAR(lead.State().x - ship.Position().x, 2, 0.05f);
    EXPECT_NEAR(lead.State().z, ship.Position().z - 10, 1e-4f);

    // The noise shakes about its camera's place, within its amplitude.
    world.Get<CameraNoise>("Still Cam").amplitudeGain = 1;
    VirtualCamera& still = world.Get<VirtualCamera>("Still Cam");
    float furthest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        world.RunFrames();
        const float away = glm::distance(still.State(), Vec3(10, 0, -10));
        EXPECT_LE(away, 0.5f * 1.5f);
        furthest = std::max(furthest, away);
    }
    // The upper bound alone would also pass if the noise never moved the camera.
    EXPECT_GT(furthest, 0.1f);
}

TEST(VirtualCameras, TheBrainEasesToTheFirstInPriorityOnItsOwnTime) {
    for (const bool ignoreTimeScale : {false, true}) {
        TestWorld world(kCameras);
        Object& main = world.At("Main");
        CameraBrain& brain = world.Get<CameraBrain>("Main");
        brain.ignoreTimeScale = ignoreTimeScale;
        // Switched off before the first frame, so the brain starts on Still Cam, whose priority of
        // 5 beats 0, with nothing to blend from.
        world.At("Game Cam").SetActive(false);
        world.RunFrames();
        EXPECT_EQ(brain.ActiveVirtualCamera(), &world.Get<VirtualCamera>("Still Cam"));
        EXPECT_EQ(main.Position(), Vec3(10, 0, -10));

        // Back to the game camera, which now sits at (0, 3, -22).
        world.clock.scale = 0.1f;
        world.At("Game Cam").SetActive(true);
        world.RunFrames();
        EXPECT_TRUE(brain.IsBlending());
        world.RunSeconds(0.25f);
        // After a quarter of the one-second blend, 3t² - 2t³ gives 0.1875 - 0.03125 = 0.15625, so
        // x is about 8.44, where a straight blend would be at 7.5. In scaled time the blend has
        // hardly begun.
        const float quarter = ignoreTimeScale ? 0.15625f : 0.0028f;  // Eased, not straight.
        EXPECT_NEAR(main.Position().x, 10 - 10 * quarter, 0.1f) << ignoreTimeScale;
        world.RunSeconds(0.8f);
        EXPECT_EQ(brain.IsBlending(), !ignoreTimeScale);
        if (ignoreTimeScale) {
            EXPECT_EQ(main.Position(), Vec3(0, 3, -22));
        }
        // In real time the blend is over. In scaled time only about 0.1 of it has passed, which
        // eases to about 0.03, so the field of view has moved just over 1 degree from 80 towards
        // 40.
        EXPECT_NEAR(world.Get<Camera>("Main").fieldOfView, ignoreTimeScale ? 40 : 80, 2);
    }

    // Of equal priority, the one enabled last is live; a blend of no length cuts.
    TestWorld world(kCameras);
    world.Get<CameraBrain>("Main").defaultBlend = 0;
    world.Get<VirtualCamera>("Still Cam").priority = 10;
    world.RunFrames();
    EXPECT_EQ(world.At("Main").Position(), Vec3(10, 0, -10));
    // Off and on again makes Game Cam the one enabled last, which is enough to win at equal
    // priority.
    world.At("Game Cam").SetActive(false);
    world.At("Game Cam").SetActive(true);
    world.RunFrames();
    EXPECT_EQ(world.At("Main").Position(), Vec3(0, 3, -22));
}

// A ship that thrusts in short bursts switches between two cameras faster than either blend ends.
TEST(VirtualCameras, BlendsCutShortKeepUpWithAMovingTarget) {
    TestWorld world(kCameras);
    Object& ship = world.At("Ship");
    Object& main = world.At("Main");
    // Without damping or lookahead both cameras sit at the ship's x, so any lag measured below
    // comes from the blending alone.
    world.Get<FramingTransposer>("Game Cam").xDamping = 0;
    world.Get<FramingTransposer>("Lead Cam").lookaheadTime = 0;
    Object& lead = world.At("Lead Cam");
    lead.Get<VirtualCamera>()->priority = 15;
    lead.SetActive(false);
    world.RunFrames();
    for (int frame = 1; frame <= 120; ++frame) {
        ship.SetPosition({frame * 0.2f, 0, 0});  // 12 units a second
        // A switch every 0.1 seconds against a blend of one second, so each blend starts inside
        // the one before. The ship covers 1.2 units between switches, and a lag that built up from
        // switch to switch would soon pass the limit of 4.
        if (frame % 6 == 0) lead.SetActive(!lead.IsActive());
        world.RunFrames();
    }
    EXPECT_TRUE(world.Get<CameraBrain>("Main").IsBlending());
    EXPECT_NEAR(main.Position().x, ship.Position().x, 4) << "the view stays with the ship";
}

TEST(Impulses, RiseHoldAndDecayToNothing) {
    const ImpulseDefinition shape{.attackTime = 0.4f, .sustainTime = 0.4f, .decayTime = 0.4f};
    // Samples of each stage: halfway up at 0.2, held at 0.6, halfway down at 1, and nothing from
    // 1.2 on.
    const std::pair<float, float> envelope[] = {{0, 0},    {0.2f, 0.5f}, {0.4f, 1}, {0.6f, 1},
                                                {1, 0.5f}, {1.2f, 0},    {5, 0}};
    for (const auto& [time, strength] : envelope) EXPECT_NEAR(shape.Envelope(time), strength, 1e-4f) << time;

    for (const bool ignoreTimeScale : {false, true}) {
        // The scenes go in as arguments, so fmt does not read the braces of their YAML as its own
        // fields.
        TestWorld world(fmt::format("{}{}", kCameras, R"(
- name: Blast
  components: {ImpulseSource: {impulseDefinition: {attackTime: 0.4, sustainTime: 0.4, decayTime: 0.4}}}
)"));
        // The camera must reach its place before rest is taken, or that move would count as
        // shaking.
        world.RunFrames();
        Use<Impulses>().ignoreTimeScale = ignoreTimeScale;
        world.clock.scale = 0.01f;
        Object& main = world.At("Main");
        const Vec3 rest = main.Position();
        world.Get<ImpulseSource>("Blast").GenerateImpulse({0, 0, 2});

        float strongest = 0;
        // 80 frames are about 1.33 real seconds, just past the 1.2 of the impulse, but only 0.013
        // seconds of the slowed clock, where the impulse is still near the start of its rise.
        for (int frame = 0; frame < 80; ++frame) {
            world.RunFrames();
            strongest = std::max(strongest, glm::distance(main.Position(), rest));
            EXPECT_LE(glm::distance(main.Position(), rest), 2 * 1.5f);
        }
        EXPECT_GT(strongest, ignoreTimeScale ? 0.3f : 0) << ignoreTimeScale;
        if (!ignoreTimeScale) {
            EXPECT_LT(strongest, 0.01f);
        }
        EXPECT_EQ(Use<Impulses>().IsShaking(), !ignoreTimeScale);
        if (ignoreTimeScale) {
            // Exactly equal: a finished shake must leave no offset behind.
            EXPECT_EQ(main.Position(), rest);
        }
    }
}

}  // namespace
}  // namespace Tarnwick
