#pragma once

#include <string>
#include <vector>

#include "game/framework/save/serializable_dictionary.h"

namespace Tarnwick {

/// Everything that the game remembers between runs, apart from a few settings. The names and their order
/// are the save file's format: a new field also needs its line in save_format.cpp.
struct GameData {
    struct MissionRecords {
        float testFloat = 0;
        int testInt = 0;

        bool operator==(const MissionRecords&) const = default;
    };

    int lastSelectedWeaponInt = 0;
    int lastSelectedCharacterInt = 0;
    int lastSelectedShipInt = 0;

    bool isUnlocked_Character_Xander = true;
    bool isUnlocked_Character_Roscoe = false;
    bool isUnlocked_Character_Sasha = false;
    bool isUnlocked_Character_Olly = false;
    bool isUnlocked_Character_Gertie = false;
    bool isUnlocked_Weapon_SingleShot = true;
    bool isUnlocked_Weapon_DoubleShot = false;
    bool isUnlocked_Weapon_HomingMissile = false;
    bool isUnlocked_Weapon_Firework = false;
    bool isUnlocked_Weapon_Spray = false;
    bool isUnlocked_Ship_Standard = true;
    bool isUnlocked_Ship_Heavy = false;
    bool isUnlocked_Ship_Light = false;
    bool isUnlocked_Ship_Floaty = false;
    bool isUnlocked_Ship_Tuned = false;

    int stardustCollected = 0;  ///< What is left to spend.
    int stardustCollectedAllTime = 0;
    bool stardustCollectedAllTime_hotfixApplied = false;
    int highscore = 0;
    double timePlayed = 0;  ///< Seconds; stored as a float, which is too coarse to add frames to.

    int enemyKills_total = 0;
    int enemyKills_total_energyCritical = 0;
    int enemyKills_biggie = 0;
    int enemyKills_bomber = 0;
    int enemyKills_predator = 0;
    int enemyKills_smallFry = 0;
    int enemyKills_turret = 0;
    int waves_completed = 0;

    bool tutorialComplete = false;
    SerializableDictionary<std::string, bool> missionCompleted;
    bool allMissionsCompleted = false;
    SerializableDictionary<std::string, bool> objectiveCompleted;
    SerializableDictionary<std::string, int> objectiveCurrentCountInt;
    SerializableDictionary<std::string, float> objectiveCurrentCountFloat;

    // Achievements, with the counts that they ask for.
    bool unlockEverything = false;
    bool unlockAllCharacters = false;
    bool unlockAllWeapons = false;
    bool unlockAllShips = false;
    bool completeMission1 = false;
    bool completeMission2 = false;
    bool completeMission3 = false;
    bool completeMission4 = false;
    bool completeMission5 = false;
    bool completeMission6 = false;
    bool completeMission7 = false;
    bool completeMission8 = false;
    bool completeMission9 = false;
    bool completeMission10 = false;
    bool defeatWave10 = false;
    bool dontGetHit1 = false;
    bool dontGetHit2 = false;
    bool defeatNumWaves = false;
    int defeatNumWavesCount = 200;
    bool defeatSmallFries = false;
    int defeatSmallFriesCount = 1000;
    bool defeatPredators = false;
    int defeatPredatorsCount = 750;
    bool defeatBombers = false;
    int defeatBombersCount = 500;
    bool defeatTurrets = false;
    int defeatTurretsCount = 250;
    bool defeatBiggies = false;
    int defeatBiggiesCount = 150;
    bool defeatEnemies = false;
    int defeatEnemiesCount = 5000;
    bool encounterBiggies = false;
    bool defeatEnemiesEnergyCritical = false;
    int defeatEnemiesEnergyCriticalCount = 100;
    bool collectTotalStardust = false;
    int collectTotalStardustNeeded = 150000;

    std::vector<MissionRecords> missionRecords;

    bool operator==(const GameData&) const = default;
};

/// For components that keep a part of the save record.
class ISaveSystem {
public:
    virtual void LoadData(GameData& data) = 0;
    virtual void SaveData(GameData& data) = 0;

protected:
    ~ISaveSystem() = default;
};

}  // namespace Tarnwick
