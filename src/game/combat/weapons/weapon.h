#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

namespace Tarnwick {

class Energy;
class GameObjectPool;
class ObjectType;
class Template;
class VelocityHandler;
class WeaponData;

/// A gun, the player's or an enemy's, driven by its `weaponData`. A shot takes one pooled bullet for each
/// muzzle and pushes the ship back; an empty clip reloads by itself. The ship's controller sets
/// `weaponData`, `bulletPool` and `shipDirection` before the weapon starts.
class Weapon : public Component {
public:
    static void Describe(Type<Weapon>& type);

    void OnStart() override;

    /// Call every frame while the trigger is held.
    virtual void FireWeapon();

    /// Spawns the bullets of one shot.
    virtual void WeaponLogic();

    virtual Routine Reload();

    /// Refills the clip.
    virtual void ResetOnAwake() { shotsFired = 0; }

    void AssignShipDirection(Object* transform) { shipDirection = transform; }

    Ref<WeaponData> weaponData;
    Ref<Template> weaponVisualPrefab;
    Ref<GameObjectPool> bulletPool;
    Ref<Object> shipDirection;
    int shotBy = 0;
    ForceMode forceMode = ForceMode::Force;  ///< Of the recoil.

    Ref<ObjectType> weaponOwner;
    std::vector<Ref<Object>> bulletSpawnPoint;
    int shotsFired = 0;
    double nextShot = 0;
    double currentShot = 0;
    Vec3 direction = kRight;
    bool isPlayer = false;
    bool isShooting = false;

protected:
    Ref<RigidBody> rb;
    Ref<VelocityHandler> velocityHandler;
    Ref<Energy> energy;

private:
    void CreateSpawnPoints();
    void Recoil();
};

/// A weapon with no behaviour of its own.
class WeaponBurst : public Weapon {};

}  // namespace Tarnwick
