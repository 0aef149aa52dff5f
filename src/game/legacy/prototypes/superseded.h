#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "game/combat/bullets/base_bullet.h"
#include "game/combat/weapons/weapon.h"
#include "game/enemies/behaviour/enemy_controller.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {

class Animator;
class LineRenderer;
class Material;
class TurnShipNoPhys;

/// The player's former beam: from each muzzle to the first thing in the way, hurting it and slowing the
/// ship's turn for as long as the trigger is held.
class WeaponLaser : public Weapon {
public:
    static void Describe(Type<WeaponLaser>& type);

    ~WeaponLaser() override;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override { laserIsActive = false; }
    void FireWeapon() override;

    Ref<LineRenderer> lineRenderer;
    Ref<Template> laserBase;
    Ref<Object> laserBaseObj;
    float minTileAmount = 0;
    float maxTileAmount = 20;
    float laserBeamSize = 1;
    float slowDownTurnSpeed = 0;
    float maxDistance = 15;
    float damage = 1;
    bool laserPassesThroughObjects = false;
    Ref<Object> laserTarget;
    std::vector<Ref<Object>> nodes;
    std::vector<Ref<Material>> materials;
    Vec2 tileAmount{0};
    LayerMask layerMask;
    bool laserIsActive = false;
    bool laserNeedsToBeReset = false;
    std::optional<CastHit> hitInfo;
    Ref<TurnShipNoPhys> turnShipNoPhys;
    Ref<AudioObject> laserSDFRef;
    Ref<AudioObject> laserSFX;

private:
    void ResetLaser();
    void Laser(Vec3 start, Vec3 end);
    void Damage(Object& obj);
    void SetLaserSize(float size, Material* material);

    std::unique_ptr<AudioObject> ownSound;
};

/// A stand-in for the big laser enemy: its shot plays a laser animation and a sound, at most every ten
/// seconds.
class biggieFakeLaser_temp : public EnemyController {
public:
    static void Describe(Type<biggieFakeLaser_temp>& type);

    void OnCreate() override;
    void OnStart() override { EnemyController::OnStart(); }
    void OnEnable() override;
    void OnFrame() override { EnemyController::OnFrame(); }
    void Shoot() override;

    Ref<Animator> animator;
    double nextShootTime = 5;
    float shootInterval = 10;
    Ref<AudioObject> laserAudio;
    Ref<Object> laserPreFire;
    Ref<Object> laser;
    Vec3 laserPreFireOriginalPos = kZero;
    Vec3 laserOriginal = kZero;
};

/// The damage volume of the big enemy's animated laser: it hurts whatever damageable thing stays inside.
class biggieFakeBullet_temp : public BaseBullet {
public:
    static void Describe(Type<biggieFakeBullet_temp>& type);

    void OnTriggerEnter(Collider& /*other*/) override {}
    void OnInvisible() override {}
    void OnTriggerStay(Collider& other) override;
};

}  // namespace Tarnwick
