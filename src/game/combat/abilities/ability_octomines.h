#pragma once

#include "engine/scene/component.h"
#include "game/combat/abilities/ability.h"
#include "game/combat/mines/proxy_mine_controller.h"

namespace Tarnwick {

class AbilityOctomineManager;
class GameObjectPool;
class ImpulseSource;
class RigidBody;
class Template;

/// Throws a ring of the player's own homing mines out from the ship.
class AbilityOctomines : public Ability {
public:
    static void Describe(Type<AbilityOctomines>& type);

    void Initialize(Object& ship) override;
    void Activate() override;
    void BeginCooldown() override;

    void SpawnMines() {}

    int octominesCount = 0;
    Ref<GameObjectPool> octominePool;
    float force = 0;             ///< Launch speed, outwards.
    float timeBetweenMines = 0;  ///< Game seconds.
    float timeBeforeActivation = 0;
    Ref<Template> octomineSpawnerPrefab;
    Ref<AbilityOctomineManager> octomineManager;
};

/// Launches one ring of octomines, each at its own angle from the ship's facing.
class AbilityOctomineManager : public Component {
public:
    static void Describe(Type<AbilityOctomineManager>& type);

    void OnCreate() override;

    void SetupOctomineManager(int count, GameObjectPool* pool, float launchForce, float timeBetween);
    void SetBaseGameObject(Object* ship);
    void SpawnMines();

    Ref<ImpulseSource> cameraImpulseSource;
    Ref<Object> directionBase;
    Ref<Object> target;
    int octominesCount = 0;
    float force = 0;
    float timeBetweenMines = 0;
    Ref<GameObjectPool> octominePool;
    Ref<Object> baseGameObject;
    Ref<RigidBody> rb_base;

private:
    Routine SpawnRing();
};

/// The player's own mine, which hunts enemies.
class OctomineController : public ProxyMineController {
public:
    static void Describe(Type<OctomineController>& type);

    void OnCollisionEnter(const Collision& collision) override;

    void SetLifetime(float time);

    Ref<GameEvent> octomineHitEnemy;
};

}  // namespace Tarnwick
