/*
 * Sets the starting health of five enemy kinds from one base value, a difficulty curve read at the
 * current segment, and a scale for each kind. It runs when the component is created and again
 * whenever UpdateEnemyData is invoked, and the results go into the enemy records rather than into
 * live enemies.
 */
#include "game/enemies/waves/enemy_manager.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "game/framework/records/enemies.h"
#include "game/framework/variables.h"

namespace Tarnwick {

void EnemyManager::Describe(Type<EnemyManager>& type) {
    type.Field("enemySmallFryEnemyData", &EnemyManager::enemySmallFryEnemyData, Required)
        .Field("enemyPredatorEnemyData", &EnemyManager::enemyPredatorEnemyData, Required)
        .Field("enemyBomberEnemyData", &EnemyManager::enemyBomberEnemyData, Required)
        .Field("enemyTurretEnemyData", &EnemyManager::enemyTurretEnemyData, Required)
        .Field("enemyBiggieEnemyData", &EnemyManager::enemyBiggieEnemyData, Required)
        .Field("baseEnergy", &EnemyManager::baseEnergy)
        .Field("enemySmallFryEnergyScale", &EnemyManager::enemySmallFryEnergyScale)
        .Field("enemyPredatorEnergyScale", &EnemyManager::enemyPredatorEnergyScale)
        .Field("enemyBomberEnergyScale", &EnemyManager::enemyBomberEnergyScale)
        .Field("enemyTurretEnergyScale", &EnemyManager::enemyTurretEnergyScale)
        .Field("enemyBiggieEnergyScale", &EnemyManager::enemyBiggieEnergyScale)
        .Field("difficultyCurve", &EnemyManager::difficultyCurve)
        .Field("waveNum", &EnemyManager::waveNum, Required)
        .Operation("UpdateEnemyData", &EnemyManager::UpdateEnemyData,
                   MayBeWired("the answer to the start of a segment"));
}

// Works from baseEnergy each time, not from the last result, so repeated calls do not compound.
// The value in waveNum must be up to date before the call.
void EnemyManager::UpdateEnemyData() {
    currentBaseEnergy = baseEnergy * difficultyCurve.Evaluate(static_cast<float>(waveNum->value));
    Log::Info("current base energy =  {0}", currentBaseEnergy);

    const std::pair<EnemyData*, float> kinds[] = {
        {enemySmallFryEnemyData, enemySmallFryEnergyScale},
        {enemyPredatorEnemyData, enemyPredatorEnergyScale},
        {enemyBomberEnemyData, enemyBomberEnergyScale},
        {enemyTurretEnemyData, enemyTurretEnergyScale},
        {enemyBiggieEnemyData, enemyBiggieEnergyScale},
    };
    for (const auto& [data, scale] : kinds) {
        // Rounding up keeps health whole and at least 1 for any positive product: base 10, curve
        // 1.25 and scale 0.5 give 6.25, stored as 7. A kind without a record or a health variable
        // is passed over.
        if (data && data->startingHealth) data->startingHealth->Value = std::ceil(currentBaseEnergy * scale);
    }
    Log::Info("Enemy data updated.");
}

}  // namespace Tarnwick
