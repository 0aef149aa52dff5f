#pragma once

#include "engine/scene/component.h"
#include "game/combat/damage/death.h"
#include "game/framework/pools.h"

namespace Tarnwick {

class BoolVariable;
class Death;
class EnemyData;
class Energy;
class Flash;
class GlobalGameVariables;
class ObjectDetectionV2;
class TakeDamage;
class TargetList;
class Thrust;
class TurnShip;
class TurnShipNoPhys;
class Weapon;
class WeaponController;

/// The brain of an enemy ship, built of the same parts as the player's. Each frame it decides whether to
/// thrust and shoot; each physics step it points the ship at the player, or at a point beside whatever the
/// sensor finds in the way.
class EnemyController : public Component, public IOnObjectSpawn, public DifficultySource {
public:
    enum class Side { Left, Right };

    static void Describe(Type<EnemyController>& type);

    void OnCreate() override;
    void OnStart() override {}
    void OnEnable() override {}
    void OnDisable() override {}
    void OnFrame() override;
    void OnStep() override;

    /// The spawner has placed it and turned its root the way it should face.
    void OnObjectSpawn() override;

    int GetDifficulty() const override;

    virtual void CheckDistanceToTarget();
    virtual void Shoot();

    void Thrust();
    void StopThrust();
    void StopShooting();
    void DetectionCheck();
    void LookAtTarget(Vec3 target);
    Vec3 GetAdjacentPoint(Side side, Vec3 point) const;
    void SetForward();

    Ref<EnemyData> enemyData;
    Ref<GlobalGameVariables> global;
    Ref<Object> objectDirection;  ///< 'Direction' goes here.
    Ref<Energy> energy;
    Ref<TakeDamage> takeDamage;
    Ref<Tarnwick::Thrust> thrust;
    Ref<TurnShip> turnShip;
    Ref<TurnShipNoPhys> turnShipNoPhys;
    Ref<WeaponController> weaponController;
    Ref<Death> death;
    Ref<Flash> flash;
    Ref<TargetList> targetList;
    Ref<ObjectDetectionV2> detection;
    Ref<BoolVariable> playerIsDead;
    bool hasWeapon = true;
    Ref<Object> enemyWeapon;
    Ref<Weapon> weapon;
    bool parentToDirection = true;
    bool isObstructed = false;
    bool hasClearPath = false;
    Vec3 destination = kZero;
    float objectAvoidOffsetDistance = 2;
    float dist = 2;

protected:
    bool IsPaused() const;
    bool PlayerIsDead() const;

    /// The angle between the way to the player and the weapon's aim.
    float AimAngle() const;
    bool CanShoot() const;

    void SetThrusting(bool thrusting);
};

/// The large one: it always thrusts, and once it has started shooting it never tells its weapon to stop.
class EnemyControllerBiggie : public EnemyController {
public:
    void CheckDistanceToTarget() override;
};

/// Stays where it is, spinning and firing without pause.
class EnemyControllerTurret : public EnemyController {
public:
    void OnStart() override {}
    void OnEnable() override {}
    void OnFrame() override;
    void OnStep() override {}
};

}  // namespace Tarnwick
