#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace Tarnwick {

class CanvasGroup;
class FloatVariable;
class RectTransform;

enum class AnimationType {
    position,
    rotation,
    scale,
    rectPosition,
    canvasGroup,
    hold,
    setActive,
    widthHeight
};
constexpr auto Names(AnimationType) {
    return std::array{"position",    "rotation", "scale",     "rectPosition",
                      "canvasGroup", "hold",     "setActive", "widthHeight"};
}

struct AnimationCanvasGroupOpacity {
    static void Describe(Type<AnimationCanvasGroupOpacity>& type);

    float start = 0;
    float end = 0;
};

struct AnimationProperties {
    static void Describe(Type<AnimationProperties>& type);

    AnimationCanvasGroupOpacity canvasGroupAlpha;
};

/// One step of a track: a property eased from a start to an end value over a duration, or a hold.
struct CustomAnimation {
    static void Describe(Type<CustomAnimation>& type);

    /// Seconds, from the shared variable if so chosen.
    float Duration() const;

    std::string name;
    float startTime = 0;  ///< Only the first step of a track is read.
    float duration = 0;
    Ref<FloatVariable> durationFloatVariable;
    bool useFloatVariable = false;
    Curve curve;
    bool animationStarted = false;
    AnimationProperties properties;
    AnimationType type = AnimationType::position;
    bool realtime = false;
    bool endAnimationAtStart = false;
};

struct CustomAnimationCanv : CustomAnimation {
    static void Describe(Type<CustomAnimationCanv>& type);
};

struct CustomAnimationSetActive : CustomAnimation {
    static void Describe(Type<CustomAnimationSetActive>& type);

    bool active = false;
};

struct CustomAnimationRectTransformPosition : CustomAnimation {
    static void Describe(Type<CustomAnimationRectTransformPosition>& type);

    Vec3 startPosition = kZero;
    Vec3 endPosition = kZero;
};

struct CustomAnimationRectTransformScale : CustomAnimation {
    static void Describe(Type<CustomAnimationRectTransformScale>& type);

    Vec3 startScale{1};
    Vec3 endScale{1};
    bool useCurrentScaleAsStart = false;
};

struct CustomAnimationRectTransformWidthHeight : CustomAnimation {
    static void Describe(Type<CustomAnimationRectTransformWidthHeight>& type);

    Vec2 startWidthHeight{0};
    Vec2 endWidthHeight{0};
    bool useCurrentWidthHeightAsStart = false;
};

struct AnimationCanvasGroup {
    static void Describe(Type<AnimationCanvasGroup>& type);

    bool shouldAnimate = true;
    Ref<CanvasGroup> canvas;
    int repeatSteps = 1;
    bool repeatStepsInfinite = false;
    std::vector<CustomAnimationCanv> animations;
};

struct AnimationRectTransform {
    static void Describe(Type<AnimationRectTransform>& type);

    bool shouldAnimate = true;
    Ref<RectTransform> rectTransform;
    int repeatSteps = 1;
    bool repeatStepsInfinite = false;
    std::vector<CustomAnimationRectTransformPosition> animationsPosition;
    std::vector<CustomAnimationRectTransformScale> animationsScale;
    std::vector<CustomAnimationRectTransformWidthHeight> animationsWidthHeight;
};

struct AnimationGameObject {
    static void Describe(Type<AnimationGameObject>& type);

    Ref<Object> _gameObject;
    std::vector<CustomAnimationSetActive> animations;
};

/// Plays five tracks of steps on an interface element from one timer of game time: the opacity of a canvas
/// group, the local position, the local scale, the size, and whether one object is active.
class AnimationController : public Component {
public:
    static void Describe(Type<AnimationController>& type);

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Starts the tracks afresh from time 0, stopping a run that is going.
    void StartTime();
    void StopAnimation();

    /// A hold or an opacity step, not awaited; other kinds do nothing.
    void StartAnimation(const CustomAnimation& animation);
    Routine PlayAnimations(std::vector<CustomAnimation> list);

    std::string animationName;
    AnimationCanvasGroup canvasGroup;
    AnimationRectTransform rectTransform;
    AnimationGameObject setActive;
    Ref<Object> gameObj;
    Ref<CanvasGroup> canvasG;
    Ref<Component> richText;
    std::vector<CustomAnimation> animations;
    float timer = 0;
    RoutineHandle coroutineTimer;
    bool timerIsRunning = false;
    bool playOnStart = false;

private:
    Routine Timer();
    Routine CanvasTrack();
    Routine CanvasPass();
    Routine TransformPass(AnimationType kind);
    Routine TransformTrack(AnimationType kind, float startTime);
    void StartTransformTracks();
    Routine SetActiveTrack();

    Routine Hold(CustomAnimation step);
    Routine Opacity(CustomAnimation step);
    Routine Position(CustomAnimationRectTransformPosition step);
    Routine Scale(CustomAnimationRectTransformScale step);
    Routine Size(CustomAnimationRectTransformWidthHeight step);
    Routine Switch(CustomAnimationSetActive step);
};

}  // namespace Tarnwick
