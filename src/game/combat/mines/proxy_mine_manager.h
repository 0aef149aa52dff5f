#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace Tarnwick {

class GameObjectPool;
class IntVariable;

/// Brings hazard mines in from just outside the view, at a rate and up to a count per wave group.
/// It is off until the scene starts the hazards.
class ProxyMineManager : public Component {
public:
    static void Describe(Type<ProxyMineManager>& type);

    void OnStart() override;
    void OnFrame() override;

    void StartHarzards();
    void ResetMineCount();

    Curve spawnFrequency;         ///< Seconds between mines, by wave group.
    Curve maxSpawnAmountPerWave;  ///< Most mines in a wave group.
    Ref<IntVariable> waveGroupNum;
    Ref<GameObjectPool> proxyMinePool;
    double nextSpawnTime = 0;
    bool hazardsActive = false;
    int currentWaveNum = 0;
    int currentMineCount = 0;

private:
    void SpawnMine();
};

}  // namespace Tarnwick
