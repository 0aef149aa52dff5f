/*
 * Launches a ring of pooled mines around the ship, one after another. Initialize creates a spawner
 * object and copies the ring's settings into its manager, so later changes to those fields of the
 * ability do not reach a spawner that already exists. Activate then starts a routine on the
 * manager that steps through the angles. A mine that touches a weakened enemy raises an event.
 */
#include "game/combat/abilities/ability_octomines.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/combat/energy/energy.h"
#include "game/combat/player/player_controller.h"
#include "game/combat/shared.h"
#include "game/framework/events/game_event.h"
#include "game/framework/object_details.h"
#include "game/framework/pools.h"
#include "game/framework/toolbox.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {

void AbilityOctomines::Describe(Type<AbilityOctomines>& type) {
    type.Field("octominesCount", &AbilityOctomines::octominesCount)
        .Field("octominePool", &AbilityOctomines::octominePool, Required)
        .Field("force", &AbilityOctomines::force)
        .Field("timeBetweenMines", &AbilityOctomines::timeBetweenMines)
        .Field("timeBeforeActivation", &AbilityOctomines::timeBeforeActivation)
        .Field("octomineSpawnerPrefab", &AbilityOctomines::octomineSpawnerPrefab, Required);
}

void AbilityOctomines::Initialize(Object& ship) {
    parent = &ship;
    isActive = false;
    const PlayerController* controller = ship.Get<PlayerController>();
    // The spawner hangs under the object that carries the ship's facing, or under the ship itself
    // when there is none. SpawnRing takes its first angle from the spawner's rotation, so this
    // choice decides where the ring begins.
    Object* direction = controller && controller->objectDirection ? controller->objectDirection.Get() : &ship;
    Object& spawner = TheWorld().Instantiate(*octomineSpawnerPrefab, direction);
    spawner.name = "Octomine Spawner";
    spawner.SetLocalPosition(kZero);
    spawner.SetLocalRotation(kNoRotation);

    octomineManager = spawner.Get<AbilityOctomineManager>();
    if (octomineManager) {
        octomineManager->SetupOctomineManager(octominesCount, octominePool, force, timeBetweenMines);
        octomineManager->SetBaseGameObject(&ship);
    }
    for (int i = 0; i < octominePool->amount; ++i) {
        Object* mine = octominePool->GetPooledObjectBasic();
        auto* octomine = mine ? mine->Get<OctomineController>() : nullptr;
        if (!octomine) continue;
        // Mines get half the cooldown as their lifetime: a cooldownTime of 10 gives 5. It is
        // worked out once here, not at each launch.
        octomine->SetLifetime(cooldownTime * 0.5f);
        octomine->timeBeforeActivation = timeBeforeActivation;
    }
}

void AbilityOctomines::Activate() {
    Ability::Activate();
    if (abilitySFXActivate && octomineManager) abilitySFXActivate->PlaySingle(octomineManager->Owner());
    if (octomineManager) octomineManager->SpawnMines();
}

void AbilityOctomines::BeginCooldown() {
    Ability::BeginCooldown();
}

void AbilityOctomineManager::Describe(Type<AbilityOctomineManager>& type) {
    type.Operation("SpawnMines", &AbilityOctomineManager::SpawnMines);
}

// Creates two helper objects at the spawner's centre. As its children they move with the ship
// while SpawnRing is still launching.
void AbilityOctomineManager::OnCreate() {
    directionBase = &TheWorld().CreateObject("derp", &Owner());
    target = &TheWorld().CreateObject("derp1", &Owner());
    for (Object* child : {directionBase.Get(), target.Get()}) {
        child->SetLocalPosition(kZero);
        child->SetLocalRotation(kNoRotation);
    }
    cameraImpulseSource = Owner().Get<ImpulseSource>();
}

void AbilityOctomineManager::SetupOctomineManager(int count, GameObjectPool* pool, float launchForce,
                                                  float timeBetween) {
    octominesCount = count;
    octominePool = pool;
    force = launchForce;
    timeBetweenMines = timeBetween;
}

void AbilityOctomineManager::SetBaseGameObject(Object* ship) {
    baseGameObject = ship;
    rb_base = ship ? ship->Get<RigidBody>() : nullptr;
}

// Each call starts its own routine. Rings that overlap can share the helper objects, because a
// step sets and reads them without waiting in between.
void AbilityOctomineManager::SpawnMines() {
    if (cameraImpulseSource) ShakeCamera(*cameraImpulseSource);
    StartRoutine(SpawnRing());
}

// With 8 mines the step is 45 degrees, so a spawner facing 30 launches at 30, 75, 120 and so on.
// The first angle is read once, so turning during the launch does not bend the ring, while each
// position is taken afresh.
Routine AbilityOctomineManager::SpawnRing() {
    // A count of zero must stop here, before the division below.
    if (octominesCount <= 0 || !octominePool) co_return;
    const float step = 360.0f / static_cast<float>(octominesCount);
    float angle = ToEuler(Owner().Rotation()).z;
    for (int i = 0; i < octominesCount; ++i) {
        const Quat rotation = RotationZ(angle);
        directionBase->SetRotation(rotation);
        target->SetPosition(directionBase->Position() + directionBase->Up());
        Vec3 direction = target->Position() - directionBase->Position();
        direction.z = 0;
        // With no usable length the direction stays zero, because normalizing it would give
        // invalid numbers.
        direction = glm::length(direction) > 1e-5f ? glm::normalize(direction) : kZero;
        // When the pool has nothing to give, the angle and the wait still advance, which leaves a
        // gap and keeps the other mines in place.
        if (Object* mine = octominePool->GetNextInactivePooledObject(target->Position(), rotation)) {
            if (auto* spawned = mine->Get<IOnObjectSpawn>()) spawned->OnObjectSpawn();
            const Vec3 shipVelocity = rb_base ? rb_base->velocity : kZero;
            // The ship's velocity is added so that the ring spreads around a moving ship. With
            // force 10 and a ship moving at 3 along x, the mine ahead gets 13 and the one behind
            // gets -7.
            const Vec3 launch(direction.x * force + shipVelocity.x, direction.y * force + shipVelocity.y,
                              shipVelocity.z);
            if (auto* body = mine->Get<RigidBody>()) {
                // A time scale of 0.5 doubles the push, so 13 becomes 26.
                body->AddForce(launch / GameplayTimeScale(), ForceMode::VelocityChange);
            }
        }
        angle += step;
        co_await Toolbox::WaitForSeconds(timeBetweenMines);
    }
    co_await Toolbox::WaitForSeconds(timeBetweenMines);
}

void OctomineController::Describe(Type<OctomineController>& type) {
    type.Field("octomineHitEnemy", &OctomineController::octomineHitEnemy, RaisesUnanswered)
        .Operation("SetLifetime", &OctomineController::SetLifetime);
}

void OctomineController::SetLifetime(float time) {
    hasLifetime = true;
    lifetime = currentLifetime = time;
}

void OctomineController::OnCollisionEnter(const Collision& collision) {
    const ObjectDetails* details = collision.object.Get<ObjectDetails>();
    if (!details || !details->objectType || details->objectType->name != "Enemy_Tag") return;
    const Energy* energy = collision.object.Get<Energy>();
    if (!energy) return;
    // The limit is inclusive: an enemy with 2 energy left at this moment raises the event, one
    // with 3 does not.
    if (energy->currentEnergy <= 2) {
        if (octomineHitEnemy) octomineHitEnemy->Raise();
        Log::Info("Octomine has hit and killed an enemy!");
    }
}

}  // namespace Tarnwick
