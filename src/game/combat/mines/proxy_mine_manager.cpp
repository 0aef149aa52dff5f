/*
 * Lays mines from a pool one at a time while hazards are on, paced and capped by two curves read
 * at the current wave group number. StartHarzards opens the gate; OnFrame then does the counting
 * and timing and calls SpawnMine. The count returns to zero when the wave number rises or when
 * ResetMineCount is called.
 */
#include "game/combat/mines/proxy_mine_manager.h"

#include <cmath>

#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/pools.h"
#include "game/framework/stage/get_random.h"
#include "game/framework/variables.h"

namespace Tarnwick {

void ProxyMineManager::Describe(Type<ProxyMineManager>& type) {
    type.Field("spawnFrequency", &ProxyMineManager::spawnFrequency)
        .Field("maxSpawnAmountPerWave", &ProxyMineManager::maxSpawnAmountPerWave)
        .Field("waveGroupNum", &ProxyMineManager::waveGroupNum)
        .Field("proxyMinePool", &ProxyMineManager::proxyMinePool, Required)
        .Operation("StartHarzards", &ProxyMineManager::StartHarzards,
                   Wired("the answer to the start of play"))
        .Operation("ResetMineCount", &ProxyMineManager::ResetMineCount,
                   MayBeWired("the answer to the start of a wave"))
        .CarriedBy("game", "which lays the proximity mines");
}

void ProxyMineManager::OnStart() {
    nextSpawnTime = Time().Now();
    currentWaveNum = 0;
}

void ProxyMineManager::StartHarzards() {
    hazardsActive = true;
    nextSpawnTime = Time().Now();
}

void ProxyMineManager::ResetMineCount() {
    currentWaveNum = waveGroupNum ? waveGroupNum->value : 0;
    currentMineCount = 0;
}

void ProxyMineManager::OnFrame() {
    if (!hazardsActive || !waveGroupNum) return;
    const int wave = waveGroupNum->value;
    // Only a rise resets the count here; if the wave number drops, the old count stands until
    // ResetMineCount.
    if (currentWaveNum < wave) {
        currentWaveNum = wave;
        currentMineCount = 0;
    }
    const float waveNumber = static_cast<float>(wave);
    // The cap rounds down: a curve value of 3.7 lets three mines through, and a value below 1 lets
    // none.
    if (currentMineCount >= static_cast<int>(std::floor(maxSpawnAmountPerWave.Evaluate(waveNumber)))) return;
    const double now = Time().Now();
    if (now < nextSpawnTime) return;
    SpawnMine();
    // The due time is cut to a whole second: at 10.6 with a frequency of 2.5, the next mine is due
    // at 13, not 13.1.
    nextSpawnTime = std::floor(now + spawnFrequency.Evaluate(waveNumber));
    ++currentMineCount;
}

void ProxyMineManager::SpawnMine() {
    GetRandom* random = GlobalGameVariables::Instance().GetRandom;
    const Vec3 point = random ? random->PointOffScreen() : kZero;
    Object* mine = proxyMinePool->GetNextInactivePooledObject(point, kNoRotation);
    if (!mine) {
        Log::Info("No more mines available from pool.");
        return;
    }
    if (auto* spawned = mine->Get<IOnObjectSpawn>()) spawned->OnObjectSpawn();
}

}  // namespace Tarnwick
