#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/framework/actions/game_action.h"

namespace Tarnwick {

class GameEvent;
class GameObjectPool;
class ImpulseSource;
class ObjectTag;
class ObjectType;

/// A pooled blast that damages and pushes away everything its hitbox touches, each thing once. Its animation
/// switches the hitbox off and returns it to the pool.
class Explosion : public Component {
public:
    static void Describe(Type<Explosion>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    void DisableHitBox();
    void SetInactive() { Owner().SetActive(false); }
    void SetExplosionSource(ObjectType* objectType);
    void SetTriggerExplosionSource(bool value) { triggerExplosionSource = value; }

    float damage = 1;
    Ref<ImpulseSource> source;
    Ref<ObjectType> explosionSource;  ///< What exploded.
    bool triggerExplosionSource = true;
    std::vector<Ref<ObjectTag>> objectTagsToIgnore;
    float knockbackAmount = 1000;
    Ref<GameEvent> explosionDestroyedObject;  ///< Raised when an asteroid's blast destroys an enemy.

private:
    void KnockBack(Object& object);
    void CheckAsteroidKill(const ObjectType& enemyType, Object& enemy);

    Ref<Collider> boxCollider;
    std::vector<Ref<Object>> objectsHit;
};

/// A death action that leaves an explosion where the object was.
class GameAction_Explosion : public GameAction {
public:
    static void Describe(Type<GameAction_Explosion>& type);

    using GameAction::PerformAction;
    void PerformAction(Object& gameObject) override;

    Ref<GameObjectPool> explosionPool;
    float explosionSize = 1;
    Ref<ObjectType> _type;  ///< Given to the explosion as its source; without it, the last user's stays.
};

/// Takes the pool's next explosion to an object, `size` times its scale and turned by a random quarter.
/// Null if the pool holds nothing.
Object* SpawnExplosion(GameObjectPool& pool, const Object& at, float size);

}  // namespace Tarnwick
