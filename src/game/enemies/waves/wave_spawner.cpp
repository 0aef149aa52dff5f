/*
 * Releases one segment's enemies in timed batches and ends the segment once they are gone or its
 * time is up. OnStart copies each kind's name, pool and pace from the shared enemy records and
 * adds up the totals. OnFrame then compares one clock with each kind's last release, draws enemies
 * from the pools and looks for the fallen. Both ways of ending meet in EndSegment, which raises
 * the event and destroys the owner.
 */
#include "game/enemies/waves/wave_spawner.h"

#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "game/enemies/waves/wave_manager.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/pools.h"
#include "game/framework/records/enemies.h"
#include "game/framework/stage/get_random.h"
#include "game/framework/toolbox.h"

namespace Tarnwick {

void EnemiesToSpawn::Describe(Type<EnemiesToSpawn>& type) {
    type.Field("enemyName", &EnemiesToSpawn::enemyName)
        .Field("totalOfEnemy", &EnemiesToSpawn::totalOfEnemy)
        .Field("currentAmount", &EnemiesToSpawn::currentAmount)
        .Field("enemyPool", &EnemiesToSpawn::enemyPool)
        .Field("amountPerSpawn", &EnemiesToSpawn::amountPerSpawn)
        .Field("spawnNextEnemyTime", &EnemiesToSpawn::spawnNextEnemyTime)
        .Field("lastSpawnTime", &EnemiesToSpawn::lastSpawnTime);
}

void WaveSpawner::Describe(Type<WaveSpawner>& type) {
    type.Field("maxWaveTime", &WaveSpawner::maxWaveTime, Required)
        .Field("waveFullySpawnedEvent", &WaveSpawner::waveFullySpawnedEvent, Required, Raises)
        .Field("enemies", &WaveSpawner::enemies, Required)
        .Field("enemiesToSpawn", &WaveSpawner::enemiesToSpawn)
        .Field("spawnRotationOffset", &WaveSpawner::spawnRotationOffset)
        .Field("interval", &WaveSpawner::interval);
}

// The totals must be filled in before this runs, since they are summed here and not read from the
// records. The list only grows to match the kinds; surplus entries stay and count towards the sum.
void WaveSpawner::OnStart() {
    const auto& kinds = enemies->enemyTypes;
    if (enemiesToSpawn.size() < kinds.size()) enemiesToSpawn.resize(kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const EnemyData& data = *kinds[i].enemyData;
        enemiesToSpawn[i].enemyName = data.enemyName;
        enemiesToSpawn[i].enemyPool = data.enemyPool;
        enemiesToSpawn[i].amountPerSpawn = data.amountPerSpawn;
        enemiesToSpawn[i].spawnNextEnemyTime = data.spawnNextEnemyTime;
    }

    timeSinceWaveStart = 0;
    totalEnemyCount = 0;
    for (const EnemiesToSpawn& kind : enemiesToSpawn) totalEnemyCount += kind.totalOfEnemy;
    spawnedEnemies.clear();
    spawnedEnemies.reserve(totalEnemyCount);
    enemiesRemaining = totalEnemyCount;
    Log::Info("Enemies remaining = {}", enemiesRemaining);
}

void WaveSpawner::OnFrame() {
    if (ended) return;
    timeSinceWaveStart += Time().Delta();

    for (EnemiesToSpawn& kind : enemiesToSpawn) {
        if (kind.currentAmount >= kind.totalOfEnemy) continue;
        // The last release starts at 0, so a kind with a wait of 10 first appears ten seconds in,
        // not at once.
        if (timeSinceWaveStart < kind.lastSpawnTime + kind.spawnNextEnemyTime) continue;
        for (int release = 0; release < kind.amountPerSpawn && kind.currentAmount < kind.totalOfEnemy;
             ++release) {
            // Nobody free in the pool: the rest of this tick waits for the next one.
            if (!SpawnEnemy(kind)) break;
            ++kind.currentAmount;
            ++enemyCount;
        }
        // The wait restarts even when the pool had nobody, so a failed release is tried again
        // after a full wait, not on the next frame.
        kind.lastSpawnTime = timeSinceWaveStart;
    }

    if (enemyCount >= totalEnemyCount) waveFullySpawned = true;
    CheckForDestroyedEnemies();
    // The check above may just have ended the segment, and the time limit must not run on after
    // that.
    if (ended) return;

    if (waveFullySpawned) {
        waveTimer += Time().Delta();
        if (maxWaveTime && waveTimer > maxWaveTime->Value) EndSegment();
    }
}

bool WaveSpawner::SpawnEnemy(EnemiesToSpawn& kind) {
    if (!kind.enemyPool) return false;
    GlobalGameVariables& global = GlobalGameVariables::Instance();
    const Vec3 point = global.GetRandom ? global.GetRandom->PointOffScreen() : kZero;
    const Vec3 player = global.PlayerPosition ? global.PlayerPosition->Value : kZero;
    // The offset is the whole spread: 30 gives a turn between -15 and 15 degrees.
    const float turn = Rng().Float(-spawnRotationOffset / 2, spawnRotationOffset / 2);
    const Quat facing = Toolbox::GetDirectionAndSetRotation(point, player) * RotationZ(turn);

    Object* enemy = kind.enemyPool->GetNextInactivePooledObject(point, kNoRotation);
    if (!enemy) return false;
    enemy->SetRotation(facing);

    spawnedEnemies.emplace_back(enemy);
    if (auto* spawned = enemy->Get<IOnObjectSpawn>()) spawned->OnObjectSpawn();
    if (waveManager) waveManager->AddToActiveEnemeies(enemy);
    return true;
}

void WaveSpawner::CheckForDestroyedEnemies() {
    // The max keeps an interval of 0 or less from causing a division by zero; it then checks on
    // every frame.
    if (enemiesRemaining <= 0 || Time().Frame() % std::max(interval, 1) != 0) return;
    // Walking backwards lets an erase shift only entries already looked at.
    for (std::size_t i = spawnedEnemies.size(); i-- > 0;) {
        const Object* enemy = spawnedEnemies[i].Get();
        if (enemy && enemy->IsActive()) continue;
        spawnedEnemies.erase(spawnedEnemies.begin() + static_cast<std::ptrdiff_t>(i));
        --enemiesRemaining;
    }
    // Enemies still to be released are part of this count, so clearing the screen early does not
    // end the segment.
    if (enemiesRemaining <= 0) EndSegment();
}

void WaveSpawner::EndSegment() {
    if (ended) return;
    // Set before the event is raised, so that nothing the event sets off can end the segment
    // twice.
    ended = true;
    if (waveFullySpawnedEvent) waveFullySpawnedEvent->Raise();
    Log::Info("Destroying the wave! #WavesDontDie");
    Owner().Destroy();
}

}  // namespace Tarnwick
