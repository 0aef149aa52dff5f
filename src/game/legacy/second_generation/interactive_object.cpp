/*
 * Drives pooled actors that share energy, a flash and a pooled explosion: ships with thrust,
 * chasing enemies and drifting asteroids. Creation caches the components, and each spawn then
 * resets the state of one life, so overrides call their base first. For enemies, trigger sensors
 * write flags on the ship, the frame step turns those flags into thrust, fire and avoidance, and
 * the physics step applies heading and force. The sensors and their enemy share nothing but these
 * flags.
 */
#include "game/legacy/second_generation/interactive_object.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/combat/movement/screen_wrap.h"
#include "game/combat/shared.h"
#include "game/combat/weapons/weapon.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/stage/get_random.h"
#include "game/legacy/first_generation/camera_controller.h"
#include "game/legacy/first_generation/enemy_prototype.h"
#include "game/legacy/first_generation/player_old.h"

namespace Tarnwick {
namespace {

// OnCreate reads the original colour from this property and SetColor writes to it, so both must
// use the same name.
constexpr std::string_view kMainColor = "_BaseColor";

}  // namespace

void InteractiveObject::Describe(Type<InteractiveObject>& type) {
    type.Field("global", &InteractiveObject::global, Required)
        .Field("startEnergy", &InteractiveObject::startEnergy)
        .Field("pointValue", &InteractiveObject::pointValue)
        .Field("data", &InteractiveObject::data)
        .Field("explosionSize", &InteractiveObject::explosionSize)
        .Field("flashTime", &InteractiveObject::flashTime)
        .Operation("OnObjectSpawn", &InteractiveObject::OnObjectSpawn,
                   Wired("the old objects' spawn animation event"))
        .Operation("TakeDamage", &InteractiveObject::TakeDamage);
}

void InteractiveObject::OnCreate() {
    screenWrap = Owner().Get<ScreenWrap>();
    st = MainCameraShaker();
    objectRenderer = Owner().GetInChildren<Renderer>();
    const Material* material = objectRenderer ? objectRenderer->SharedMaterial() : nullptr;
    // Without a renderer or a material, white stands in as the colour that Flash and Death
    // restore.
    originalColor = material ? material->GetColor(kMainColor) : kWhite;
    rb = Owner().Get<RigidBody>();
}

// A pooled object is reused, so what belongs to one life is set here rather than in OnCreate. The
// singletons are fetched again at each spawn.
void InteractiveObject::OnObjectSpawn() {
    gameManager = GameManagerOld::instance;
    objectPooler = ObjectPooler::SharedInstance;
    energy = startEnergy;
}

void InteractiveObject::OnFrame() {
    // Missing settings count as not paused, so wrapping at the screen edge goes on.
    const bool paused = global && global->GameIsPaused && global->GameIsPaused->value;
    if (!paused && screenWrap) screenWrap->BackgroundCheck();
}

// This only lowers energy and starts the flash. Energy may fall below 0, and deciding on Death is
// left to other code.
void InteractiveObject::TakeDamage(float power) {
    Log::Info("*Takes Damage*");
    energy -= power;
    StartRoutine(Flash());
}

void InteractiveObject::SetColor(Color color) {
    if (Material* material = objectRenderer ? objectRenderer->OwnMaterial() : nullptr)
        material->SetColor(kMainColor, color);
}

Routine InteractiveObject::Flash() {
    Log::Info("flashing!");
    SetColor({1, 1, 1, 1});
    co_await Seconds(flashTime);
    // The stored colour is restored, not the one found at the start. If a second flash begins
    // while the object is still white, both still end on the original colour.
    SetColor(originalColor);
}

Routine InteractiveObject::Death() {
    // The wait lets the caller finish before the object is replaced by its explosion and switched
    // off.
    co_await Seconds(0);
    if (objectPooler) {
        if (Object* explosion =
                objectPooler->GetPooledObject("explosion01", Owner().Position(), RandomQuarterTurn()))
            explosion->SetLocalScale(Owner().LocalScale() * explosionSize);
    }
    // The colour is put back before the object is switched off, so a flash cut short does not tint
    // its next life.
    SetColor(originalColor);
    Owner().SetActive(false);
}

void BaseShip::Describe(Type<BaseShip>& type) {
    type.Field("shipBody", &BaseShip::shipBody, Required)
        .Field("shipWeapon", &BaseShip::shipWeapon)
        .Field("shipExhaust", &BaseShip::shipExhaust)
        .Field("exhaustStartSizeOn", &BaseShip::exhaustStartSizeOn)
        .Field("exhaustStartSizeOff", &BaseShip::exhaustStartSizeOff)
        .Field("maxSpeed", &BaseShip::maxSpeed)
        .Field("thrustMax", &BaseShip::thrustMax)
        .Field("thrustIncrement", &BaseShip::thrustIncrement)
        .Field("thustDrag", &BaseShip::thustDrag)
        .Field("driftDrag", &BaseShip::driftDrag)
        .Operation("FireWeapon", &BaseShip::FireWeapon);
}

void BaseShip::OnCreate() {
    InteractiveObject::OnCreate();
    for (std::size_t i = 0; i < shipExhaust.size(); ++i) {
        // Exhaust objects and particle effects are matched by index. An empty slot gives a null
        // effect in the same place.
        shipExhaustParticles[i] = shipExhaust[i] ? shipExhaust[i]->Get<ParticleEffect>() : nullptr;
    }
    weapon = Owner().GetInChildren<Weapon>();
}

void BaseShip::OnObjectSpawn() {
    InteractiveObject::OnObjectSpawn();
    thrusting = false;
}

void BaseShip::OnStep() {
    if (thrusting) {
        // Thrust builds up by thrustIncrement a step and is capped: with the defaults it goes 2,
        // 4, 6 and reaches 20 on the tenth step. Letting go drops it to 0 at once.
        thrust = std::min(thrustMax, thrust + thrustIncrement);
        Thrusters(thustDrag, exhaustStartSizeOn);
    } else {
        thrust = 0;
        Thrusters(driftDrag, exhaustStartSizeOff);
    }
    // Only the length is cut, not the direction: at a maxSpeed of 5, a velocity of (6, 8, 0)
    // becomes (3, 4, 0).
    if (rb && glm::length(rb->velocity) > maxSpeed) rb->velocity = Normalised(rb->velocity) * maxSpeed;
}

void BaseShip::Thrusters(float drag, float exhaustSize) {
    if (rb) {
        rb->drag = drag;
        // Dividing by the time scale strengthens the push in slow motion: a thrust of 20 at scale
        // 0.5 is applied as 40.
        rb->AddForce(Owner().Up() * thrust / GameplayTimeScale());
    }
    SetExhaust(shipExhaustParticles, exhaustSize);
    // The body keeps turning while the ship drifts too, since OnStep calls Thrusters in both of
    // its branches.
    if (shipBody)
        shipBody->SetLocalRotation(shipBody->LocalRotation() * RotationAbout(kRight, 100 * Time().Delta()));
}

void BaseShip::FireWeapon() {
    if (weapon) weapon->FireWeapon();
}

void BaseEnemy::Describe(Type<BaseEnemy>& type) {
    type.Field("turnSpeed", &BaseEnemy::turnSpeed)
        .Field("sideCheckRayLength", &BaseEnemy::sideCheckRayLength)
        .Operation("TurnShip", &BaseEnemy::TurnShip)
        .CarriedBy("second_generation", "which flies the second-generation enemies");
}

void BaseEnemy::OnCreate() {
    BaseShip::OnCreate();
    aim.aimTarget = kZero;
}

void BaseEnemy::OnObjectSpawn() {
    BaseShip::OnObjectSpawn();
    locatePlayer = Owner().Get<LocatePlayerOld>();
    // A reused body would otherwise carry the speed of its last life into this one.
    if (rb) rb->velocity = kZero;
    aim.aimTarget = locatePlayer ? locatePlayer->locatedPlayerPos : kZero;
    // The enemy starts as if it had not met the player, until its sensors report again.
    playerInRange = playerInShootingRange = false;
    if (weapon) weapon->ResetOnAwake();
}

void BaseEnemy::OnFrame() {
    InteractiveObject::OnFrame();
    // Out of range the enemy thrusts all the time to close in; within range it thrusts only while
    // something is at its side.
    thrusting = playerInRange ? sides.objectOnSide : true;
    if (playerInShootingRange && aim.angleToPlayer < 10) {
        Log::Info("Enemy {} is firing thier weapon.", Owner().name);
        FireWeapon();
    }
    // The side rays are cast only while the proximity sensor reports something. Otherwise both
    // sides are cleared, so an old hit does not go on steering the ship.
    if (proximityCheck) {
        Log::Info("PROXI CHECK!");
        sides.Cast(Owner(), sideCheckRayLength);
    } else {
        sides.onRight = sides.onLeft = false;
    }
    angleAdjust = EaseAngleAdjust(angleAdjust, sides.onRight, sides.onLeft, Time().Delta());
}

void BaseEnemy::TurnShip() {
    if (sides.onRight) Log::Info("Adjusting angle of {} to the left.", Owner().name);
    if (sides.onLeft) Log::Info("Adjusting angle of {} to the right.", Owner().name);
    // This advances the same angleAdjust as OnFrame, so calling it in the same frame eases the
    // angle twice.
    angleAdjust = EaseAngleAdjust(angleAdjust, sides.onRight, sides.onLeft, Time().Delta());
}

void BaseEnemy::OnStep() {
    // Without a locator the ship's own position stands in for the player's.
    const Vec3 located = locatePlayer ? locatePlayer->locatedPlayerPos : Owner().Position();
    // The turn comes before BaseShip::OnStep because thrust is applied along the ship's up axis;
    // in the other order the push would follow the old heading.
    Owner().SetRotation(RotationZ(aim.Step(Owner(), located, turnSpeed, angleAdjust, Time().Delta())));
    BaseShip::OnStep();
}

void BaseEnemy::OnVisible() {
    Log::Info("Enemy is back on screen");
    isVisible = true;
}

void BaseEnemy::OnInvisible() {
    isVisible = false;
    // An object already switched off starts no relocation.
    if (Owner().IsActive()) StartRoutine(OffScreen());
}

Routine BaseEnemy::OffScreen() {
    Log::Info("Enemy is off screen");
    float timer = 0;
    while (timer < 2) {
        co_await NextFrame();
        // Coming back into view sets the timer to its limit and ends the wait at once. Otherwise
        // frame times add up: at 0.5 seconds a frame, the fourth frame reaches 2 and the enemy is
        // moved.
        timer = isVisible ? 2 : timer + Time().Delta();
    }
    if (isVisible) co_return;
    Log::Info("Relocating Enemy due to off screen time");
    if (global && global->GetRandom) Owner().SetPosition(global->GetRandom->PointOffScreen());
    Owner().SetRotation(kNoRotation);
}

void AsteroidControllerOld::Describe(Type<AsteroidControllerOld>& type) {
    type.Field("maxThrust", &AsteroidControllerOld::maxThrust)
        .Field("maxTorque", &AsteroidControllerOld::maxTorque)
        .FindsObject("SceneHandler");
}

void AsteroidControllerOld::OnCreate() {
    InteractiveObject::OnCreate();
    sceneHandler = TheWorld().Find("SceneHandler");
}

void AsteroidControllerOld::OnObjectSpawn() {
    InteractiveObject::OnObjectSpawn();
    if (!rb) return;
    // The old motion is cleared first, so the new push does not add to that of the last life.
    rb->velocity = kZero;
    Random& random = Rng();
    // Drawing into named values fixes the order of the random numbers. As constructor arguments
    // their order would be up to the compiler, and a seeded run could differ between builds.
    const float fx = random.Float(-maxThrust, maxThrust);
    const float fy = random.Float(-maxThrust, maxThrust);
    const float t1 = random.Float(-maxTorque, maxTorque);
    const float t2 = random.Float(-maxTorque, maxTorque);
    const float t3 = random.Float(-maxTorque, maxTorque);
    const Quat turn = Owner().Rotation();
    rb->AddForce(turn * Vec3(fx, fy, 0));
    // Each torque is given in the object's own axes, of an axis already taken in world coordinates.
    rb->AddTorque(turn * (t1 * Owner().Right()));
    rb->AddTorque(turn * (t2 * Owner().Up()));
    rb->AddTorque(turn * (t3 * Owner().Forward()));
}

void Detection::Describe(Type<Detection>& type) {
    type.Field("detectionType", &Detection::detectionType);
}

void Detection::OnStart() {
    const std::string& name = Owner().name;
    // The object's name overrides any detectionType set in the content, and an unknown name falls
    // back to 0, the player sensor.
    detectionType = name == "Player Detector"      ? 0
                    : name == "Proximity Detector" ? 1
                    : name == "Shoot Detector"     ? 2
                                                   : 0;
    enemy = Owner().GetInParents<BaseEnemy>();
}

void Detection::OnTriggerStay(Collider& other) {
    const std::string& tag = other.Owner().tag;
    // The flag is raised on every stay, not just on entry, because OnTriggerExit lowers it when
    // any collider leaves. Bullets and other sensors do not count as obstacles.
    if (enemy && detectionType == 1 && tag != "Bullet" && tag != "Detection") enemy->proximityCheck = true;
}

void Detection::OnTriggerEnter(Collider& other) {
    // Only the player matters on entry, and a proximity sensor (type 1) does nothing here.
    if (!enemy || other.Owner().tag != "Player") return;
    const std::string parent = Owner().Parent() ? Owner().Parent()->name : "";
    if (detectionType == 0) {
        Log::Info("{} has found the player.", parent);
        enemy->playerInRange = true;
    } else if (detectionType == 2) {
        Log::Info("{} is inside the shooting range.", parent);
        enemy->playerInShootingRange = true;
    }
}

void Detection::OnTriggerExit(Collider& other) {
    if (!enemy) return;
    const std::string parent = Owner().Parent() ? Owner().Parent()->name : "";
    if (other.Owner().tag == "Player") {
        if (detectionType == 0) {
            Log::Info("{} has lost the player.", parent);
            enemy->playerInRange = false;
        } else if (detectionType == 2) {
            Log::Info("{} is out of the shooting range.", parent);
            enemy->playerInShootingRange = false;
        }
    }
    // This runs for any collider leaving any of the sensors. If one of two obstacles leaves, the
    // next stay call for the other raises the flag again.
    enemy->proximityCheck = false;
}

}  // namespace Tarnwick
