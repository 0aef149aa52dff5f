#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace Tarnwick {

class EnemyData;
class IntVariable;

/// Makes the enemies tougher as the segments go by, by setting each kind's starting health.
class EnemyManager : public Component {
public:
    static void Describe(Type<EnemyManager>& type);

    void OnCreate() override { UpdateEnemyData(); }

    void UpdateEnemyData();

    Ref<EnemyData> enemySmallFryEnemyData;
    Ref<EnemyData> enemyPredatorEnemyData;
    Ref<EnemyData> enemyBomberEnemyData;
    Ref<EnemyData> enemyTurretEnemyData;
    Ref<EnemyData> enemyBiggieEnemyData;
    float baseEnergy = 1;  ///< Health of a kind of scale 1 where the curve reads 1.
    float currentBaseEnergy = 1;
    float enemySmallFryEnergyScale = 1;
    float enemyPredatorEnergyScale = 1;
    float enemyBomberEnergyScale = 1;
    float enemyTurretEnergyScale = 1;
    float enemyBiggieEnergyScale = 1;
    Curve difficultyCurve;  ///< Over the segment number.
    Ref<IntVariable> waveNum;
};

}  // namespace Tarnwick
