/*
 * Counts kills, waves, play time and unlocks in the shared save record, and raises achievement
 * events from them. The lifetime counters go through Count, which adds one and compares the result
 * with a target kept in the same record. The streak of waves without a hit lives in this component
 * instead: OnFrame notices the hit, and CheckIfPlayerTookDamage settles the wave when it ends.
 * Both paths, and the unlock checks, finish in TriggerAchievement, which sets a flag in the record
 * and raises the event. Nothing here writes the record to disk.
 */
#include "game/framework/save/stats_manager.h"

#include "engine/content/type.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/save/game_data_handler.h"

namespace Tarnwick {
namespace {

// SaveSystemManager assigns loaded or default data into this same object, so counting goes on from
// whatever a load or a reset has just put there.
GameData& Record() {
    return GameDataHandler::Instance().gameData;
}

}  // namespace

void StatsManager::Describe(Type<StatsManager>& type) {
    type.Field("achievementEnemySmallFryEvent", &StatsManager::achievementEnemySmallFryEvent,
               RaisesUnanswered)
        .Field("achievementEnemyPredatorEvent", &StatsManager::achievementEnemyPredatorEvent,
               RaisesUnanswered)
        .Field("achievementEnemyBomberEvent", &StatsManager::achievementEnemyBomberEvent, RaisesUnanswered)
        .Field("achievementEnemyTurretEvent", &StatsManager::achievementEnemyTurretEvent, RaisesUnanswered)
        .Field("achievementEnemyBiggieEvent", &StatsManager::achievementEnemyBiggieEvent, RaisesUnanswered)
        .Field("achievementEnemyTotalEvent", &StatsManager::achievementEnemyTotalEvent, RaisesUnanswered)
        .Field("achievementEnemyTotalEnergyCriticalEvent",
               &StatsManager::achievementEnemyTotalEnergyCriticalEvent, RaisesUnanswered)
        .Field("achievementUnlockEverything", &StatsManager::achievementUnlockEverything, RaisesUnanswered)
        .Field("achievementUnlockAllCharacters", &StatsManager::achievementUnlockAllCharacters,
               RaisesUnanswered)
        .Field("achievementUnlockAllWeapons", &StatsManager::achievementUnlockAllWeapons, RaisesUnanswered)
        .Field("achievementUnlockAllShips", &StatsManager::achievementUnlockAllShips, RaisesUnanswered)
        .Field("achievementDontGetHit1", &StatsManager::achievementDontGetHit1, RaisesUnanswered)
        .Field("achievementDontGetHit2", &StatsManager::achievementDontGetHit2, RaisesUnanswered)
        .Field("achievementCompleteWaves", &StatsManager::achievementCompleteWaves, RaisesUnanswered)
        .Operation("AddToEnemyKillsSmallFry", &StatsManager::AddToEnemyKillsSmallFry,
                   Wired("the answer to the small fry's death"))
        .Operation("AddToEnemyKillsPredator", &StatsManager::AddToEnemyKillsPredator,
                   Wired("the answer to the predator's death"))
        .Operation("AddToEnemyKillsBomber", &StatsManager::AddToEnemyKillsBomber,
                   Wired("the answer to the bomber's death"))
        .Operation("AddToEnemyKillsTurret", &StatsManager::AddToEnemyKillsTurret,
                   Wired("the answer to the turret's death"))
        .Operation("AddToEnemyKillsBiggie", &StatsManager::AddToEnemyKillsBiggie,
                   Wired("the answer to the biggie's death"))
        .Operation("AddToEnemyKillsTotal", &StatsManager::AddToEnemyKillsTotal,
                   Wired("the answer to any enemy's death"))
        .Operation("AddToEnemyKillsEnergyCritical", &StatsManager::AddToEnemyKillsEnergyCritical,
                   Wired("the answer to any enemy's death"))
        .Operation("WaveCompleted", &StatsManager::WaveCompleted,
                   Wired("the answer to the wave-completed event"))
        .Operation("CheckIfPlayerTookDamage", &StatsManager::CheckIfPlayerTookDamage,
                   Wired("the answer to the wave-completed event"))
        .Operation("CheckUnlocks", &StatsManager::CheckUnlocks, Wired("the answer to the unlock event"))
        .CarriedBy("game", "which counts kills, waves and unlocks");
}

void StatsManager::OnCreate() {
    // The flag is shared through GlobalGameVariables and can still be set from earlier play; left
    // so, the first frame would count as a hit.
    GlobalGameVariables::Instance().PlayerTookDamageThisRound = false;
}

void StatsManager::OnFrame() {
    // Real time, so the total also grows while game time stands still.
    Record().timePlayed += Time().RealDelta();
    // Copies the shared flag into the component once per wave: after the first hit the local flag
    // blocks this branch until CheckIfPlayerTookDamage clears it. The streak drops to zero at the
    // hit itself, not at the end of the wave.
    if (!playerTookDamage && GlobalGameVariables::Instance().PlayerTookDamageThisRound) {
        playerTookDamage = true;
        roundsWithoutTakingDamage = 0;
    }
}

void StatsManager::Count(int& counter, int neededAmount, bool& flag, GameEvent* event) {
    // Saturating, so a full counter stays at its maximum instead of overflowing to a negative
    // number, which would fall below the target again. The increment comes before the comparison:
    // with a target of 50, the fiftieth call is the first to raise the event, and the fifty-first
    // raises it again.
    counter = SaturatingAdd(counter, 1);
    TriggerAchievement(flag, counter, neededAmount, event);
}

// Adds to this enemy's own counter only. The total and the energy-critical counter have operations
// of their own, so one death has to reach several of them to be counted in full.
void StatsManager::AddToEnemyKillsSmallFry() {
    GameData& data = Record();
    Count(data.enemyKills_smallFry, data.defeatSmallFriesCount, data.defeatSmallFries,
          achievementEnemySmallFryEvent);
}

void StatsManager::AddToEnemyKillsPredator() {
    GameData& data = Record();
    Count(data.enemyKills_predator, data.defeatPredatorsCount, data.defeatPredators,
          achievementEnemyPredatorEvent);
}

void StatsManager::AddToEnemyKillsBomber() {
    GameData& data = Record();
    Count(data.enemyKills_bomber, data.defeatBombersCount, data.defeatBombers, achievementEnemyBomberEvent);
}

void StatsManager::AddToEnemyKillsTurret() {
    GameData& data = Record();
    Count(data.enemyKills_turret, data.defeatTurretsCount, data.defeatTurrets, achievementEnemyTurretEvent);
}

void StatsManager::AddToEnemyKillsBiggie() {
    GameData& data = Record();
    Count(data.enemyKills_biggie, data.defeatBiggiesCount, data.defeatBiggies, achievementEnemyBiggieEvent);
}

void StatsManager::AddToEnemyKillsTotal() {
    GameData& data = Record();
    Count(data.enemyKills_total, data.defeatEnemiesCount, data.defeatEnemies, achievementEnemyTotalEvent);
}

void StatsManager::AddToEnemyKillsEnergyCritical() {
    // Energy is judged at the moment of the call, so a kill made at any other energy level leaves
    // this counter and its achievement untouched.
    if (!GlobalGameVariables::Instance().PlayerEnergyCritical->value) return;
    GameData& data = Record();
    Count(data.enemyKills_total_energyCritical, data.defeatEnemiesEnergyCriticalCount,
          data.defeatEnemiesEnergyCritical, achievementEnemyTotalEnergyCriticalEvent);
}

// Counts waves over the life of the save, whether or not the player was hit. It shares no state
// with CheckIfPlayerTookDamage, so the two may answer the same event in either order.
void StatsManager::WaveCompleted() {
    GameData& data = Record();
    Count(data.waves_completed, data.defeatNumWavesCount, data.defeatNumWaves, achievementCompleteWaves);
}

void StatsManager::CheckIfPlayerTookDamage() {
    // Reads the hit and clears it for the next wave in one step. A wave with a hit adds nothing,
    // and OnFrame has already set the streak to zero.
    if (std::exchange(playerTookDamage, false)) return;
    ++roundsWithoutTakingDamage;
    // Tested for equality, so each event comes once per streak: three clean waves in a row count
    // 1, 2, 3 and raise the first event after wave one and the second after wave three, while a
    // fourth raises neither. After a hit the count starts over and both can come again.
    if (roundsWithoutTakingDamage == 1) TriggerAchievement(Record().dontGetHit1, achievementDontGetHit1);
    if (roundsWithoutTakingDamage == 3) TriggerAchievement(Record().dontGetHit2, achievementDontGetHit2);
}

void StatsManager::CheckUnlocks() {
    GameData& data = Record();
    // All three groups are evaluated before any event is raised, and the results are reused for
    // the combined achievement. A group that is already complete raises its event again on every
    // call.
    const bool characters = CheckCharacterUnlocks();
    const bool weapons = CheckWeaponUnlocks();
    const bool ships = CheckShipUnlocks();
    if (characters) TriggerAchievement(data.unlockAllCharacters, achievementUnlockAllCharacters);
    if (weapons) TriggerAchievement(data.unlockAllWeapons, achievementUnlockAllWeapons);
    if (ships) TriggerAchievement(data.unlockAllShips, achievementUnlockAllShips);
    // Comes last, so the events of the single groups precede the one for everything.
    if (characters && weapons && ships)
        TriggerAchievement(data.unlockEverything, achievementUnlockEverything);
}

// The list is written out by hand: a character added to the record counts towards the achievement
// only once it is named here. The same holds for the weapons and ships below.
bool StatsManager::CheckCharacterUnlocks() {
    const GameData& data = Record();
    return data.isUnlocked_Character_Xander && data.isUnlocked_Character_Roscoe &&
           data.isUnlocked_Character_Sasha && data.isUnlocked_Character_Olly &&
           data.isUnlocked_Character_Gertie;
}

bool StatsManager::CheckWeaponUnlocks() {
    const GameData& data = Record();
    return data.isUnlocked_Weapon_SingleShot && data.isUnlocked_Weapon_DoubleShot &&
           data.isUnlocked_Weapon_HomingMissile && data.isUnlocked_Weapon_Firework &&
           data.isUnlocked_Weapon_Spray;
}

bool StatsManager::CheckShipUnlocks() {
    const GameData& data = Record();
    return data.isUnlocked_Ship_Standard && data.isUnlocked_Ship_Heavy && data.isUnlocked_Ship_Light &&
           data.isUnlocked_Ship_Floaty && data.isUnlocked_Ship_Tuned;
}

void StatsManager::TriggerAchievement(bool& flag, int currentAmount, int neededAmount, GameEvent* event) {
    // Reaching the target is enough, and below it the flag keeps its value: a flag that is set is
    // not cleared here when the counter is lower.
    if (currentAmount >= neededAmount) TriggerAchievement(flag, event);
}

void StatsManager::TriggerAchievement(bool& flag, GameEvent* event) {
    // Set before the event is raised, so a listener that reads the record already finds the
    // achievement marked. Without an event the flag is still kept.
    flag = true;
    if (event) event->Raise();
}

}  // namespace Tarnwick
