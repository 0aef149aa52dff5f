/*
 * Assembles an enemy from its data asset and then flies it. OnCreate gathers the parts on the
 * owner and hangs the ship model and weapon on them; OnObjectSpawn moves the spawner's rotation to
 * the direction child. After that, frames settle thrust and fire from the target list's distances
 * and angles, while physics steps settle where to turn from the sensor's flags. `isObstructed`
 * passes from DetectionCheck to OnStep, to say whether this step's turn is already taken.
 */
#include "game/enemies/behaviour/enemy_controller.h"

#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "game/combat/damage/take_damage.h"
#include "game/combat/energy/energy.h"
#include "game/combat/movement/thrust.h"
#include "game/combat/movement/turn_ship.h"
#include "game/combat/movement/turn_ship_no_phys.h"
#include "game/combat/weapons/weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/enemies/behaviour/object_detection.h"
#include "game/enemies/behaviour/target_list.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/records/enemies.h"
#include "game/framework/variables.h"
#include "game/presentation/effects/flash.h"

namespace Tarnwick {

void EnemyController::Describe(Type<EnemyController>& type) {
    type.Field("enemyData", &EnemyController::enemyData, Required)
        .Field("global", &EnemyController::global, Required)
        .Field("objectDirection", &EnemyController::objectDirection, Required)
        .Field("turnShipNoPhys", &EnemyController::turnShipNoPhys)
        .Field("detection", &EnemyController::detection, Required)
        .Field("playerIsDead", &EnemyController::playerIsDead, Required)
        .Field("parentToDirection", &EnemyController::parentToDirection)
        .Field("objectAvoidOffsetDistance", &EnemyController::objectAvoidOffsetDistance)
        .Field("dist", &EnemyController::dist)
        .Operation("OnObjectSpawn", &EnemyController::OnObjectSpawn)
        .Operation("Thrust", &EnemyController::Thrust, MayBeWired("a response that makes an enemy thrust"))
        .Operation("StopThrust", &EnemyController::StopThrust,
                   MayBeWired("a response that stops an enemy's thrust"))
        .Operation("Shoot", &EnemyController::Shoot)
        .Operation("StopShooting", &EnemyController::StopShooting)
        .CarriedBy("game", "which steers the enemies of the waves");
}

// Most parts are optional and are checked for null where they are used. The target list and
// `detection` are not: steering reads them directly, so an enemy needs both.
void EnemyController::OnCreate() {
    Object& self = Owner();
    energy = self.Get<Energy>();
    takeDamage = self.Get<TakeDamage>();
    thrust = self.Get<Tarnwick::Thrust>();
    turnShip = self.Get<TurnShip>();
    weaponController = self.Get<WeaponController>();
    death = self.Get<Death>();
    flash = self.Get<Flash>();
    targetList = self.Get<TargetList>();
    if (!turnShipNoPhys) turnShipNoPhys = self.Get<TurnShipNoPhys>();

    // The shared asset itself, so that the health set for each segment reaches every enemy of the kind.
    if (energy) energy->startingEnergy = enemyData->startingHealth;

    // The model is a child of the direction object, so turning that object turns the model while
    // the root keeps its own rotation.
    Object& ship = TheWorld().Instantiate(*enemyData->enemyShip, kZero, kNoRotation, objectDirection);
    if (turnShipNoPhys) turnShipNoPhys->objectToSpin = &ship;
    if (turnShip) turnShip->ship = &ship;
    if (thrust) thrust->objectDirection = objectDirection;

    // Without a weapon prefab `hasWeapon` goes false, which keeps the distance check from giving
    // fire orders.
    if (!enemyData->weaponPrefab) {
        hasWeapon = false;
        return;
    }
    hasWeapon = true;
    // Under the direction object the weapon turns with the ship; under the root it doesn't follow
    // those turns.
    Object* parent = parentToDirection ? objectDirection.Get() : &self;
    enemyWeapon = &TheWorld().Instantiate(*enemyData->weaponPrefab, kZero, kNoRotation, parent);
    weapon = enemyWeapon->Get<Weapon>();
    if (weapon) {
        const WeaponData* data = enemyData->weaponData;
        weapon->weaponData = enemyData->weaponData;
        weapon->bulletPool = data ? data->bulletPool : nullptr;
        weapon->weaponVisualPrefab = data ? data->weaponVisual : nullptr;
        weapon->shipDirection = objectDirection;
    }
    if (weaponController) {
        // Only the first slot is replaced. Further weapons already in the list stay, and an empty
        // list is given one slot to write to.
        if (weaponController->weaponList.empty()) weaponController->weaponList.resize(1);
        weaponController->weaponList[0] = enemyWeapon;
    }
}

void EnemyController::OnObjectSpawn() {
    Object& self = Owner();
    self.Send("Spawn");
    if (global && global->gameDifficulty) global->gameDifficulty->AddToDifficulty(enemyData->difficulty);
    // The facing moves onto the direction child, whose world rotation it becomes once the root has none.
    const Quat facing = self.Rotation();
    // The facing has to be read before this line, which wipes it from the root.
    self.SetRotation(kNoRotation);
    objectDirection->SetRotation(facing);
}

int EnemyController::GetDifficulty() const {
    return enemyData ? enemyData->difficulty : 0;
}

bool EnemyController::IsPaused() const {
    // A missing variable counts as not paused, just as a missing one below counts as the player
    // being alive.
    return global && global->GameIsPaused && global->GameIsPaused->value;
}

bool EnemyController::PlayerIsDead() const {
    return playerIsDead && playerIsDead->value;
}

void EnemyController::SetThrusting(bool thrusting) {
    if (thrust) thrust->thrusting = thrusting;
}

void EnemyController::OnFrame() {
    if (IsPaused()) return;
    // Thrust is decided afresh each frame: off first, then on if the target is far or something is
    // in the way. Thrust ordered from outside through Thrust() therefore lasts only until the next
    // unpaused frame.
    SetThrusting(false);
    if (!PlayerIsDead()) CheckDistanceToTarget();
    if (detection && detection->obstruction) SetThrusting(true);
}

// In degrees, from 0 to 180, measured from the up axis of the weapon the controller currently
// holds. With up at (0, 1, 0) and the target at an offset of (3, 3, 0), the ratio is 3 / 4.243 =
// 0.707, which is 45 degrees.
float EnemyController::AimAngle() const {
    const Weapon* aim = weaponController ? weaponController->weapon.Get() : nullptr;
    if (!aim || targetList->targetPositions.empty()) return 0;
    const Vec3 toTarget = targetList->targetPositions[0]->Value - Owner().Position();
    const Vec3 up = aim->Owner().Up();
    const float lengths = std::sqrt(LengthSquared(toTarget) * LengthSquared(up));
    // A target at the enemy's own position has no direction, and the division below would be by
    // zero.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the ratio just past 1, where acos gives NaN; the clamp prevents that.
    return glm::degrees(std::acos(std::clamp(glm::dot(toTarget, up) / lengths, -1.0f, 1.0f)));
}

// Both limits are exclusive: with a maximum distance of 10, a target at 9.9 can be shot at and one
// at exactly 10 can't.
bool EnemyController::CanShoot() const {
    const float distance = targetList->distances.empty() ? 0 : targetList->distances[0];
    return distance < enemyData->maxShootDistance->Value && AimAngle() < enemyData->maxShootAngle->Value;
}

void EnemyController::CheckDistanceToTarget() {
    const float distance = targetList->distances.empty() ? 0 : targetList->distances[0];
    // This only switches thrust on; OnFrame has already switched it off. The thrust and shooting
    // limits are independent, so with limits of 5 and 10 a target at 7 gets both.
    if (distance > enemyData->maxThrustDistance->Value) SetThrusting(true);
    if (!hasWeapon) return;
    if (CanShoot()) {
        Shoot();
    } else {
        StopShooting();
    }
}

void EnemyController::Shoot() {
    if (weaponController) weaponController->FireWeapon(true);
}

void EnemyController::Thrust() {
    SetThrusting(true);
}

void EnemyController::StopThrust() {
    SetThrusting(false);
}

void EnemyController::StopShooting() {
    if (weaponController) weaponController->FireWeapon(false);
}

void EnemyController::OnStep() {
    if (IsPaused() || PlayerIsDead()) return;
    DetectionCheck();
    // When DetectionCheck found an obstacle it has already turned the ship, and aiming at the
    // player would undo that. The flag is then cleared because DetectionCheck doesn't clear it on
    // every path.
    if (!isObstructed) {
        if (!targetList->targetPositions.empty()) LookAtTarget(targetList->targetPositions[0]->Value);
    } else {
        isObstructed = false;
    }
}

// The first match wins: left side, right side, clear sight of the player, straight ahead, then the
// angled sweeps. With both sides hit the ship steers right. If both angled sweeps hit, SetForward
// runs twice on the same input and gives the same destination.
void EnemyController::DetectionCheck() {
    const ObjectDetectionV2& sensor = *detection;
    const Vec3 heading = objectDirection->Up();
    const float offset = objectAvoidOffsetDistance;

    if (sensor.objectHitLeft) {
        // The hit point is moved ahead, then sideways away from the obstacle. With the root at
        // zero, up along y, right along x, both distances 2 and a hit at (-1, 0, 0), it goes to
        // (-1, 2, 0), then (1, 2, 0), and ends at about (0.89, 1.79, 0).
        destination = GetAdjacentPoint(Side::Right, sensor.hitPointLeft + heading * offset);
        LookAtTarget(destination);
        isObstructed = true;
    } else if (sensor.objectHitRight) {
        destination = GetAdjacentPoint(Side::Left, sensor.hitPointRight + heading * offset);
        LookAtTarget(destination);
        isObstructed = true;
    } else if (sensor.hasLineOfSightToTarget) {
        isObstructed = false;
    } else if (sensor.objectHitForward && !sensor.frontRayHitPlayer) {
        SetForward();
        isObstructed = true;
        hasClearPath = false;
    } else {
        hasClearPath = true;
        if (sensor.objectHitForwardLeft && !sensor.frontRayHitPlayer) {
            SetForward();
            isObstructed = true;
        }
        if (sensor.objectHitForwardRight && !sensor.frontRayHitPlayer) {
            SetForward();
            isObstructed = true;
        }
    }
}

void EnemyController::SetForward() {
    if (detection->frontRayHitPlayer) return;
    const Vec3 middle = detection->averageForwardPosition;
    const Vec3 offset = middle - Owner().Position();
    // The sign tells on which side of the heading the obstacle lies. With up along y and forward
    // along z, an offset of (1, 0, 0) gives -1, so it is on the right and the ship passes on the
    // left. Dead ahead gives 0, and the ship passes on the right.
    const float side = glm::dot(glm::cross(objectDirection->Up(), offset), objectDirection->Forward());
    // Not a number counts as lying to the right.
    const bool onTheRight = !(side >= 0);
    destination = GetAdjacentPoint(onTheRight ? Side::Left : Side::Right, middle);
    LookAtTarget(destination);
}

// Only the direction to the shifted point matters: the result always lies `dist` from the root,
// however far away the obstacle is.
Vec3 EnemyController::GetAdjacentPoint(Side side, Vec3 point) const {
    const Vec3 right = objectDirection->Right();
    const Vec3 away = side == Side::Right ? right : -right;
    const Vec3 root = Owner().Position();
    return root + dist * Normalised(point + away * objectAvoidOffsetDistance - root);
}

void EnemyController::LookAtTarget(Vec3 target) {
    if (!turnShipNoPhys) return;
    turnShipNoPhys->SetTargetDirection(target);
    // This takes the unit vector from the target back to the ship, whereas the call above takes
    // the target point itself.
    turnShipNoPhys->SetDesiredAngle(Normalised(Owner().Position() - target));
}

// The base OnFrame calls this, so it doesn't run while the game is paused or once the player is
// dead.
void EnemyControllerBiggie::CheckDistanceToTarget() {
    SetThrusting(true);
    if (hasWeapon && CanShoot()) Shoot();
}

// Replaces the base decisions entirely: neither range nor angle is consulted, and the player's
// death is read from the shared globals instead of this component's own field.
void EnemyControllerTurret::OnFrame() {
    const GlobalGameVariables& globals = GlobalGameVariables::Instance();
    if (globals.PlayerIsDead && globals.PlayerIsDead->value) return;
    Shoot();
    if (turnShipNoPhys) turnShipNoPhys->TurnObjectConstantly(true);
}

}  // namespace Tarnwick
