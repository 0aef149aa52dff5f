#pragma once

#include "game/combat/bullets/base_bullet.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {

class FloatVariable;
class TrailRenderer;

/// Flies under its own thrust, locks on to the first thing that its sensor meets ahead, and turns after it.
class BulletHomingMissile : public BaseBullet {
public:
    static void Describe(Type<BulletHomingMissile>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnStep() override;
    void OnDisable() override;
    void TriggerBullet() override { AddRelativeForce(); }

    /// Picks the way to turn toward a heading.
    void SetAngle(float targetAngle);

    /// Turns that way, unless the point already lies ahead.
    void SetTarget(Vec3 point);

    void AddThrust(float force);

    /// Its beep, held with the game and ended with the scene.
    void PauseAudio();
    void ResumeAudio();
    void StopAudio();

    float defaultTurnSpeed = 1;
    float startingAngVelovcity = 0.2f;
    float minTurnAngle = 1;
    float reduceSpeedTurnAngle = 2;
    Ref<FloatVariable> thrust;
    float sphereSize = 2;
    LayerMask layerMask;
    float maxRayDistance = 10;
    Ref<AudioObject> homingMissileBeepAudioRef;
    Ref<TrailRenderer> trail;
    float trailTime = 0.08f;

    Ref<Object> target;
    float turnSpeed = 0;
    bool turnRight = false;
    AudioObject homingMissileBeepAudio;  ///< Each missile beeps for itself.

private:
    void LookForTarget();
    void AddTorque(float angle);
};

}  // namespace Tarnwick
