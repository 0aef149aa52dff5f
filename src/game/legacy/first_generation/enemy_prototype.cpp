/*
 * Runs an enemy that chases the player over a wrapping stage, together with its bullets and the
 * component that finds its target. The finder works out where the player appears beside the camera
 * nearest to the enemy, and so needs the camera list that CameraController fills on start. OnStep
 * turns and pushes the enemy towards that point, while OnFrame decides whether it thrusts, fires
 * or steers aside; the two share the thrusting flag and the angle adjustment. The range flags come
 * from outside, through the setters. Bullets are taken from the object pool and become free again
 * by going inactive.
 */
#include "game/legacy/first_generation/enemy_prototype.h"

#include "engine/audio/sound_source.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/stage/get_random.h"
#include "game/legacy/first_generation/camera_controller.h"
#include "game/legacy/first_generation/player_old.h"
#include "game/legacy/second_generation/interactive_object.h"

namespace Tarnwick {

void EnemyPrototype::Describe(Type<EnemyPrototype>& type) {
    type.Field("global", &EnemyPrototype::global)
        .Field("ship", &EnemyPrototype::ship, Required)
        .Field("bulletForce", &EnemyPrototype::bulletForce)
        .Field("ROF", &EnemyPrototype::ROF)
        .Field("turnSpeed", &EnemyPrototype::turnSpeed)
        .Field("ammoCount", &EnemyPrototype::ammoCount)
        .Field("reloadTime", &EnemyPrototype::reloadTime)
        .Field("bulletSpawn", &EnemyPrototype::bulletSpawn, Required)
        .Field("sideCheckRayLength", &EnemyPrototype::sideCheckRayLength)
        .Field("proximityCheck", &EnemyPrototype::proximityCheck)
        .Field("playerInRange", &EnemyPrototype::playerInRange)
        .Field("playerInShootingRange", &EnemyPrototype::playerInShootingRange)
        .Field("shipExhaust", &EnemyPrototype::shipExhaust)
        .Field("exhaustStartSizeOn", &EnemyPrototype::exhaustStartSizeOn)
        .Field("exhaustStartSizeOff", &EnemyPrototype::exhaustStartSizeOff)
        .Field("maxSpeed", &EnemyPrototype::maxSpeed)
        .Field("thrustMax", &EnemyPrototype::thrustMax)
        .Field("thrustIncrement", &EnemyPrototype::thrustIncrement)
        .Field("rocketOn", &EnemyPrototype::rocketOn)
        .Field("rocketOff", &EnemyPrototype::rocketOff)
        .Field("rocketLoop", &EnemyPrototype::rocketLoop)
        .Field("maxAudioDist", &EnemyPrototype::maxAudioDist)
        .Operation("OnObjectSpawn", &EnemyPrototype::OnObjectSpawn)
        .Operation("SetPlayerInRange", &EnemyPrototype::SetPlayerInRange,
                   MayBeWired("the old enemy's detector"))
        .Operation("SetPlayerInShootingRange", &EnemyPrototype::SetPlayerInShootingRange,
                   MayBeWired("the old enemy's detector"));
}

void EnemyPrototype::OnCreate() {
    rb = Owner().Get<RigidBody>();
    objectPooler = ObjectPooler::SharedInstance;
    health = Owner().Get<HealthOld>();
    for (std::size_t i = 0; i < shipExhaust.size(); ++i) {
        shipExhaustParticles[i] = shipExhaust[i] ? shipExhaust[i]->Get<ParticleEffect>() : nullptr;
    }
    audioSource.clear();
    // The sources are used by position: 0 plays the ignition clips, 1 the loop and 2 the shutdown
    // clips. Source gives null for a missing one, and the sound is then left out.
    Owner().CollectInChildren(audioSource);
    aim.aimTarget = kZero;
}

// Runs each time the pool hands the enemy out, so it clears what the previous life left behind:
// health, velocity, range flags and the shots of the burst.
void EnemyPrototype::OnObjectSpawn() {
    locatePlayer = Owner().Get<LocatePlayerOld>();
    if (health) health->health = health->startHealth;
    if (rb) rb->velocity = kZero;
    aim.aimTarget = locatePlayer ? locatePlayer->locatedPlayerPos : kZero;
    playerInRange = playerInShootingRange = thrusting = false;
    shotsFired = 0;
    if (SoundSource* loop = Source(1)) {
        loop->clip = rocketLoop;
        loop->loop = true;
    }
}

void EnemyPrototype::OnStep() {
    const float step = Time().Delta();
    // Without a finder the enemy takes its own position as the target, which makes the distance 0.
    const Vec3 located = locatePlayer ? locatePlayer->locatedPlayerPos : Owner().Position();
    const Vec3 p = Owner().Position();
    const float distance = glm::length(Vec2(located.x - p.x, located.y - p.y));
    // The volume falls with the square of the distance. With maxAudioDist at 30, a distance of 15
    // gives 1 - 225 / 900 = 0.75, and from 30 onwards it is 0. A limit of 0 also gives silence,
    // since the comparison fails before the division.
    const float volume =
        distance < maxAudioDist ? 1 - distance * distance / (maxAudioDist * maxAudioDist) : 0;
    for (SoundSource* source : audioSource) {
        if (source) source->volume = volume;
    }
    Owner().SetRotation(RotationZ(aim.Step(Owner(), located, turnSpeed, angleAdjust, step)));

    if (thrusting) {
        // Thrust builds up by one increment a step, so the defaults of 2 and 20 take ten steps to
        // reach full power. Letting go drops it to 0 at once.
        thrust = std::min(thrustMax, thrust + thrustIncrement);
        SetExhaust(shipExhaustParticles, exhaustStartSizeOn);
    } else {
        thrust = 0;
        SetExhaust(shipExhaustParticles, exhaustStartSizeOff);
    }
    if (rb) {
        rb->AddForce(Owner().Up() * thrust);
        // Only the length is cut and the direction stays: with a limit of 5, a velocity of (6, 8)
        // becomes (3, 4).
        if (glm::length(rb->velocity) > maxSpeed) rb->velocity = Normalised(rb->velocity) * maxSpeed;
    }
    if (ship) ship->SetLocalRotation(ship->LocalRotation() * RotationAbout(kRight, 100 * step));
}

void EnemyPrototype::OnFrame() {
    // The enemy thrusts until the player is in range, and also within range when something is
    // beside it. The side result is the one left by an earlier frame, because the rays are cast
    // further down.
    const bool wanted = !playerInRange || sides.objectOnSide;
    // Sounds start and stop only when the wish changes, which is why thrusting is updated after
    // both branches.
    if (wanted && !thrusting) {
        PlayRandomClip(Source(0), rocketOn);
        if (SoundSource* loop = Source(1)) loop->Play();
    } else if (!wanted && thrusting) {
        if (SoundSource* loop = Source(1)) loop->Stop();
        PlayRandomClip(Source(2), rocketOff);
    }
    thrusting = wanted;

    if (playerInShootingRange && aim.angleToPlayer < 10) {
        if (shotsFired < ammoCount && Time().Now() >= nextShot) {
            ++shotsFired;
            // ROF is the gap between two shots, so a larger value fires more slowly. The shot is
            // counted before the pool is asked, and a pool with nothing to give still uses up a
            // round.
            nextShot = Time().Now() + ROF;
            Object* shot =
                objectPooler && bulletSpawn && ship
                    ? objectPooler->GetPooledObject("bullet", bulletSpawn->Position(), ship->Rotation())
                    : nullptr;
            firstShot = false;
            // The push has to follow the hand-out, since the bullet clears its velocity in
            // OnObjectSpawn. The shooter is set on each shot because a pooled bullet keeps the
            // value of its last use.
            if (Bullet* bullet = shot ? shot->Get<Bullet>() : nullptr) {
                bullet->AddRelativeForce(bulletForce);
                bullet->BulletShotBy(1);
                bullet->damage = 1;
            }
            if (rb) rb->AddForce(-Owner().Right() * 25.0f);
            if (shotsFired >= 3 && !reloading.IsRunning()) reloading = StartRoutine(ReloadBurst());
        }
    } else {
        firstShot = true;
    }

    if (proximityCheck) {
        sides.Cast(Owner(), sideCheckRayLength);
    } else {
        // Hits from an earlier cast would otherwise go on bending the course after the check is
        // turned off.
        sides.onRight = sides.onLeft = false;
    }
    angleAdjust = EaseAngleAdjust(angleAdjust, sides.onRight, sides.onLeft, Time().Delta());
}

Routine EnemyPrototype::ReloadBurst() {
    co_await Seconds(reloadTime);
    shotsFired = 0;
}

void EnemyPrototype::OnInvisible() {
    // An enemy that has already been switched off is left where it is.
    if (Owner().IsActive()) StartRoutine(Relocate());
}

Routine EnemyPrototype::Relocate() {
    Log::Info("Enemy is off screen");
    co_await Seconds(0.1f);
    if (global && global->GetRandom) Owner().SetPosition(global->GetRandom->PointOffScreen());
    Owner().SetRotation(kNoRotation);
}

void Bullet::Describe(Type<Bullet>& type) {
    type.Field("time", &Bullet::time)
        .Field("shotBy", &Bullet::shotBy)
        .Field("damage", &Bullet::damage)
        .Field("force", &Bullet::force)
        .Operation("AddRelativeForce", &Bullet::AddRelativeForce)
        .Operation("BulletShotBy", &Bullet::BulletShotBy)
        .Operation("OnObjectSpawn", &Bullet::OnObjectSpawn);
}

void Bullet::OnCreate() {
    rb = Owner().Get<RigidBody>();
}

void Bullet::OnObjectSpawn() {
    gameManager = GameManagerOld::instance;
    if (rb) rb->velocity = kZero;
    StartRoutine(Lifetime());
}

Routine Bullet::Lifetime() {
    co_await Seconds(time);
    if (Owner().IsActive()) Remove();
}

void Bullet::AddRelativeForce(float forceMod) {
    // Bullets fly along their own right-hand axis. A force of 1000 with a modifier of 0.5 pushes
    // with 500.
    if (rb) rb->AddForce(Owner().Right() * (force * forceMod));
}

void Bullet::OnTriggerEnter(Collider& other) {
    Object& hit = other.Owner();
    if (hit.tag == "Detection" || hit.tag == "Bullet") return;
    // A shotBy of 0 marks the player's bullet and other values the enemy's, and each passes
    // through its own side. Whatever else it meets removes the bullet, even if it cannot take
    // damage.
    if (hit.tag == (shotBy == 0 ? "Player" : "Enemy")) return;
    if (auto* damaged = hit.GetInParents<InteractiveObject>())
        damaged->TakeDamage(static_cast<float>(damage));
    if (shotBy == 1) Log::Info("Bullet shot by enemy just hit {}.", hit.name);
    Remove();
}

void LocatePlayerOld::Describe(Type<LocatePlayerOld>& type) {
    type.Field("player", &LocatePlayerOld::player).Field("frameInterval", &LocatePlayerOld::frameInterval);
}

void LocatePlayerOld::OnStart() {
    if (Camera* main = Camera::Main()) cam = &main->Owner();
    if (!player) player = TheWorld().FindWithTag("Player");
}

void LocatePlayerOld::OnFrame() {
    // With an interval of 5 the search runs on frames 0, 5, 10 and so on. The interval is tested
    // first because a remainder by zero is undefined.
    if (frameInterval <= 0 || Time().Frame() % frameInterval != 0 || !player || !cam) return;
    playerPosRelativeToCam = cam->ToLocal(player->Position());
    playerPosRelativeToCam.z = 0;
    const Vec3 here = Owner().Position();
    const Camera* closest = nullptr;
    float closestDistance = 0;
    for (const Camera* camera : CameraController::cameras()) {
        if (!camera) continue;
        // Squared distances are enough to find the smallest and save the square root.
        const float distance = LengthSquared(camera->Owner().Position() - here);
        if (!closest || distance < closestDistance) {
            closest = camera;
            closestDistance = distance;
        }
    }
    if (!closest) return;
    closestCam = &closest->Owner();
    const Vec3 c = closestCam->Position();
    // The player's offset from the main camera is repeated at the nearest one. With cameras at x 0
    // and -40, a player at 10 and an enemy at -28, the camera at -40 is nearest and the target
    // becomes -30, which is 2 away instead of 38.
    locatedPlayerPos = {c.x + playerPosRelativeToCam.x, c.y + playerPosRelativeToCam.y, 0};
}

}  // namespace Tarnwick
