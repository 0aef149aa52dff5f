/*
 * Checks how animation tracks move opacity, position, scale and size over game time, and how a
 * list and small hooks switch animations and objects. Each test passes a controller description to
 * Element, which builds a canvas with three children: the element under test, a second animated
 * one and a plain object to switch. StartTime or AnimationList sets a controller going, and the
 * test then runs frames or seconds and compares the values with those worked out from the linear
 * curves.
 */
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/interface/tweens/animation_controller.h"
#include "game/interface/tweens/animation_hooks.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

/// An element with a canvas group, under a canvas, whose controller the test fills in.
ContentSource Element(std::string controller) {
    // Doubled braces come out of fmt as single ones, and the lone pair takes the controller text,
    // which is inserted as it is and needs no doubling. Other fades from 0 to 1 over 10 seconds,
    // slow enough to tell a stopped track from a finished one: half a second brings it to 0.05.
    return ShippedContent({{"scenes/test.yaml", fmt::format(R"(
- name: Canvas
  components: {{Canvas: }}
  children:
    - name: Element
      components:
        RectTransform: {{sizeDelta: [100, 50]}}
        CanvasGroup:
        AnimationController: {}
    - name: Other
      components:
        RectTransform:
        CanvasGroup:
        AnimationController:
          canvasGroup:
            canvas: .
            animations: [{{type: canvasGroup, duration: 10, curve: [[0, 0], [1, 1]],
                          properties: {{canvasGroupAlpha: {{start: 0, end: 1}}}}}}]
    - name: Switched
      components: {{RectTransform: }}
)",
                                                            controller)}});
}

// False for NaN as well as for either infinity, in either component.
bool Finite(Vec2 value) {
    return std::isfinite(value.x) && std::isfinite(value.y);
}

TEST(AnimationController, StepsWithoutLengthEndOnTheirValueWithoutNaN) {
    TestWorld world(Element(R"({
        canvasGroup: {canvas: ., animations: [{type: canvasGroup, duration: 0, curve: [[0, 0], [1, 1]],
                                               properties: {canvasGroupAlpha: {start: 0.2, end: 0.8}}}]},
        rectTransform: {rectTransform: .,
            animationsPosition: [{type: position, duration: 0, curve: [[0, 0], [1, 1]],
                                  startPosition: [0, 0], endPosition: [30, 40]}],
            animationsScale: [{type: scale, duration: 0, curve: [[0, 0], [1, 1]], endScale: 2}],
            animationsWidthHeight: [{type: widthHeight, duration: 0, curve: [[0, 0], [1, 1]],
                                     startWidthHeight: [10, 10], endWidthHeight: [200, 80]}]}})"));
    auto& controller = world.Get<AnimationController>("Canvas/Element");
    auto& group = world.Get<CanvasGroup>("Canvas/Element");
    auto& rect = world.Get<RectTransform>("Canvas/Element");
    // With a duration of 0, dividing the elapsed time by the duration could give 0/0. The checks
    // right after this call come before any frame has run.
    controller.StartTime();
    // Scale and size are there at once; opacity and position take a frame, and never pass through NaN.
    EXPECT_EQ(world.At("Canvas/Element").LocalScale(), Vec3(2));
    EXPECT_EQ(rect.sizeDelta, Vec2(200, 80));
    EXPECT_TRUE(std::isfinite(group.alpha));
    EXPECT_TRUE(Finite(rect.anchoredPosition));
    world.RunFrames(2);
    EXPECT_FLOAT_EQ(group.alpha, 0.8f);
    EXPECT_NEAR(rect.LocalPosition().x, 30, 1e-3);
    EXPECT_NEAR(rect.LocalPosition().y, 40, 1e-3);
}

TEST(AnimationController, TracksRepeatAsToldAndSkipOtherKinds) {
    TestWorld world(Element(R"({
        canvasGroup: {canvas: ., repeatSteps: 2, animations: [
            {type: rotation, duration: 5},
            {type: canvasGroup, duration: 0.5, curve: [[0, 0], [1, 1]],
             properties: {canvasGroupAlpha: {start: 0, end: 1}}}]},
        rectTransform: {rectTransform: ., repeatSteps: 2, animationsScale: [
            {type: scale, duration: 0.5, curve: [[0, 0], [1, 1]], startScale: 1, endScale: 3},
            {type: position, duration: 5}]}})"));
    auto& controller = world.Get<AnimationController>("Canvas/Element");
    auto& group = world.Get<CanvasGroup>("Canvas/Element");
    Object& element = world.At("Canvas/Element");
    controller.StartTime();
    // A pass lasts 0.5 s if the rotation and position steps are skipped; waiting for them would
    // add 5 s. At 0.75 s the second pass is 0.25 s in, so opacity is 0.5 and scale is 1 + (3 - 1)
    // * 0.5 = 2.
    world.RunSeconds(0.75f);
    // In the second pass, half way.
    EXPECT_NEAR(group.alpha, 0.5f, 0.06f);
    EXPECT_NEAR(element.LocalScale().x, 2, 0.15f);
    // Now at 1.25 s, past the end of the second pass at 1 s, so both tracks must rest on their end
    // values.
    world.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_FLOAT_EQ(element.LocalScale().x, 3);
    // Done after two passes: nothing moves any more.
    group.alpha = 0.3f;
    // The opacity was just changed by hand. A finished track that still wrote its end value would
    // put it back to 1.
    world.RunSeconds(1);
    EXPECT_FLOAT_EQ(group.alpha, 0.3f);
}

TEST(AnimationController, RunsOnGameTimeAndRepeatsUntilTold) {
    TestWorld world(Element(R"({
        canvasGroup: {canvas: ., repeatStepsInfinite: true, animations: [
            {type: canvasGroup, duration: 1, curve: [[0, 0], [1, 1]],
             properties: {canvasGroupAlpha: {start: 0, end: 1}}}]},
        setActive: {_gameObject: ../Switched, animations: [{type: setActive, startTime: 2, active: false}]}})"));
    auto& controller = world.Get<AnimationController>("Canvas/Element");
    auto& group = world.Get<CanvasGroup>("Canvas/Element");
    controller.StartTime();
    // With the clock scaled to 0, three seconds of frames must not advance the timer. Otherwise
    // the switch set for 2 s would already have gone off.
    world.clock.scale = 0;
    world.RunSeconds(3);
    EXPECT_FLOAT_EQ(controller.timer, 0);
    EXPECT_TRUE(world.At("Canvas/Switched").IsActiveSelf());
    world.clock.scale = 1;
    // At 2.6 s of game time the switch at 2 s has fired, and two whole passes of 1 s leave the
    // fade at 0.6.
    world.RunSeconds(2.6f);
    EXPECT_FALSE(world.At("Canvas/Switched").IsActiveSelf());
    EXPECT_NEAR(group.alpha, 0.6f, 0.06f);  // Third pass.

    // Ending the repetition in mid-pass does not cut the pass short. It runs on to its end at 3 s,
    // and no fourth pass begins in the second after that.
    controller.canvasGroup.repeatStepsInfinite = false;
    world.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    world.RunSeconds(1);
    EXPECT_FLOAT_EQ(group.alpha, 1);
}

TEST(AnimationController, EndlessTracksOfInstantStepsDoNotHoldUpTheFrame) {
    TestWorld world(Element(R"({
        canvasGroup: {canvas: ., repeatStepsInfinite: true, animations: [{type: canvasGroup, duration: 0}]},
        rectTransform: {rectTransform: ., repeatSteps: 0, repeatStepsInfinite: true,
                        animationsScale: [{type: scale, duration: 0}]}})"));
    // A track that goes on to its next step as soon as one ends would never leave the frame here,
    // since no step takes any time. Returning from RunFrames is the whole result, so there is no
    // value to compare.
    world.Get<AnimationController>("Canvas/Element").StartTime();
    world.RunFrames(5);
    SUCCEED();
}

TEST(AnimationList, PlaysOneAndStopsTheRest) {
    TestWorld world(Element(R"({
        canvasGroup: {canvas: ., animations: [{type: canvasGroup, duration: 1, curve: [[0, 0], [1, 1]],
                                               properties: {canvasGroupAlpha: {start: 0, end: 1}}}]}})"));
    Object& list = world.CreateObject("List");
    auto& animations = list.Add<AnimationList>();
    auto& element = world.Get<AnimationController>("Canvas/Element");
    auto& other = world.Get<AnimationController>("Canvas/Other");
    animations.animations = {&element, &other};

    // Index 1 is Other, which gets half a second of its ten. Playing index 0 must then stop it at
    // about 0.05 while Element covers half of its one second.
    animations.PlayAnimation(1);
    world.RunSeconds(0.5f);
    animations.PlayAnimation(0);
    world.RunSeconds(0.5f);
    const float otherAlpha = world.Get<CanvasGroup>("Canvas/Other").alpha;
    EXPECT_NEAR(otherAlpha, 0.05f, 0.03f);  // Stopped where it was.
    EXPECT_NEAR(world.Get<CanvasGroup>("Canvas/Element").alpha, 0.5f, 0.05f);

    // Restarting the running one begins at 0; an index outside the list only stops.
    animations.PlayAnimation(0);
    // One frame after the restart the opacity is still close to 0. Had the track merely gone on,
    // it would stand above 0.5.
    world.RunFrames();
    EXPECT_LT(world.Get<CanvasGroup>("Canvas/Element").alpha, 0.05f);
    animations.PlayAnimation(7);
    // Taken after the stop and before more time passes, so any further movement would show.
    const float held = world.Get<CanvasGroup>("Canvas/Element").alpha;
    world.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(world.Get<CanvasGroup>("Canvas/Element").alpha, held);
    EXPECT_FLOAT_EQ(world.Get<CanvasGroup>("Canvas/Other").alpha, otherAlpha);
}

TEST(AnimationHooks, SwitchObjectsByNumberAndOnlyWhenLive) {
    TestWorld world(Element("{}"));
    Object& switched = world.At("Canvas/Switched");
    auto& setter = switched.Add<AnimationSetActive>();
    // The hook takes a number: 0 switches its object off, and 2 below shows that on is not limited
    // to 1. It also works while its own object is off, or the call with 2 could not bring it back.
    setter.SetActive(0);
    EXPECT_FALSE(switched.IsActiveSelf());
    switched.SetActive(true);
    setter.SetActive(0);
    setter.SetActive(2);
    EXPECT_TRUE(switched.IsActiveSelf());

    auto& disable = switched.Add<SimpleDisable>();
    // With the canvas off, Switched is no longer live although its own switch is still on.
    // SetInactive must then leave that switch alone, and work again once the canvas is back.
    world.At("Canvas").SetActive(false);
    disable.SetInactive();
    EXPECT_TRUE(switched.IsActiveSelf());
    world.At("Canvas").SetActive(true);
    disable.SetInactive();
    EXPECT_FALSE(switched.IsActiveSelf());
}

}  // namespace
}  // namespace Tarnwick
