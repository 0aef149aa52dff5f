/*
 * Drives the low energy effect and the depth of field toggle through a scene and watches the
 * values that they write to a post profile. The fixture holds references into the volume's own
 * copy of the profile, while the asset behind it must stay untouched. The fades and the focus ramp
 * run over game time, so tests run frames or slow the clock between a call and its check.
 */
#include "game/presentation/effects/screen_effects.h"
#include "engine/render/post_volume.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

const char* const kScene = R"(
- name: Effects
  components:
    PostVolume: {profile: TestEffects}
    PostProcessing_LowLife: {}
    DepthOfFieldToggle: {}
- name: Partial
  components:
    PostVolume: {profile: TestFocusOnly}
    PostProcessing_LowLife: {}
- name: Bare
  components: {DepthOfFieldToggle: {}}
)";

// TestEffects has to list the three effects, since the fixture dereferences each of them;
// TestFocusOnly leaves two out for the test of missing effects.
const char* const kAssets = R"(
PostProfile:
  TestEffects: {vignette: {active: false}, chromaticAberration: {active: false}, depthOfField: {active: false}}
  TestFocusOnly: {depthOfField: {}}
)";

class ScreenEffectsTest : public testing::Test {
protected:
    TestWorld world{ShippedContent({{"scenes/test.yaml", kScene}, {"assets/test.yaml", kAssets}})};
    // These references point into the component of the first scene and must not be used once a
    // scene has been opened again.
    PostProfile& profile = *world.Get<PostVolume>("Effects").OwnProfile();
    Vignette& vignette = *profile.vignette;
    ChromaticAberration& aberration = *profile.chromaticAberration;
    DepthOfField& focus = *profile.depthOfField;
};

TEST_F(ScreenEffectsTest, LowEnergyFadesInAndARecoveryFadesOutFromWhereItGot) {
    auto& lowLife = world.Get<PostProcessing_LowLife>("Effects");
    world.RunFrames();
    lowLife.TurnOn();
    EXPECT_TRUE(vignette.active && aberration.active);
    world.RunSeconds(lowLife.timeToActivate + 0.1f);
    EXPECT_FLOAT_EQ(vignette.intensity, 3.5f);
    EXPECT_FLOAT_EQ(aberration.intensity, 1.2f);
    lowLife.TurnOff();
    world.RunSeconds(lowLife.timeToActivate + 0.1f);
    EXPECT_FALSE(vignette.active || aberration.active);
    // The fade stops near zero, not exactly on it, so this is a bound and not an equality.
    EXPECT_LT(vignette.intensity, 0.2f);

    // Back above the critical level after 0.2 seconds.
    lowLife.TurnOn();
    world.RunSeconds(0.2f);
    // Somewhere between the ends of the fade, which are near 0 and 3.5. The fade-out has to start
    // from here: the loop below fails if the value ever jumps up.
    const float reached = vignette.intensity;
    EXPECT_GT(reached, 1);
    EXPECT_LT(reached, 3);
    lowLife.TurnOff();
    // Switching off must end the fade-in at once, or the two fades would write to the same
    // intensity in turn.
    EXPECT_FALSE(lowLife.startIsRunning);
    EXPECT_TRUE(lowLife.stopIsRunning);
    float last = reached;
    for (int frame = 0; frame < 40; ++frame) {
        world.RunFrames();
        EXPECT_LE(vignette.intensity, last);
        last = vignette.intensity;
    }
    EXPECT_FALSE(vignette.active || aberration.active);
    EXPECT_LT(aberration.intensity, 0.1f);

    // Fades run on game time.
    const float left = vignette.intensity;
    lowLife.TurnOn();
    // Two seconds of frames bring no game time, so the fade-in is still running and has hardly
    // moved.
    world.clock.scale = 0;
    world.RunSeconds(2);
    EXPECT_TRUE(lowLife.startIsRunning);
    EXPECT_LT(vignette.intensity, left + 0.5f);
}

TEST_F(ScreenEffectsTest, TheFocalLengthRampsOverGameTimeAndTheToggleSwitches) {
    auto& toggle = world.Get<DepthOfFieldToggle>("Effects");
    world.RunFrames();
    toggle.TurnOn();
    EXPECT_TRUE(focus.active);
    EXPECT_EQ(focus.focalLength, 35);

    toggle.StartSetDepth();
    // The length falls from 35 to 0 over 5 game seconds, 7 a second. After 2.5 it is 17.5; 4 more
    // at half speed count as 2, which leaves 3.5; the last 1.1 count as 0.55 and take it past the
    // end, where it stops at 0.
    world.RunSeconds(2.5f);
    EXPECT_NEAR(focus.focalLength, 17.5f, 0.5f);
    world.clock.scale = 0.5f;
    world.RunSeconds(4);
    EXPECT_NEAR(focus.focalLength, 3.5f, 0.5f);
    world.RunSeconds(1.1f);
    EXPECT_EQ(focus.focalLength, 0);
    EXPECT_TRUE(focus.active);

    toggle.TurnOff();
    EXPECT_FALSE(focus.active);
}

TEST_F(ScreenEffectsTest, WhatTheEffectsDoEndsWithTheScene) {
    world.RunFrames();
    world.Get<PostProcessing_LowLife>("Effects").TurnOn();
    world.Get<DepthOfFieldToggle>("Effects").TurnOn();
    world.RunSeconds(1);
    // The asset itself, not the volume's copy: a change that reached it would carry over into the
    // next scene.
    const PostProfile& shared = world.GetAsset<PostProfile>("TestEffects");
    EXPECT_FALSE(shared.vignette->active || shared.depthOfField->active);
    EXPECT_EQ(shared.vignette->intensity, 0);

    world.OpenScene("test");
    world.RunFrames();
    // Looks the component up again, because opening the scene has replaced the one that the
    // fixture refers to.
    const PostProfile& fresh = *world.Get<PostVolume>("Effects").AppliedProfile();
    EXPECT_FALSE(fresh.vignette->active || fresh.chromaticAberration->active || fresh.depthOfField->active);
}

TEST_F(ScreenEffectsTest, AMissingEffectIsReportedAndLeavesTheComponentIdle) {
    world.RunFrames();
    // One report for each faulty object, in scene order: Partial lacks the vignette, Bare has no
    // volume. Partial lacks the chromatic aberration too, but only the first gap is named.
    EXPECT_EQ(world.log.problems, (std::vector<std::string>{"vignette", "VolumeProfile"}));
    PostProfile& focusOnly = world.GetAsset<PostProfile>("TestFocusOnly");
    world.Get<PostProcessing_LowLife>("Partial").TurnOn();
    world.Get<DepthOfFieldToggle>("Bare").TurnOn();
    world.RunSeconds(1);
    // Switching on must not create the effects that the profile lacks.
    EXPECT_FALSE(focusOnly.vignette.has_value());
    EXPECT_FALSE(focusOnly.chromaticAberration.has_value());
}

}  // namespace
}  // namespace Tarnwick
