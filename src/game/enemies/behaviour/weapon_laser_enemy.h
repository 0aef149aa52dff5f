#pragma once

#include <memory>
#include <vector>

#include "engine/core/curve.h"
#include "game/combat/weapons/weapon.h"

namespace Tarnwick {

class AudioObject;
class BoxCollider;
class GlobalGameVariables;
class ImpulseSource;
class LineRenderer;
class Material;
class TargetList;
class TurnShip;
class VectorVariable;

/// Where a beam starts and which way it points.
struct BeamRay {
    Vec3 origin = kZero;
    Vec3 direction = kUp;
};

/// A beam in place of a gun. A shot warms up as a thin flashing line with rising beeps, then burns as a wide
/// beam that hurts everything of another side inside its box on every physics step, and then reloads.
class WeaponLaserEnemy : public Weapon {
public:
    static void Describe(Type<WeaponLaserEnemy>& type);

    WeaponLaserEnemy();
    ~WeaponLaserEnemy() override;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnTriggerStay(Collider& other) override;

    /// Asks for a shot; ignored while one is under way.
    void FireWeapon() override;
    void WeaponLogic() override;
    Routine Reload() override;

    /// Back to ready.
    void ResetOnAwake() override;

    void Laser(Vec3 start, Vec3 end);
    void SetLaserSize(float size, Material* material);
    void Damage(Object& object);
    std::vector<Vec3> GetPositions() const;
    void CalculateColliderPoints();

    /// The burning beam's roar, held with the game and ended with the scene.
    void PauseAudio();
    void ResumeAudio();
    void StopAudio();

    float maxLaserTime = 0;
    float startLaserTime = 0;
    float currentLaserTime = 0;
    bool weaponHasStarted = false;
    bool activateLaser = false;
    bool warmupIsActive = false;
    bool laserIsActive = false;
    float warmupDuration = 1;
    float laserDuration = 2;
    float warmupSize = 1;  ///< The size of the warmup beam.
    float warmupSpeedStart = 5;
    float warmupSpeedEnd = 40;
    float activeSize = 2;  ///< The size of the active damaging beam.
    LayerMask layerMask;
    Ref<GlobalGameVariables> global;
    bool hasMaxTime = true;
    Ref<LineRenderer> lineRenderer;
    float maxDistance = 15;
    float damage = 1;  ///< On every physics step, for each collider in the beam.
    bool laserPassesThroughObjects = false;
    BeamRay ray;
    Ref<BoxCollider> boxCollider;
    std::vector<Vec2> colliderPoints;
    Ref<Object> laserTarget;
    Ref<Object> laserStart;
    std::vector<Ref<Object>> nodes;
    std::vector<Ref<Material>> materials;  ///< The warm-up's, then the burning beam's.
    Vec2 tileAmount{1};
    Ref<Template> laserBase;
    Ref<Object> laserBaseObj;
    float shakeAmount = 0;
    float shakeSize = 0;
    Ref<ImpulseSource> cameraImpulseSource;
    Ref<AudioObject> enemyLaserChargeRef;
    Ref<AudioObject> enemyLaserCharge;
    Ref<AudioObject> enemyLaserBlastRef;
    Ref<AudioObject> enemyLaserBlast;

private:
    Routine WarmupLaser();
    Routine FireLaser();
    bool IsPaused() const;
    Material* LineMaterial() const;

    std::unique_ptr<AudioObject> ownCharge;
    std::unique_ptr<AudioObject> ownBlast;
};

/// Turns the beam weapon above it toward the target: slowly while it warms up and burns, a little faster
/// when the target is far, and making up for the spin of the ship that carries it.
class AimWeapon : public Component {
public:
    static void Describe(Type<AimWeapon>& type);

    void OnStart() override;
    void OnFrame() override;

    Ref<VectorVariable> target;
    float targetAngle = 0;
    Quat currentRotation = kNoRotation;
    Quat targetRotation = kNoRotation;
    bool turnRight = false;
    Ref<Object> parent;
    float defaultTurnSpeed = 1;
    float reducedTurnSpeed_Warmup_MinRange = 1;
    float reducedTurnSpeed_Warmup_MaxRange = 2;
    float reducedTurnSpeed_Shooting_MinRange = 1;
    float reducedTurnSpeed_Shooting_MaxRange = 2;
    float minDistance = 10;
    float maxDistance = 20;
    Curve curve;
    float speed = 0;
    float newMin = 0;
    float newMax = 0;
    bool isShooting = false;
    bool isWarmup = false;
    Ref<WeaponLaserEnemy> weapon;
    Ref<TurnShip> turnShip;
    Ref<TargetList> targetList;
    float turnAdjustment = 0;
    Vec3 targetPosition = kZero;

private:
    float SpinOfHost() const;

    bool firstFrame = true;
};

/// Turns `from` toward `to` by at most that many degrees.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace Tarnwick
