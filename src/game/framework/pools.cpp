/*
 * Keeps rings of ready-made objects that are switched on and off instead of being created during
 * play. A SpawnPool component fills its pools when the scene starts, and a pool without a parent
 * fills itself at the first request. Every take runs EnsureFilled and then Rotate, which moves the
 * shared cursor; the public methods differ in whether they may take over an active object.
 */
#include "game/framework/pools.h"

#include "engine/content/type.h"
#include "engine/scene/world.h"

namespace Tarnwick {

void GameObjectPool::Describe(Type<GameObjectPool>& type) {
    type.Field("prefab", &GameObjectPool::prefab, Required)
        .Field("variants", &GameObjectPool::variants)
        .Field("amount", &GameObjectPool::amount);
}

void GameObjectPool::SpawnPool() {
    spawnedObjs.clear();
    next = 0;
    parent = &TheWorld().CreateObject(name);
    for (int number = 0; number < amount; ++number) {
        // The templates take turns: with two variants the divisor is 3, so copies 0 to 4 use
        // prefab, variant 0, variant 1, prefab, variant 0. An empty variant slot falls back to
        // prefab.
        const auto turn = static_cast<std::size_t>(number) % (variants.size() + 1);
        const Template* original = turn == 0 ? prefab.Get() : variants[turn - 1].Get();
        if (!original) original = prefab.Get();
        Object& copy = TheWorld().Instantiate(*original, parent);
        copy.name = fmt::format("{} {}", original->objectName, number);
        copy.SetActive(false);
        spawnedObjs.emplace_back(&copy);
    }
}

void GameObjectPool::EnsureFilled() {
    // The parent is gone if the copies died with an earlier scene.
    if (parent) return;
    // This sets the parent even when amount is 0, so an empty pool is not filled again at each
    // request.
    SpawnPool();
    Log::Warning("{} spawned mid-game. Consider spawning it at the start of the game.", name);
}

Object* GameObjectPool::Rotate() {
    // This also keeps the modulo below from dividing by zero. The old cursor is the one used: with
    // three objects the indexes run 0, 1, 2, 0.
    if (spawnedObjs.empty()) return nullptr;
    return spawnedObjs[std::exchange(next, (next + 1) % spawnedObjs.size())];
}

Object* GameObjectPool::GetPooledObjectBasic() {
    EnsureFilled();
    return Rotate();
}

Object* GameObjectPool::GetPooledObject(Vec3 position, Quat rotation) {
    Object* object = GetPooledObjectBasic();
    if (!object) return nullptr;
    // An object still in play is switched off first, so that it is moved while inactive and then
    // activated afresh.
    object->SetActive(false);
    object->SetPositionAndRotation(position, rotation);
    object->SetActive(true);
    return object;
}

Object* GameObjectPool::TakeInactive(Vec3 position, Quat rotation) {
    EnsureFilled();
    // One lap at most; if nothing is free, the cursor ends where it began.
    for (std::size_t tries = spawnedObjs.size(); tries > 0; --tries) {
        Object* object = Rotate();
        if (!object || object->IsActive()) continue;
        object->SetPositionAndRotation(position, rotation);
        object->SetActive(true);
        return object;
    }
    return nullptr;
}

Object* GameObjectPool::GetNextInactivePooledObject(Vec3 position, Quat rotation) {
    Object* object = TakeInactive(position, rotation);
    if (!object) Log::Warning("All objects are currently active.");
    return object;
}

void GameObjectPool::UseNextInactivePooledObject(Vec3 position, Quat rotation) {
    TakeInactive(position, rotation);
}

void SpawnPoolItem::Describe(Type<SpawnPoolItem>& type) {
    type.Field("poolType", &SpawnPoolItem::poolType).Field("objectPools", &SpawnPoolItem::objectPools);
}

void SpawnPool::Describe(Type<SpawnPool>& type) {
    // Early, because others take from the pools when they start.
    type.Field("pools", &SpawnPool::pools)
        .RunOrder(-100)
        .CarriedBy("game", "which fills the pools that the round takes from")
        .CarriedBy("second_generation", "which fills the pools that the old ship takes from");
}

// Fills each pool without checking for an earlier set, so a pool that was already used in this
// scene starts over with new copies.
void SpawnPool::OnStart() {
    for (const SpawnPoolItem& item : pools) {
        for (GameObjectPool* pool : item.objectPools) {
            if (pool) pool->SpawnPool();
        }
    }
}

}  // namespace Tarnwick
