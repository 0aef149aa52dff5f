/*
 * Runs a held beam weapon and two simple pieces of a large laser enemy. The beam lives on a flag
 * handshake: firing raises laserIsActive, the after-frame step lowers it, and the frame step shuts
 * the beam down once it finds the flag low. Firing also casts the ray, deals the damage and places
 * the two ends of the line. The enemy part plays an animation and a sound when its target is near
 * and ahead, while a separate trigger volume deals damage. Both kinds of damage pass through one
 * filter that spares the shooter's own side.
 */
#include "game/legacy/prototypes/superseded.h"

#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/combat/damage/take_damage.h"
#include "game/combat/energy/energy.h"
#include "game/combat/movement/turn_ship_no_phys.h"
#include "game/enemies/behaviour/target_list.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/object_details.h"
#include "game/framework/records/items.h"
#include "game/framework/toolbox.h"
#include "game/framework/variables.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {
namespace {

/// Whether a damageable object belongs to another side than `own`.
TakeDamage* Damageable(Object& obj, const ObjectType* own) {
    // Null means "do not hurt": the wrong tag, no details, the same side as own, or no TakeDamage
    // component. Callers need only test the result.
    if (obj.tag != "Damageable") return nullptr;
    const ObjectDetails* details = obj.Get<ObjectDetails>();
    // An object without details has no known side and is spared. Sides are compared as references
    // to the type object, not by name.
    if (!details || details->objectType == own) return nullptr;
    return obj.Get<TakeDamage>();
}

}  // namespace

void WeaponLaser::Describe(Type<WeaponLaser>& type) {
    type.Field("lineRenderer", &WeaponLaser::lineRenderer, Required)
        .Field("laserBase", &WeaponLaser::laserBase, Required)
        .Field("minTileAmount", &WeaponLaser::minTileAmount)
        .Field("maxTileAmount", &WeaponLaser::maxTileAmount)
        .Field("laserBeamSize", &WeaponLaser::laserBeamSize)
        .Field("slowDownTurnSpeed", &WeaponLaser::slowDownTurnSpeed)
        .Field("maxDistance", &WeaponLaser::maxDistance)
        .Field("damage", &WeaponLaser::damage)
        .Field("laserPassesThroughObjects", &WeaponLaser::laserPassesThroughObjects)
        .Field("laserTarget", &WeaponLaser::laserTarget, Required)
        .Field("materials", &WeaponLaser::materials, Required)
        .Field("layerMask", &WeaponLaser::layerMask)
        .Field("laserSDFRef", &WeaponLaser::laserSDFRef);
}

WeaponLaser::~WeaponLaser() = default;

void WeaponLaser::OnCreate() {
    Weapon::OnCreate();
    // The weapon owns its sound player and borrows only the sound from laserSDFRef, so stopping or
    // pausing this beam acts on its own player. laserSFX merely points at it and must not outlive
    // ownSound.
    ownSound = std::make_unique<AudioObject>();
    if (laserSDFRef) ownSound->sound = laserSDFRef->sound;
    laserSFX = ownSound.get();
    SetLaserSize(laserBeamSize, materials.empty() ? nullptr : materials[0].Get());
}

void WeaponLaser::SetLaserSize(float size, Material* material) {
    Log::Info("Setting laser size.");
    if (!lineRenderer) return;
    lineRenderer->startWidth = lineRenderer->endWidth = size;
    lineRenderer->SetMaterial(material);
}

void WeaponLaser::OnStart() {
    Weapon::OnStart();
    // Slot 0 is the first muzzle and slot 1 the target. Without a muzzle slot 0 stays empty, but
    // the size stays 2, which gives the line its two points.
    nodes.assign(2, {});
    if (!bulletSpawnPoint.empty()) nodes[0] = bulletSpawnPoint[0];
    nodes[1] = laserTarget;
    if (lineRenderer) lineRenderer->positions.assign(nodes.size(), kZero);
    if (laserBase && !bulletSpawnPoint.empty() && bulletSpawnPoint[0]) {
        laserBaseObj = &TheWorld().Instantiate(*laserBase, bulletSpawnPoint[0]);
        laserBaseObj->SetLocalPosition(kZero);
    }
    const Object* player = GlobalGameVariables::Instance().PlayerTransform;
    // The turning component is looked up on the player's parent, not on the player itself. If
    // either is absent the pointer stays null and the slowdown is skipped.
    if (player && player->Parent()) turnShipNoPhys = player->Parent()->Get<TurnShipNoPhys>();
}

void WeaponLaser::OnFrame() {
    if (Material* material = lineRenderer ? lineRenderer->OwnMaterial() : nullptr)
        material->SetVector("_Tiling", {tileAmount.x, tileAmount.y, 0, 0});
    // OnAfterFrame lowers laserIsActive, so a held beam survives only if FireWeapon has run again
    // before this check. laserNeedsToBeReset keeps the shutdown from repeating in idle frames.
    if (!laserIsActive && laserNeedsToBeReset) ResetLaser();
}

void WeaponLaser::ResetLaser() {
    if (laserBaseObj) laserBaseObj->SetActive(false);
    laserNeedsToBeReset = false;
    if (laserSFX) laserSFX->Stop();
    // Clearing isShooting matters for the next burst: FireWeapon slows the ship only when it finds
    // this flag false.
    isShooting = laserIsActive = false;
    if (lineRenderer && lineRenderer->IsEnabled()) lineRenderer->SetEnabled(false);
    if (turnShipNoPhys) turnShipNoPhys->SetSpeedDefault();
}

void WeaponLaser::FireWeapon() {
    // The turn is slowed on the first call of a burst only, since isShooting stays true until
    // ResetLaser, which also restores the default speed.
    if (!isShooting && turnShipNoPhys) turnShipNoPhys->SetSpeedSlow(slowDownTurnSpeed);
    isShooting = laserIsActive = laserNeedsToBeReset = true;
    if (laserBaseObj) laserBaseObj->SetActive(true);
    // The cost is passed on every call, so a held trigger pays as often as it calls, not once a
    // burst.
    if (energy && weaponData) energy->UpdateEnergy(weaponData->energyCost, true);

    if (laserSFX) {
        if (!laserSFX->IsPlaying()) laserSFX->Play();
        const auto& global = GlobalGameVariables::Instance();
        // A missing GameIsPaused variable counts as not paused.
        const bool paused = global.GameIsPaused && global.GameIsPaused->value;
        if (!paused) {
            laserSFX->Resume();
        } else if (laserSFX->IsPlaying()) {
            laserSFX->Pause();
        }
        laserSFX->Update3DAttributes(Owner());
    }

    if (!lineRenderer) return;
    // Laser switches the line to local space, so both ends are converted with this object's
    // ToLocal before they are handed over.
    const Object& line = lineRenderer->Owner();
    for (const Ref<Object>& point : bulletSpawnPoint) {
        if (!point) continue;
        const Vec3 origin = point->Position();
        const Vec3 up = point->Up();
        const Vec3 s = line.ToLocal(origin);
        Vec3 e;
        // With pass-through on, the beam ends at laserTarget whatever lies between. No ray is cast
        // on this path, so hitInfo keeps its former value and Damage is not called.
        if (laserPassesThroughObjects && laserTarget) {
            e = line.ToLocal(laserTarget->Position());
        } else {
            // The ray has no length limit; maxDistance sets the beam's length only on a miss. With
            // the default of 15, a miss draws 15 units, while a hit 40 units away draws the full
            // 40.
            hitInfo = Use<Physics>().RayCast(origin, up, Physics::kUnlimited, layerMask);
            if (hitInfo && hitInfo->object) {
                e = line.ToLocal(hitInfo->point);
                const Renderer* seen = hitInfo->object->GetInChildren<Renderer>();
                // A hit ends the beam whether or not it is seen, but damage needs a visible
                // renderer on the object or its children, so targets out of view are not hurt.
                if (seen && seen->IsVisible()) Damage(*hitInfo->object);
            } else {
                e = line.ToLocal(origin + up * maxDistance);
            }
        }
        Laser(s, e);
        // The length from 0 to maxDistance is mapped to the tile range, so the texture keeps its
        // density as the beam changes length. With the defaults, a length of 15 gives 20 tiles.
        // OnFrame passes the value to the material.
        tileAmount = {Toolbox::RemapValues(glm::length(e - s), 0, maxDistance, minTileAmount, maxTileAmount),
                      1};
    }
}

void WeaponLaser::Laser(Vec3 start, Vec3 end) {
    // The caller must have checked lineRenderer, as FireWeapon does. The line is enabled here and
    // disabled in ResetLaser.
    if (!lineRenderer->IsEnabled()) lineRenderer->SetEnabled(true);
    lineRenderer->useWorldSpace = false;
    if (lineRenderer->positions.size() < 2) lineRenderer->positions.resize(2);
    lineRenderer->SetPosition(0, start);
    lineRenderer->SetPosition(1, end);
}

void WeaponLaser::Damage(Object& obj) {
    // The amount is per call and scaled by the time scale, not by the frame's length: damage 1 at
    // scale 0.5 deals 0.5, and at scale 0 deals nothing.
    if (TakeDamage* target = Damageable(obj, weaponOwner)) target->Damage(damage * Time().scale);
}

void biggieFakeLaser_temp::Describe(Type<biggieFakeLaser_temp>& type) {
    type.Field("animator", &biggieFakeLaser_temp::animator, Required)
        .Field("shootInterval", &biggieFakeLaser_temp::shootInterval)
        .Field("laserAudio", &biggieFakeLaser_temp::laserAudio)
        .Field("laserPreFire", &biggieFakeLaser_temp::laserPreFire, Required)
        .Field("laser", &biggieFakeLaser_temp::laser, Required);
}

void biggieFakeLaser_temp::OnCreate() {
    EnemyController::OnCreate();
    // The rest positions are stored before the animation can move the parts, because OnEnable puts
    // them back from these values. Both parts are used without a null test, so they must be
    // assigned.
    laserPreFireOriginalPos = laserPreFire->LocalPosition();
    laserOriginal = laser->LocalPosition();
    laserPreFire->SetActive(false);
    laser->SetActive(false);
}

void biggieFakeLaser_temp::OnEnable() {
    EnemyController::OnEnable();
    laserPreFire->SetLocalPosition(laserPreFireOriginalPos);
    laserPreFire->SetLocalRotation(kNoRotation);
    laser->SetLocalPosition(laserOriginal);
    laser->SetLocalRotation(kNoRotation);
    if (animator) animator->CrossFade("Base Layer.Laser Off", 0);
    // This replaces the field's initial 5, so a freshly enabled enemy may fire as soon as a target
    // qualifies.
    nextShootTime = 0;
}

void biggieFakeLaser_temp::Shoot() {
    if (!targetList || targetList->targetPositions.empty() || !targetList->targetPositions[0] ||
        targetList->distances.empty())
        return;
    // The aim is measured against objectDirection when it is set, otherwise against the enemy's
    // own up axis.
    const Object& facing = objectDirection ? *objectDirection : Owner();
    const float a = AngleBetween(targetList->targetPositions[0]->Value - Owner().Position(), facing.Up());
    const float d = targetList->distances[0];
    const double now = Time().Now();
    // All three limits are strict. A target 50 units away and 30 degrees off fires; one at exactly
    // 60 units does not. With the default interval, a shot at time 12 blocks further ones until
    // after 22.
    if (a < 75 && d < 60 && now > nextShootTime) {
        if (animator) animator->Play("Base Layer.Laser");
        if (laserAudio) laserAudio->PlaySingle(Owner());
        nextShootTime = now + shootInterval;
    }
}

void biggieFakeBullet_temp::Describe([[maybe_unused]] Type<biggieFakeBullet_temp>& type) {}

void biggieFakeBullet_temp::OnTriggerStay(Collider& other) {
    // Damage is dealt on every stay call, so the total grows with the time spent inside. Objects
    // of the side in shotByTag are spared.
    if (TakeDamage* target = Damageable(other.Owner(), shotByTag)) target->Damage(damage);
}

}  // namespace Tarnwick
