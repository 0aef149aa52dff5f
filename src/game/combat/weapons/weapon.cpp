/*
 * Fires pooled bullets at the pace and clip size given by `weaponData`. OnStart builds the muzzles
 * and looks up the ship's body, speed cap and energy among the parents. FireWeapon then checks
 * clip and timer, launches through WeaponLogic, pushes the ship back through Recoil and charges
 * the player's energy. The shot that empties the clip starts Reload, which sets `shotsFired` back
 * to zero.
 */
#include "game/combat/weapons/weapon.h"

#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "game/combat/bullets/base_bullet.h"
#include "game/combat/energy/energy.h"
#include "game/combat/movement/velocity_handler.h"
#include "game/combat/shared.h"
#include "game/framework/object_details.h"
#include "game/framework/pools.h"
#include "game/framework/records/items.h"
#include "game/framework/toolbox.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {

void Weapon::Describe(Type<Weapon>& type) {
    type.Field("weaponData", &Weapon::weaponData)
        .Field("weaponVisualPrefab", &Weapon::weaponVisualPrefab)
        .Field("bulletPool", &Weapon::bulletPool)
        .Field("shipDirection", &Weapon::shipDirection)
        .Field("shotBy", &Weapon::shotBy)
        .Field("forceMode", &Weapon::forceMode)
        .Operation("FireWeapon", &Weapon::FireWeapon)
        .Operation("ResetOnAwake", &Weapon::ResetOnAwake);
}

void Weapon::OnStart() {
    CreateSpawnPoints();
    rb = Owner().GetInParents<RigidBody>();
    velocityHandler = Owner().GetInParents<VelocityHandler>();
    energy = Owner().GetInParents<Energy>();
    if (Object* parent = Owner().Parent()) {
        const ObjectDetails* details = parent->Get<ObjectDetails>();
        // Looks no further than the grandparent. The player's gun needs that second step, as it
        // hangs under the direction child of the ship.
        if (!details && parent->Parent()) details = parent->Parent()->Get<ObjectDetails>();
        if (details) weaponOwner = details->objectType;
    }
    // Decided by the name of the object type; only the player pays energy, and only other owners
    // have their bullets scaled by `forceMod`.
    isPlayer = weaponOwner && weaponOwner->name == "Player_Tag";
    if (weaponVisualPrefab) {
        Object& visual = TheWorld().Instantiate(*weaponVisualPrefab, &Owner());
        visual.SetLocalPosition(kZero);
        visual.SetLocalRotation(kNoRotation);
    }
}

void Weapon::CreateSpawnPoints() {
    bulletSpawnPoint.clear();
    if (!weaponData) return;
    for (std::size_t i = 0; i < weaponData->bulletSpawnPoint.size(); ++i) {
        Object& point = TheWorld().CreateObject("BulletSpwan", &Owner());
        point.SetLocalPosition(weaponData->bulletSpawnPoint[i]);
        const auto& rotations = weaponData->bulletSpawnPointRotation;
        // A muzzle without a matching rotation entry points straight ahead of the gun.
        point.SetLocalRotation(FromEuler(i < rotations.size() ? rotations[i] : kZero));
        bulletSpawnPoint.emplace_back(&point);
    }
}

void Weapon::FireWeapon() {
    if (!weaponData) return;
    const double now = Time().Now();
    currentShot = now;
    // With an empty clip, calls do nothing until the reload has finished.
    if (shotsFired >= weaponData->ammoCount) return;
    if (now >= nextShot) {
        isShooting = true;
        ++shotsFired;
        // `rateOfFire` is the gap in seconds: at 0.25, a shot at 3.0 allows the next at 3.25.
        nextShot = now + weaponData->rateOfFire;
        WeaponLogic();
        Recoil();
        if (isPlayer && energy) energy->UpdateEnergy(weaponData->energyCost, true);
    }
    // Only the shot that empties the clip gets past the check above and arrives here, so holding
    // the trigger starts no further reloads.
    if (shotsFired >= weaponData->ammoCount) {
        isShooting = false;
        StartRoutine(Reload());
    }
}

void Weapon::Recoil() {
    if (shipDirection) direction = -shipDirection->Up();
    const float recoil = weaponData->recoil;
    // A kick stronger than the normal limit would be trimmed away at once, so the cap is lifted to
    // it and left to decay in VelocityHandler.
    if (velocityHandler && recoil > velocityHandler->terminalVelocity)
        velocityHandler->currentMaxVelocity = recoil;
    if (!rb) return;
    // At half the gameplay time scale the push is doubled.
    const Vec3 push = direction * Toolbox::CalculateForce(recoil, rb->mass) / GameplayTimeScale();
    rb->AddForce(rb->Owner().Rotation() * push, forceMode);
}

void Weapon::WeaponLogic() {
    if (!bulletPool) return;
    for (const Ref<Object>& point : bulletSpawnPoint) {
        if (!point) continue;
        Object* bullet = bulletPool->GetNextInactivePooledObject(point->Position(), point->Rotation());
        // An exhausted pool gives nothing to launch; the muzzle stays silent for this shot.
        BaseBullet* shot = bullet ? bullet->Get<BaseBullet>() : nullptr;
        if (!shot) continue;
        if (weaponData->bulletAudio) weaponData->bulletAudio->PlaySingle(Owner());
        // The bullet is reused, so its owner, force and modifier are overwritten before
        // TriggerBullet, and its lifetime before StartBulletLife.
        shot->shotBy = shotBy;
        shot->shotByGameObject = &Owner();
        shot->shotByTag = weaponOwner;
        shot->initialForce = weaponData->force;
        shot->forceMod = isPlayer ? 1 : weaponData->forceMod;
        shot->TriggerBullet();
        shot->lifetime = weaponData->bulletLifetime;
        shot->StartBulletLife();
    }
}

Routine Weapon::Reload() {
    co_await Toolbox::WaitForSeconds(weaponData->reloadTime);
    shotsFired = 0;
}

}  // namespace Tarnwick
