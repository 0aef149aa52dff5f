#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "game/legacy/first_generation/game_manager_old.h"
#include "game/legacy/utility/steering.h"

namespace Tarnwick {

class GlobalGameVariables;
class HealthOld;
class LocatePlayerOld;
class ParticleEffect;
class RigidBody;
class SoundClip;
class SoundSource;

/// The first-generation enemy: it chases the nearest image of the player on the wrapping stage, steers
/// around what its side rays find and fires bursts of pooled bullets.
class EnemyPrototype : public Component, public IPooledObject {
public:
    static void Describe(Type<EnemyPrototype>& type);

    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;
    void OnInvisible() override;
    void OnObjectSpawn() override;

    /// For the scene's detector, which reports the player's distance through these flags.
    void SetPlayerInRange(bool value) { playerInRange = value; }
    void SetPlayerInShootingRange(bool value) { playerInShootingRange = value; }

    Ref<GlobalGameVariables> global;
    Ref<Object> ship;
    float bulletForce = 0;
    float ROF = 0;
    float turnSpeed = 10;
    double nextShot = 0;
    Ref<HealthOld> health;
    int ammoCount = 3;
    int shotsFired = 0;
    float reloadTime = 1;
    Ref<Object> bulletSpawn;
    float sideCheckRayLength = 0;
    float angleAdjust = 0;
    bool proximityCheck = false;
    Ref<LocatePlayerOld> locatePlayer;
    bool playerInRange = false;
    bool playerInShootingRange = false;
    std::array<Ref<Object>, 2> shipExhaust;
    float exhaustStartSizeOn = 1;
    float exhaustStartSizeOff = 0;
    std::array<Ref<ParticleEffect>, 2> shipExhaustParticles;
    float maxSpeed = 5;
    Ref<RigidBody> rb;
    float thrustMax = 20;
    float thrustIncrement = 2;
    float thrust = 0;
    bool thrusting = false;
    Ref<ObjectPooler> objectPooler;
    std::vector<Ref<SoundClip>> rocketOn;
    std::vector<Ref<SoundClip>> rocketOff;
    Ref<SoundClip> rocketLoop;
    std::vector<Ref<SoundSource>> audioSource;
    float maxAudioDist = 30;
    bool firstShot = true;

    ChaseAim aim;
    SideRays sides;

private:
    SoundSource* Source(std::size_t i) const {
        return i < audioSource.size() ? audioSource[i].Get() : nullptr;
    }
    Routine ReloadBurst();
    Routine Relocate();

    RoutineHandle reloading;
};

/// The first generation's pooled bullet of both sides.
class Bullet : public Component, public IPooledObject {
public:
    static void Describe(Type<Bullet>& type);

    void OnCreate() override;
    void OnObjectSpawn() override;
    void OnInvisible() override { Remove(); }
    void OnTriggerEnter(Collider& other) override;

    void AddRelativeForce(float forceMod);
    void BulletShotBy(int tag) { shotBy = tag; }
    void SetSFX(SoundClip* /*audioClip*/) {}

    float time = 2;
    int shotBy = 0;
    int damage = 1;
    float force = 1000;
    Ref<RigidBody> rb;
    Ref<GameManagerOld> gameManager;

private:
    Routine Lifetime();
    void Remove() { Owner().SetActive(false); }
};

/// Finds the image of the player nearest to its object among the first-generation rig's cameras.
class LocatePlayerOld : public Component {
public:
    static void Describe(Type<LocatePlayerOld>& type);

    void OnStart() override;
    void OnFrame() override;

    Ref<Object> player;
    int frameInterval = 5;
    Ref<Object> cam;
    Vec3 playerPosRelativeToCam = kZero;
    Ref<Object> closestCam;
    Vec3 locatedPlayerPos = kZero;
};

}  // namespace Tarnwick
