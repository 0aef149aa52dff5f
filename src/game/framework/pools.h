#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace Tarnwick {

/// A fixed number of copies of one template, made once per scene and then reused. An object returns to
/// its pool by being deactivated.
class GameObjectPool : public Asset {
public:
    static void Describe(Type<GameObjectPool>& type);

    /// Makes a fresh set of copies in the current scene.
    void SpawnPool();

    /// Places and activates the next copy, taking it over if it is still in play. Null for a pool of none.
    Object* GetPooledObject(Vec3 position, Quat rotation);

    /// Places and activates the next copy that is not in play, or warns and gives null.
    Object* GetNextInactivePooledObject(Vec3 position, Quat rotation);

    /// The same without a result or a warning.
    void UseNextInactivePooledObject(Vec3 position, Quat rotation);

    /// The next copy, untouched.
    Object* GetPooledObjectBasic();

    Ref<Template> prefab;
    /// Other looks of the same object, such as further shapes of an asteroid: the copies are made from
    /// `prefab` and these in turn, so that they also come out in turn.
    std::vector<Ref<Template>> variants;
    int amount = 0;
    std::vector<Ref<Object>> spawnedObjs;  ///< Handed out in a ring.
    Ref<Object> parent;

private:
    void EnsureFilled();
    Object* Rotate();
    Object* TakeInactive(Vec3 position, Quat rotation);

    std::size_t next = 0;
};

struct SpawnPoolItem {
    static void Describe(Type<SpawnPoolItem>& type);

    std::string poolType;  ///< A label for the designer.
    std::vector<Ref<GameObjectPool>> objectPools;
};

/// Fills pools when its scene starts, so that play makes no objects.
class SpawnPool : public Component {
public:
    static void Describe(Type<SpawnPool>& type);

    std::vector<SpawnPoolItem> pools;

private:
    void OnStart() override;
};

/// Called by whoever has just taken the object from its pool.
class IOnObjectSpawn {
public:
    virtual void OnObjectSpawn() = 0;

protected:
    ~IOnObjectSpawn() = default;
};

}  // namespace Tarnwick
