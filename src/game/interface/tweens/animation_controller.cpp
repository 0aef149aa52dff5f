/*
 * Plays timed tweens on a canvas group's alpha, on a rect transform's position, scale and size,
 * and on an object's active state. StartTime launches Timer, which resets the shared timer, starts
 * a routine per track and then advances that timer once a frame. A track waits until the timer
 * reaches the startTime of its first step, then awaits its steps one after another, while the
 * tracks themselves overlap. The step routines count their own elapsed time and write straight to
 * the target. Stopping ends all of the component's routines together, so a single track cannot be
 * stopped alone.
 */
#include "game/interface/tweens/animation_controller.h"

#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/toolbox.h"
#include "game/framework/variables.h"

namespace Tarnwick {
namespace {

// Registers the fields that the step types share; a step type with fields of its own adds them
// after this call. The word "template" before Field is needed because the type of "type" depends
// on Step.
template <class Step>
void DescribeStep(Type<Step>& type) {
    type.template Field<std::string>("name", &Step::name)
        .template Field<float>("startTime", &Step::startTime)
        .template Field<float>("duration", &Step::duration)
        .template Field<Ref<FloatVariable>>("durationFloatVariable", &Step::durationFloatVariable)
        .template Field<bool>("useFloatVariable", &Step::useFloatVariable)
        .template Field<Curve>("curve", &Step::curve)
        .template Field<bool>("animationStarted", &Step::animationStarted)
        .template Field<AnimationProperties>("properties", &Step::properties)
        .template Field<AnimationType>("type", &Step::type)
        .template Field<bool>("realtime", &Step::realtime)
        .template Field<bool>("endAnimationAtStart", &Step::endAnimationAtStart);
}

/// How far a step has come. A step without length is over at once, rather than undefined.
float Progress(float elapsed, float duration) {
    return duration > 0 ? elapsed / duration : 1;
}

// Gives the length of the present frame, not a running total: the tween loops add it to their own
// counter after each wait. A realtime step takes the unscaled delta.
float Elapsed(const CustomAnimation& step) {
    return step.realtime ? Time().RealDelta() : Time().Delta();
}

// The factor is not clamped, so a curve that overshoots carries the value past its end: from 2 to
// 10, a factor of 0.25 gives 4 and a factor of 1.1 gives 10.8.
template <class Value>
Value Blend(Value from, Value to, float factor) {
    return from + (to - from) * factor;
}

}  // namespace

void AnimationCanvasGroupOpacity::Describe(Type<AnimationCanvasGroupOpacity>& type) {
    type.Field("start", &AnimationCanvasGroupOpacity::start).Field("end", &AnimationCanvasGroupOpacity::end);
}

void AnimationProperties::Describe(Type<AnimationProperties>& type) {
    type.Field("canvasGroupAlpha", &AnimationProperties::canvasGroupAlpha);
}

void CustomAnimation::Describe(Type<CustomAnimation>& type) {
    DescribeStep(type);
}

// With useFloatVariable set, the step's own duration is not a fallback: a missing variable gives
// 0. The tweens read this once as they begin, so a change to the variable shows the next time the
// step plays.
float CustomAnimation::Duration() const {
    if (useFloatVariable) return durationFloatVariable ? durationFloatVariable->Value : 0;
    return duration;
}

void CustomAnimationCanv::Describe(Type<CustomAnimationCanv>& type) {
    DescribeStep(type);
}

void CustomAnimationSetActive::Describe(Type<CustomAnimationSetActive>& type) {
    DescribeStep(type);
    type.Field("active", &CustomAnimationSetActive::active);
}

void CustomAnimationRectTransformPosition::Describe(Type<CustomAnimationRectTransformPosition>& type) {
    DescribeStep(type);
    type.Field("startPosition", &CustomAnimationRectTransformPosition::startPosition)
        .Field("endPosition", &CustomAnimationRectTransformPosition::endPosition);
}

void CustomAnimationRectTransformScale::Describe(Type<CustomAnimationRectTransformScale>& type) {
    DescribeStep(type);
    type.Field("startScale", &CustomAnimationRectTransformScale::startScale)
        .Field("endScale", &CustomAnimationRectTransformScale::endScale)
        .Field("useCurrentScaleAsStart", &CustomAnimationRectTransformScale::useCurrentScaleAsStart);
}

void CustomAnimationRectTransformWidthHeight::Describe(Type<CustomAnimationRectTransformWidthHeight>& type) {
    DescribeStep(type);
    type.Field("startWidthHeight", &CustomAnimationRectTransformWidthHeight::startWidthHeight)
        .Field("endWidthHeight", &CustomAnimationRectTransformWidthHeight::endWidthHeight)
        .Field("useCurrentWidthHeightAsStart",
               &CustomAnimationRectTransformWidthHeight::useCurrentWidthHeightAsStart);
}

void AnimationCanvasGroup::Describe(Type<AnimationCanvasGroup>& type) {
    type.Field("shouldAnimate", &AnimationCanvasGroup::shouldAnimate)
        .Field("canvas", &AnimationCanvasGroup::canvas)
        .Field("repeatSteps", &AnimationCanvasGroup::repeatSteps)
        .Field("repeatStepsInfinite", &AnimationCanvasGroup::repeatStepsInfinite)
        .Field("animations", &AnimationCanvasGroup::animations);
}

void AnimationRectTransform::Describe(Type<AnimationRectTransform>& type) {
    type.Field("shouldAnimate", &AnimationRectTransform::shouldAnimate)
        .Field("rectTransform", &AnimationRectTransform::rectTransform)
        .Field("repeatSteps", &AnimationRectTransform::repeatSteps)
        .Field("repeatStepsInfinite", &AnimationRectTransform::repeatStepsInfinite)
        .Field("animationsPosition", &AnimationRectTransform::animationsPosition)
        .Field("animationsScale", &AnimationRectTransform::animationsScale)
        .Field("animationsWidthHeight", &AnimationRectTransform::animationsWidthHeight);
}

void AnimationGameObject::Describe(Type<AnimationGameObject>& type) {
    type.Field("_gameObject", &AnimationGameObject::_gameObject)
        .Field("animations", &AnimationGameObject::animations);
}

// The state of a run, such as timer and timerIsRunning, is not registered here; Timer sets it
// afresh.
void AnimationController::Describe(Type<AnimationController>& type) {
    type.Field("animationName", &AnimationController::animationName)
        .Field("canvasGroup", &AnimationController::canvasGroup)
        .Field("rectTransform", &AnimationController::rectTransform)
        .Field("setActive", &AnimationController::setActive)
        .Field("gameObj", &AnimationController::gameObj)
        .Field("canvasG", &AnimationController::canvasG)
        .Field("animations", &AnimationController::animations)
        .Field("playOnStart", &AnimationController::playOnStart)
        .Operation("StartTime", &AnimationController::StartTime,
                   Wired("the answers to the round's menu and HUD events"))
        .Operation("StopAnimation", &AnimationController::StopAnimation,
                   MayBeWired("a response that stops a tween"))
        .CarriedBy("game", "which plays the loadout's and the HUD's tweens");
}

void AnimationController::OnStart() {
    if (playOnStart) StartTime();
}

void AnimationController::OnEnable() {
    if (playOnStart) StartTime();
}

// The flag timerIsRunning stays set here, which the next StartTime uses to clear up before it
// starts again from zero.
void AnimationController::OnDisable() {
    StopAllRoutines();
}

void AnimationController::StartTime() {
    // A restart has to end the old run first. Two Timer routines would both add to the one timer,
    // so that a frame of 0.1 s would count as 0.2, and two sets of tracks would write to the same
    // targets.
    if (timerIsRunning) {
        StopAllRoutines();
        timerIsRunning = false;
    }
    coroutineTimer = StartRoutine(Timer());
}

// The targets keep the values of the last frame played; no end value is applied when a tween is
// cut short.
void AnimationController::StopAnimation() {
    if (timerIsRunning) StopAllRoutines();
}

// Starts the step without waiting for it, and does nothing for types other than hold and
// canvasGroup.
void AnimationController::StartAnimation(const CustomAnimation& animation) {
    if (animation.type == AnimationType::hold) StartRoutine(Hold(animation));
    if (animation.type == AnimationType::canvasGroup) StartRoutine(Opacity(animation));
}

// Takes the list by value, so the routine has its own copy across its waits. Steps are started
// rather than awaited; the wait of one duration after each is what spaces them out.
Routine AnimationController::PlayAnimations(std::vector<CustomAnimation> list) {
    if (list.empty()) co_return;
    while (timer < list.front().startTime) co_await NextFrame();
    for (const CustomAnimation& step : list) {
        StartAnimation(step);
        co_await Toolbox::WaitForSeconds(step.Duration());
    }
}

Routine AnimationController::Timer() {
    // The reset must come before the tracks start, as they compare timer with their startTime: a
    // value left from an earlier run would let them begin at once.
    timer = 0;
    timerIsRunning = true;
    StartRoutine(CanvasTrack());
    StartTransformTracks();
    StartRoutine(SetActiveTrack());
    while (timerIsRunning) {
        co_await NextFrame();
        // Start times run on scaled time even for realtime steps; the realtime flag changes how a
        // step's length is counted, not when its track begins.
        timer += Time().Delta();
    }
}

// Steps of other types are passed over without a wait, so a pass may end in the frame in which it
// began.
Routine AnimationController::CanvasPass() {
    for (const CustomAnimationCanv& step : canvasGroup.animations) {
        if (step.type == AnimationType::hold) co_await Hold(step);
        if (step.type == AnimationType::canvasGroup) co_await Opacity(step);
    }
}

// A step plays only if its type matches the list's kind or is a hold; others are skipped. Kinds
// other than position and scale take the width and height list.
Routine AnimationController::TransformPass(AnimationType kind) {
    // Copies, as a designer's wiring may change the lists while a pass runs.
    if (kind == AnimationType::position) {
        for (const auto& step : std::vector(rectTransform.animationsPosition)) {
            if (step.type == AnimationType::hold) co_await Hold(step);
            if (step.type == kind) co_await Position(step);
        }
    } else if (kind == AnimationType::scale) {
        for (const auto& step : std::vector(rectTransform.animationsScale)) {
            if (step.type == AnimationType::hold) co_await Hold(step);
            if (step.type == kind) co_await Scale(step);
        }
    } else {
        for (const auto& step : std::vector(rectTransform.animationsWidthHeight)) {
            if (step.type == AnimationType::hold) co_await Hold(step);
            if (step.type == kind) co_await Size(step);
        }
    }
}

Routine AnimationController::CanvasTrack() {
    // Leaving early on an empty list also protects the call to front() below. Only the first
    // step's startTime is read; later steps follow on from the one before.
    if (canvasGroup.animations.empty()) co_return;
    while (timer < canvasGroup.animations.front().startTime) co_await NextFrame();
    // Here repeatSteps is the total number of passes: 3 plays the list three times, 0 not at all.
    if (!canvasGroup.repeatStepsInfinite) {
        for (int i = 0; i < canvasGroup.repeatSteps; ++i) co_await CanvasPass();
        co_return;
    }
    // Endless repeats ignore repeatSteps. The flag is read again after each pass, so clearing it
    // lets the current pass finish.
    do {
        // A pass that takes no time waits a frame, so that endless repeats never hold up the frame.
        const std::int64_t began = Time().Frame();
        co_await CanvasPass();
        if (Time().Frame() == began) co_await NextFrame();
    } while (canvasGroup.repeatStepsInfinite);
}

Routine AnimationController::TransformTrack(AnimationType kind, float startTime) {
    while (timer < startTime) co_await NextFrame();
    while (true) {
        const std::int64_t began = Time().Frame();
        // Unlike the canvas track, endless repeats here run in rounds of repeatSteps passes: with
        // 3, the flag is looked at after every third pass.
        for (int i = 0; i < rectTransform.repeatSteps; ++i) co_await TransformPass(kind);
        if (!rectTransform.repeatStepsInfinite) co_return;
        // A round can end within its own frame, for instance when repeatSteps is 0; without this
        // wait the endless loop would never give the frame back.
        if (Time().Frame() == began) co_await NextFrame();
    }
}

// Position, scale and size run side by side, each with its own start time. An empty list starts no
// track. The start time is handed over by value, so the routine keeps no pointer into the lists.
void AnimationController::StartTransformTracks() {
    const std::array<std::pair<AnimationType, const CustomAnimation*>, 3> tracks{{
        {AnimationType::position,
         rectTransform.animationsPosition.empty() ? nullptr : &rectTransform.animationsPosition.front()},
        {AnimationType::scale,
         rectTransform.animationsScale.empty() ? nullptr : &rectTransform.animationsScale.front()},
        {AnimationType::widthHeight, rectTransform.animationsWidthHeight.empty()
                                         ? nullptr
                                         : &rectTransform.animationsWidthHeight.front()},
    }};
    for (const auto& [kind, first] : tracks) {
        if (first) StartRoutine(TransformTrack(kind, first->startTime));
    }
}

// Plays its list once; this track has no repeats.
Routine AnimationController::SetActiveTrack() {
    if (setActive.animations.empty()) co_return;
    while (timer < setActive.animations.front().startTime) co_await NextFrame();
    for (const auto& step : std::vector(setActive.animations)) {
        if (step.type == AnimationType::hold) co_await Hold(step);
        if (step.type == AnimationType::setActive) co_await Switch(step);
    }
}

Routine AnimationController::Hold(CustomAnimation step) {
    if (step.realtime) {
        co_await Toolbox::WaitForSecondsRealtime(step.Duration());
    } else {
        co_await Toolbox::WaitForSeconds(step.Duration());
    }
}

// Takes the step by value, as the routine outlives the call that made it. The raw group pointer
// serves only up to the first wait; after that the canvas reference is checked again before each
// use, since the canvas may go away between frames.
Routine AnimationController::Opacity(CustomAnimation step) {
    CanvasGroup* group = canvasGroup.canvas.Get();
    if (!canvasGroup.shouldAnimate || !group) co_return;
    const AnimationCanvasGroupOpacity range = step.properties.canvasGroupAlpha;
    const float duration = step.Duration();
    group->SetAlpha(range.start);
    // With a duration of 0.5 and frames of 0.2, progress is 0, 0.4 and 0.8; the next elapsed, 0.6,
    // leaves the loop. The line after the loop then sets the exact end, which the last frame
    // seldom hits. As the test includes equality, a step of length 0 still passes through the loop
    // once and waits a frame.
    for (float elapsed = 0; elapsed <= duration; elapsed += Elapsed(step)) {
        if (!canvasGroup.canvas) co_return;
        canvasGroup.canvas->SetAlpha(
            Blend(range.start, range.end, step.curve.Evaluate(Progress(elapsed, duration))));
        co_await NextFrame();
    }
    if (canvasGroup.canvas) canvasGroup.canvas->SetAlpha(range.end);
}

Routine AnimationController::Position(CustomAnimationRectTransformPosition step) {
    if (!rectTransform.rectTransform) co_return;
    const float duration = step.Duration();
    // Converting to Vec2 drops z, so only x and y of the positions count.
    rectTransform.rectTransform->SetLocalPosition(Vec2(step.startPosition));
    for (float elapsed = 0; elapsed <= duration; elapsed += Elapsed(step)) {
        if (!rectTransform.rectTransform) co_return;
        const float factor = step.curve.Evaluate(Progress(elapsed, duration));
        rectTransform.rectTransform->SetLocalPosition(
            Vec2(Blend(step.startPosition, step.endPosition, factor)));
        co_await NextFrame();
    }
    if (rectTransform.rectTransform) {
        // With endAnimationAtStart the element jumps back to its start once the motion is over.
        const Vec3 end = step.endAnimationAtStart ? step.startPosition : step.endPosition;
        rectTransform.rectTransform->SetLocalPosition(Vec2(end));
    }
}

Routine AnimationController::Scale(CustomAnimationRectTransformScale step) {
    if (!rectTransform.rectTransform) co_return;
    Object& element = rectTransform.rectTransform->Owner();
    // The current scale must be read before startScale is written below, or the blend would begin
    // from startScale instead.
    const Vec3 from = step.useCurrentScaleAsStart ? element.LocalScale() : step.startScale;
    const float duration = step.Duration();
    element.SetLocalScale(step.startScale);
    // The strict test skips the loop for a step of length 0, which goes to endScale without
    // waiting a frame. Inside it, element is touched only after the transform has been checked, as
    // the reference was taken before the waits.
    for (float elapsed = 0; elapsed < duration; elapsed += Elapsed(step)) {
        if (!rectTransform.rectTransform) co_return;
        element.SetLocalScale(Blend(from, step.endScale, step.curve.Evaluate(Progress(elapsed, duration))));
        co_await NextFrame();
    }
    if (rectTransform.rectTransform) element.SetLocalScale(step.endScale);
}

Routine AnimationController::Size(CustomAnimationRectTransformWidthHeight step) {
    if (!rectTransform.rectTransform) co_return;
    // Read ahead of the write to sizeDelta below, for the same reason as in Scale. When passes
    // repeat, the current size is what the last pass left: going from 100 to 200, a second pass
    // starts at 200 and shows no motion unless endAnimationAtStart or another step has changed the
    // size.
    const Vec2 from =
        step.useCurrentWidthHeightAsStart ? rectTransform.rectTransform->sizeDelta : step.startWidthHeight;
    const float duration = step.Duration();
    rectTransform.rectTransform->sizeDelta = step.startWidthHeight;
    for (float elapsed = 0; elapsed < duration; elapsed += Elapsed(step)) {
        if (!rectTransform.rectTransform) co_return;
        rectTransform.rectTransform->sizeDelta =
            Blend(from, step.endWidthHeight, step.curve.Evaluate(Progress(elapsed, duration)));
        co_await NextFrame();
    }
    if (rectTransform.rectTransform) {
        rectTransform.rectTransform->sizeDelta =
            step.endAnimationAtStart ? step.startWidthHeight : step.endWidthHeight;
    }
}

// The wait follows even when there is no object, so three switches in a row fall on three
// successive frames.
Routine AnimationController::Switch(CustomAnimationSetActive step) {
    if (setActive._gameObject) setActive._gameObject->SetActive(step.active);
    co_await NextFrame();
}

}  // namespace Tarnwick
