#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class AudioObject;
class CameraNoise;
class GameEvent;
class ImpulseSource;
class ObjectType;
class ParticleEffect;
class RigidBody;
class ThrustSettings;
class VelocityHandler;

/// Pushes a ship the way it faces with a force that ramps up, and drives its drag, exhaust and engine sound.
/// The ship's controller only switches `thrusting`.
class Thrust : public Component {
public:
    static void Describe(Type<Thrust>& type);

    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;
    void OnDisable() override;

    void Spawn();
    void PauseAudio();
    void ResumeAudio();
    void StopAudio();

    /// One physics step of force, drag and exhaust.
    void Thrusters(float drag, float exhaustSize);

    void SetObjectDirectionTransform(Object* transform) { objectDirection = transform; }
    float AddThrust(float value) const;
    Routine ChangeMaxSpeed(float speed);
    void ShakeVCam(float amplitude, float frequency);

    std::vector<Ref<Object>> shipExhaust{1};
    float exhaustStartSizeOn = 1;
    Ref<Object> objectDirection;  ///< Its up axis is the ship's facing.
    Ref<ThrustSettings> thrustSettings;
    Ref<VelocityHandler> velocityHandler;
    Ref<AudioObject> thrustAudio;
    Ref<ImpulseSource> cameraImpulseSource;
    Ref<GameEvent> shakeUICam;
    Ref<CameraNoise> noise;

    bool thrusting = false;
    float thrust = 0;  ///< The force in use.

    // Working values, reloaded from `thrustSettings` every frame.
    float maxSpeed = 0;
    float thrustMax = 20;
    float thrustIncrement = 2;
    float startSpeed = 4.3f;
    float startLifetime = 0.18f;
    float thustDrag = 0.35f;
    float driftDrag = 0;

private:
    void UpdateThrustSettings();
    void SetParticleTimeScale(bool unscaled);

    std::vector<Ref<ParticleEffect>> shipExhaustParticles;
    Ref<RigidBody> rb;
    Ref<ObjectType> isPlayer;
    bool audioIsPlaying = false;
    bool camIsShaking = false;
    bool isPaused = false;
};

}  // namespace Tarnwick
