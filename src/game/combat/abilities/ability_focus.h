#pragma once

#include "engine/scene/component.h"
#include "game/combat/abilities/ability.h"

namespace Tarnwick {

class AbilityFocusManager;
class FramingTransposer;
class Renderer;
class RigidBody;
class ThrustSettings;
class TurnShip;
class VelocityHandler;
class VirtualCamera;
class WeaponData;

/// Slow motion: the world slows down while the player's ship keeps its real-time handling, the game camera
/// takes its own framing, and the ship leaves fading afterimages behind.
class AbilityFocus : public Ability {
public:
    static void Describe(Type<AbilityFocus>& type);

    void Initialize(Object& ship) override;
    void Activate() override;
    void BeginCooldown() override;

    float focusTurnSpeed() const { return originalTurnSpeed * turnSpeedFactor; }

    float turnSpeedFactor = 1;
    float originalTurnSpeed = 0;
    float originalMaxSpeed = 0;
    float originalThrustMax = 0;
    float originalThrustIncrement = 0;
    float focusSpeed = 0;
    float slowdownFactor = 1;       ///< The time scale while focused.
    float changeSpeedDuration = 0;  ///< Real seconds of each easing.

    float cameraZoomDistance = 10;
    Vec3 trackedObjectOffset = kZero;
    float lookAheadTime = 0;
    float lookAheadSmoothing = 0;
    float damping = 1;

    float originalFixedDeltaTime = 0;
    Ref<AbilityFocusManager> focusManager;
    Ref<VelocityHandler> velocityHandler;
    Ref<ThrustSettings> thrustSettings;
    Ref<WeaponData> weaponData;
    float rateOfFireOriginal = 0;
    float rateOfFireFocused = 0;
    Ref<Object> parentGameObject;

    float cloneSpawnRate = 1;  ///< Real seconds between afterimages.
    float cloneLifetime = 1;
    Color cloneStartColor = kWhite;
    Color cloneEndColor = kWhite;
};

/// Eases the time scale, the ship's handling and the game camera into focus and out again, and leaves the
/// afterimages.
class AbilityFocusManager : public Component {
public:
    static void Describe(Type<AbilityFocusManager>& type);

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void ActivateFocus();
    void DeactivateFocus();
    /// Gives the ship and the camera back their own values; the game-over sequence has the time scale.
    void PlayerDiesWhileInFocus();

    Ref<TurnShip> turnShipScript;
    float originalTurnSpeed = 0;
    float originalMaxAngularVelocity = 0;
    float originalAngularDrag = 0;
    float originalDrag = 0;
    Ref<VelocityHandler> velocityHandler;
    Ref<RigidBody> rb;

    float cam_distance_original = 0;
    Vec3 cam_trackedObjectOffset_original = kZero;
    float cam_lookAheadTime_original = 0;
    float cam_lookAheadSmoothing_original = 0;
    float cam_damping_original = 0;
    Ref<VirtualCamera> vcam;
    Ref<FramingTransposer> camSettings_transposer;

    Ref<AbilityFocus> focus;

    // The latest easing.
    float _startTime = 1, _endTime = 1, _duration = 0;
    float _startPIDLerpValue = 0, _endPIDLerpValue = 0;
    float _camDistStart = 0, _camDistEnd = 0, _camLookaheadStart = 0, _camLookaheadEnd = 0;
    float _camLookSmoothStart = 0, _camLookSmoothEnd = 0, _camDampStart = 0, _camDampEnd = 0;
    Vec3 _camTrackedOffsetStart = kZero, _camTrackedOffsetEnd = kZero;

    /// One easing's ends.
    struct Easing {
        float startTime = 1, endTime = 1, duration = 0;
        float startPID = 0, endPID = 0;
        float distStart = 0, distEnd = 0, lookaheadStart = 0, lookaheadEnd = 0;
        float smoothStart = 0, smoothEnd = 0, dampStart = 0, dampEnd = 0;
        Vec3 offsetStart = kZero, offsetEnd = kZero;
        float maxSpeedEnd = 0, thrustMaxEnd = 0, thrustIncrementEnd = 0, rateOfFireEnd = 0;
        float slowmo = 0;
    };

    Routine ChangeTime(Easing easing);
    Routine SpawnClones();

private:
    void StartEasing(const Easing& easing);
    void SetTimeScale(float scale);
    void ApplyShipValues(float scale, float pidBlend);
    void ApplyCamera(float distance, float lookahead, float smoothing, float dampingValue, Vec3 offset);
    /// Puts everything that focus touches back to the designer's values.
    void Restore();
};

/// Fades an afterimage from one colour to another.
class ChangeColorOverTime : public Component {
public:
    static void Describe(Type<ChangeColorOverTime>& type);

    Routine ChangeColor(float changeTime, Color startColor, Color endColor);

    Color startColor = kWhite;
    Color endColor = kWhite;
    Ref<Renderer> goRenderer;
};

}  // namespace Tarnwick
