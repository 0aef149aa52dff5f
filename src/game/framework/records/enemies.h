#pragma once

#include "game/framework/records/items.h"

namespace Tarnwick {

/// One kind of enemy.
class EnemyData : public Asset {
public:
    static void Describe(Type<EnemyData>& type);

    std::string Problem() const override;

    std::string enemyName;
    std::string enemyDescription;
    int difficulty = 0;  ///< Its cost against a segment's budget.
    Ref<Template> enemyShip;
    Ref<Template> weaponPrefab;  ///< None for an unarmed enemy.
    Ref<WeaponData> weaponData;
    Ref<FloatVariable> maxThrustDistance;  ///< It thrusts only while its target is further away.
    Ref<FloatVariable> maxShootDistance;
    Ref<FloatVariable> maxShootAngle;
    Ref<FloatVariable> startingHealth;
    Ref<ThrustSettings> thrustSettings;
    Ref<FloatVariable> maxSpeedVariable;
    Ref<FloatVariable> turnSpeed;
    Ref<GameObjectPool> enemyPool;
    int amountPerSpawn = 0;
    float spawnNextEnemyTime = 10;
    int firstWaveToAppearIn = 0;  ///< A segment number; that segment is sure to bring this kind.
};

struct EnemyTypes {
    static void Describe(Type<EnemyTypes>& type);

    std::string enemyName;
    Ref<EnemyData> enemyData;
    Ref<GameObjectPool> enemyPool;
};

/// The kinds that waves buy from.
class AllEnemies : public Asset {
public:
    static void Describe(Type<AllEnemies>& type);

    Ref<EnemyData> smallFry, bomber, predator, biggie, turret;
    std::vector<EnemyTypes> enemyTypes;
};

/// The budget of the current segment, and how much of it the enemies in play add up to.
class Difficulty : public Asset {
public:
    static void Describe(Type<Difficulty>& type);

    void AddToDifficulty(int num);
    void SubtractFromDifficulty(int num);

    int gameDifficulty = 0;
    int totalActiveEnemyDifficulty = 0;
};

}  // namespace Tarnwick
