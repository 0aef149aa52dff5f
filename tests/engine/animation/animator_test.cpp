/*
 * Steps one animated box frame by frame, at 60 frames a second, and compares its position and
 * state with values worked out from the clips in kScene.
 */
#include "engine/animation/animator.h"

#include "support/test_world.h"

namespace Tarnwick {
namespace {

constexpr const char* kScene = R"(
- name: Box
  components:
    Animator:
      states:
        - {name: Idle, length: 1, loop: true, tracks: [{property: position, x: 0}]}
        - name: Slide
          length: 1
          tracks: [{property: position, x: [[0, 0], [1, 10]]}]
          events: [{time: 1, responses: [{call: Object.SetActive, with: false}]}]
        - {name: Far, length: 1, next: Idle, tracks: [{property: position, x: 8}]}
      transitions: [{trigger: Start, from: Idle, to: Slide}]
)";

TEST(Animator, ATriggerPlaysAClipWhoseEventEndsItAndItStartsOverWhenReused) {
    TestWorld world(kScene);
    auto& animator = world.Get<Animator>("Box");
    animator.SetTrigger("Start");
    world.RunFrames(30);
    EXPECT_NEAR(world.At("Box").Position().x, 5, 0.01);
    world.RunFrames(32);
    // 62 frames have passed Slide's event at time 1, which switches the box off. Switching it on
    // again must bring back the first state, not resume Slide.
    EXPECT_FALSE(world.At("Box").IsActive());
    world.At("Box").SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST(Animator, CrossFadesInScaledOrRealTime) {
    TestWorld world(kScene);
    auto& animator = world.Get<Animator>("Box");
    world.clock.scale = 0;
    animator.CrossFade("Far", 0.5f);
    world.RunFrames(15);
    EXPECT_EQ(world.At("Box").Position().x, 0);
    animator.realTime = true;
    world.RunFrames(15);
    // Only the 15 real-time frames count: 0.25 of the 0.5 second fade, so halfway from 0 to 8.
    EXPECT_NEAR(world.At("Box").Position().x, 4, 0.01);
    world.RunSeconds(1);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

}  // namespace
}  // namespace Tarnwick
