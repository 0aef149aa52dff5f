#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class GameEvent;

/// Keeps the lifetime statistics in the save record and turns them into achievements. An achievement's
/// event is raised every time that its condition is met, not only the first.
class StatsManager : public Component {
public:
    static void Describe(Type<StatsManager>& type);

    void AddToEnemyKillsSmallFry();
    void AddToEnemyKillsPredator();
    void AddToEnemyKillsBomber();
    void AddToEnemyKillsTurret();
    void AddToEnemyKillsBiggie();
    void AddToEnemyKillsTotal();
    void AddToEnemyKillsEnergyCritical();
    void WaveCompleted();

    /// At the end of a wave: extends or ends the streak of waves without a hit.
    void CheckIfPlayerTookDamage();

    void CheckUnlocks();
    static bool CheckCharacterUnlocks();
    static bool CheckWeaponUnlocks();
    static bool CheckShipUnlocks();

    static void TriggerAchievement(bool& flag, int currentAmount, int neededAmount, GameEvent* event);
    static void TriggerAchievement(bool& flag, GameEvent* event);

    Ref<GameEvent> achievementEnemySmallFryEvent;
    Ref<GameEvent> achievementEnemyPredatorEvent;
    Ref<GameEvent> achievementEnemyBomberEvent;
    Ref<GameEvent> achievementEnemyTurretEvent;
    Ref<GameEvent> achievementEnemyBiggieEvent;
    Ref<GameEvent> achievementEnemyTotalEvent;
    Ref<GameEvent> achievementEnemyTotalEnergyCriticalEvent;
    Ref<GameEvent> achievementUnlockEverything;
    Ref<GameEvent> achievementUnlockAllCharacters;
    Ref<GameEvent> achievementUnlockAllWeapons;
    Ref<GameEvent> achievementUnlockAllShips;
    Ref<GameEvent> achievementDontGetHit1;
    Ref<GameEvent> achievementDontGetHit2;
    Ref<GameEvent> achievementCompleteWaves;

private:
    void OnCreate() override;
    void OnFrame() override;

    static void Count(int& counter, int neededAmount, bool& flag, GameEvent* event);

    int roundsWithoutTakingDamage = 0;
    bool playerTookDamage = false;
};

}  // namespace Tarnwick
