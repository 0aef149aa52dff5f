#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class AllEnemies;
class FloatVariable;
class GameEvent;
class GameObjectPool;
class WaveManager;

/// How many of one kind a segment spawns, and at what pace.
struct EnemiesToSpawn {
    static void Describe(Type<EnemiesToSpawn>& type);

    std::string enemyName;
    int totalOfEnemy = 0;
    int currentAmount = 0;
    Ref<GameObjectPool> enemyPool;
    int amountPerSpawn = 0;
    float spawnNextEnemyTime = 10;
    float lastSpawnTime = 0;
};

/// Runs one segment of a wave: releases its enemies kind by kind just outside the view, facing the player,
/// and ends once they are all gone or its time is up. Then it reports and removes itself.
class WaveSpawner : public Component {
public:
    static void Describe(Type<WaveSpawner>& type);

    void OnStart() override;
    void OnFrame() override;

    Ref<FloatVariable> maxWaveTime;  ///< Seconds allowed once the last enemy is out.
    float waveTimer = 0;
    Ref<GameEvent> waveFullySpawnedEvent;  ///< Raised when the segment ends.
    Ref<AllEnemies> enemies;
    std::vector<EnemiesToSpawn> enemiesToSpawn;  ///< One for each of `enemies.enemyTypes`, in order.
    std::vector<Ref<Object>> spawnedEnemies;
    int totalEnemyCount = 0;
    float timeSinceWaveStart = 0;
    int enemyCount = 0;
    int enemiesRemaining = 0;  ///< Spawned or not, not yet seen gone.
    bool waveFullySpawned = false;
    float spawnRotationOffset = 0;  ///< Degrees, in all, of random turn away from the player.
    int interval = 5;               ///< Look for the fallen on every this many frames.
    Ref<WaveManager> waveManager;

private:
    /// False if the pool had nobody free.
    bool SpawnEnemy(EnemiesToSpawn& kind);
    void CheckForDestroyedEnemies();
    void EndSegment();

    bool ended = false;
};

}  // namespace Tarnwick
