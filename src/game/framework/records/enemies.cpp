/*
 * Registers the records for enemy kinds and keeps the running difficulty total. EnemyData holds
 * one kind, EnemyTypes pairs a kind with a pool, and AllEnemies gathers them. Difficulty holds the
 * budget beside the sum for the enemies in play, which its two methods raise and lower by a given
 * cost.
 */
#include "game/framework/records/enemies.h"

#include "engine/content/type.h"

namespace Tarnwick {

void EnemyData::Describe(Type<EnemyData>& type) {
    type.Field("enemyName", &EnemyData::enemyName)
        .Field("enemyDescription", &EnemyData::enemyDescription)
        .Field("difficulty", &EnemyData::difficulty)
        .Field("enemyShip", &EnemyData::enemyShip)
        .Field("weaponPrefab", &EnemyData::weaponPrefab)
        .Field("weaponData", &EnemyData::weaponData)
        .Field("maxThrustDistance", &EnemyData::maxThrustDistance)
        .Field("maxShootDistance", &EnemyData::maxShootDistance)
        .Field("maxShootAngle", &EnemyData::maxShootAngle)
        .Field("startingHealth", &EnemyData::startingHealth)
        .Field("thrustSettings", &EnemyData::thrustSettings)
        .Field("maxSpeedVariable", &EnemyData::maxSpeedVariable)
        .Field("turnSpeed", &EnemyData::turnSpeed)
        .Field("enemyPool", &EnemyData::enemyPool)
        .Field("amountPerSpawn", &EnemyData::amountPerSpawn)
        .Field("spawnNextEnemyTime", &EnemyData::spawnNextEnemyTime)
        .Field("firstWaveToAppearIn", &EnemyData::firstWaveToAppearIn);
}

// Zero is the member's default, so an enemy whose content gives no difficulty is reported too.
std::string EnemyData::Problem() const {
    // A wave could buy a free enemy for ever.
    return difficulty < 1 ? "difficulty must be at least 1" : "";
}

void EnemyTypes::Describe(Type<EnemyTypes>& type) {
    type.Field("enemyName", &EnemyTypes::enemyName)
        .Field("enemyData", &EnemyTypes::enemyData, Required)
        .Field("enemyPool", &EnemyTypes::enemyPool);
}

// Only the list is Required; the five named kinds are optional.
void AllEnemies::Describe(Type<AllEnemies>& type) {
    type.Field("smallFry", &AllEnemies::smallFry)
        .Field("bomber", &AllEnemies::bomber)
        .Field("predator", &AllEnemies::predator)
        .Field("biggie", &AllEnemies::biggie)
        .Field("turret", &AllEnemies::turret)
        .Field("enemyTypes", &AllEnemies::enemyTypes, Required);
}

void Difficulty::Describe(Type<Difficulty>& type) {
    type.Field("gameDifficulty", &Difficulty::gameDifficulty)
        .Field("totalActiveEnemyDifficulty", &Difficulty::totalActiveEnemyDifficulty);
}

// Adds without looking at gameDifficulty, so keeping within the budget is up to the caller.
void Difficulty::AddToDifficulty(int num) {
    totalActiveEnemyDifficulty += num;
}

void Difficulty::SubtractFromDifficulty(int num) {
    // The total stops at zero: taking 5 from 3 gives 0, not -2, so removing too much cannot leave
    // a negative sum that later additions must first make up.
    totalActiveEnemyDifficulty = std::max(0, totalActiveEnemyDifficulty - num);
}

}  // namespace Tarnwick
