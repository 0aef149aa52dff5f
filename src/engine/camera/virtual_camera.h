#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/service.h"

namespace Tarnwick {

class Camera;

/// Keeps a followed object at a set distance in front of the camera, ahead of where it is going, and lags
/// behind it by the damping. The body stage of a virtual camera on the same object.
class FramingTransposer : public Component {
public:
    static void Describe(Type<FramingTransposer>& type);

    /// Where the camera wants to be for a target at `targetPosition` moving at `targetVelocity`.
    Vec3 DesiredPosition(Vec3 targetPosition, Vec3 targetVelocity) const;

    float cameraDistance = 10;
    Vec3 trackedObjectOffset{0};
    float lookaheadTime = 0;       ///< Seconds of the target's motion to lead it by.
    float lookaheadSmoothing = 0;  ///< Seconds over which the lead settles.
    float xDamping = 1;  ///< Roughly the seconds that the camera takes to catch up, along its own axes.
    float yDamping = 1;
    float zDamping = 1;
};

/// Smooth random shake added to a virtual camera on the same object, scaled by the two gains.
class CameraNoise : public Component {
public:
    static void Describe(Type<CameraNoise>& type);

    /// The offset at this time, along the camera's own axes.
    Vec3 Offset(double seconds) const;

    float amplitude = 0.5f;  ///< In units, at gain 1.
    float frequency = 1;     ///< Shakes a second, at gain 1.
    float amplitudeGain = 0;
    float frequencyGain = 1;
};

/// A point of view that the brain may put the real camera at. The live one is the enabled camera of the
/// highest priority; of equals, the one enabled last.
class VirtualCamera : public Component {
public:
    static void Describe(Type<VirtualCamera>& type);

    /// The body stage, if it is a framing transposer.
    FramingTransposer* Framing() const;

    void SetFollow(Object* target);

    /// Where it puts the camera this frame, shake included.
    Vec3 State() const { return state; }
    float FieldOfView() const { return fieldOfView; }

    void OnEnable() override;
    void OnDisable() override;

    Ref<Object> follow;
    int priority = 10;
    float fieldOfView = 60;

private:
    friend class CameraBrain;
    friend class CameraDirector;

    /// Moves on by `seconds` of the brain's time, once a frame at most.
    void Advance(float seconds);

    Vec3 state{0};
    Vec3 lastTargetPosition{0};
    Vec3 leadVelocity{0};  ///< The target's velocity, smoothed by the look-ahead smoothing.
    double noiseClock = 0;
    std::int64_t advancedIn = -1;
    std::uint64_t enabledAt = 0;
    bool placed = false;
};

/// On the object of a real camera: places it where the live virtual camera is, blending from the last one,
/// and adds the impulses under way.
class CameraBrain : public Component {
public:
    static void Describe(Type<CameraBrain>& type);

    VirtualCamera* ActiveVirtualCamera() const { return active.Get(); }
    bool IsBlending() const { return blendLeft > 0; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The world calls this once a frame, after the after-frame hooks.
    void Advance();

    bool ignoreTimeScale = false;  ///< Moves on real time, so the view keeps its pace in slow motion.
    float defaultBlend = 1;        ///< Seconds of an ease in and out between two cameras; 0 cuts.

private:
    VirtualCamera* Choose() const;
    /// Where the blend under way puts the view, given the camera that it goes to.
    Vec3 BlendedPosition(const VirtualCamera& to) const;
    float BlendShare() const;

    Ref<Camera> camera;
    Ref<VirtualCamera> active;
    Ref<VirtualCamera> previous;  ///< Blended from while it is still live.
    /// Otherwise the blend starts from where the view was, kept as an offset from the live camera, so that
    /// the view moves on with it: a blend cut short by the next one does not leave the view behind.
    Vec3 blendOffset{0};
    Quat blendFromRotation = kNoRotation;
    float blendFromFieldOfView = 60;
    float blendLeft = 0;
    float blendLength = 0;
    bool cutShort = false;  ///< The blend took over from another.
};

/// Knows the virtual cameras and the brains, and moves the brains' cameras once a frame.
class CameraDirector : public Service {
public:
    void UpdateCameras() override;

private:
    friend class CameraBrain;
    friend class VirtualCamera;

    std::vector<VirtualCamera*> cameras;
    std::vector<CameraBrain*> brains;
    std::uint64_t enableCount = 0;
};

/// What an impulse source sends: a shake mostly along the velocity that it is given, a third as much across
/// it, and as strong as the velocity is long, shaped over time.
struct ImpulseDefinition {
    static void Describe(Type<ImpulseDefinition>& type);

    float amplitudeGain = 1;
    float frequencyGain = 1;  ///< Shakes a second.
    float attackTime = 0;
    float sustainTime = 0.2f;
    float decayTime = 0.7f;

    /// From 0 to 1 and back to 0 over the impulse's life; 0 once it is over.
    float Envelope(float elapsed) const;
    float Length() const { return attackTime + sustainTime + decayTime; }
};

/// Sends impulses to every brain's camera.
class ImpulseSource : public Component {
public:
    static void Describe(Type<ImpulseSource>& type);

    void GenerateImpulse(Vec3 velocity);
    void GenerateImpulse() { GenerateImpulse({0, -1, 0}); }

    ImpulseDefinition impulseDefinition;
};

/// The shakes under way, which brains add to their cameras. It runs on game time unless told to ignore it.
class Impulses : public Service {
public:
    void Add(const ImpulseDefinition& definition, Vec3 velocity);

    /// The sum of all shakes now, and forgets the ones that have ended.
    Vec3 Displacement();

    bool IsShaking() const { return !shakes.empty(); }

    void UpdateCameras() override;

    bool ignoreTimeScale = false;

private:
    struct Shake {
        ImpulseDefinition definition;
        Vec3 velocity;
        float elapsed;
        float seed;
    };

    /// Ages the shakes by this frame's time, once a frame.
    void Advance();

    friend class CameraBrain;

    std::vector<Shake> shakes;
    Vec3 lastDisplacement{0};
    std::int64_t advancedIn = -1;
    float seeds = 0;
};

}  // namespace Tarnwick
