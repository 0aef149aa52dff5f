/*
 * Turns the two stored records into JSON text and back. ToJson walks a record with Store and
 * FromJson fills one with Restore; both recurse by type, choosing the branch at compile time, and
 * both reach a record's members through its VisitMembers overload, so a member is written and read
 * under the same name. Reading is lenient about absent members, which keep their value, and strict
 * about wrong types, which throw. A throw can leave the record half filled, so the caller has to
 * discard it.
 */
#include "game/framework/save/save_format.h"

#include <cmath>
#include <limits>

#include "engine/storage/json.h"
#include "game/framework/save/game_data.h"
#include "game/framework/save/player_preferences.h"

namespace Tarnwick {
namespace {

// Accepts a record whether const or not: Store visits a const record and Restore a mutable one
// through the same overload. The exact match keeps other types out of it.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// One list of members per record serves both writing and reading.

void VisitMembers(Is<GameData> auto& data, auto visit) {
    // The string is the key in the file. Changing it makes the value in existing saves unfindable,
    // so the member loads with its default; renaming the C++ member alone changes nothing in the
    // file.
    visit("lastSelectedWeaponInt", data.lastSelectedWeaponInt);
    visit("lastSelectedCharacterInt", data.lastSelectedCharacterInt);
    visit("lastSelectedShipInt", data.lastSelectedShipInt);
    visit("isUnlocked_Character_Xander", data.isUnlocked_Character_Xander);
    visit("isUnlocked_Character_Roscoe", data.isUnlocked_Character_Roscoe);
    visit("isUnlocked_Character_Sasha", data.isUnlocked_Character_Sasha);
    visit("isUnlocked_Character_Olly", data.isUnlocked_Character_Olly);
    visit("isUnlocked_Character_Gertie", data.isUnlocked_Character_Gertie);
    visit("isUnlocked_Weapon_SingleShot", data.isUnlocked_Weapon_SingleShot);
    visit("isUnlocked_Weapon_DoubleShot", data.isUnlocked_Weapon_DoubleShot);
    visit("isUnlocked_Weapon_HomingMissile", data.isUnlocked_Weapon_HomingMissile);
    visit("isUnlocked_Weapon_Firework", data.isUnlocked_Weapon_Firework);
    visit("isUnlocked_Weapon_Spray", data.isUnlocked_Weapon_Spray);
    visit("isUnlocked_Ship_Standard", data.isUnlocked_Ship_Standard);
    visit("isUnlocked_Ship_Heavy", data.isUnlocked_Ship_Heavy);
    visit("isUnlocked_Ship_Light", data.isUnlocked_Ship_Light);
    visit("isUnlocked_Ship_Floaty", data.isUnlocked_Ship_Floaty);
    visit("isUnlocked_Ship_Tuned", data.isUnlocked_Ship_Tuned);
    visit("stardustCollected", data.stardustCollected);
    visit("stardustCollectedAllTime", data.stardustCollectedAllTime);
    // Where an older save lacks this key, the flag stays false and StardustTotal_hotfix does its
    // work.
    visit("stardustCollectedAllTime_hotfixApplied", data.stardustCollectedAllTime_hotfixApplied);
    visit("highscore", data.highscore);
    visit("timePlayed", data.timePlayed);
    visit("enemyKills_total", data.enemyKills_total);
    visit("enemyKills_total_energyCritical", data.enemyKills_total_energyCritical);
    visit("enemyKills_biggie", data.enemyKills_biggie);
    visit("enemyKills_bomber", data.enemyKills_bomber);
    visit("enemyKills_predator", data.enemyKills_predator);
    visit("enemyKills_smallFry", data.enemyKills_smallFry);
    visit("enemyKills_turret", data.enemyKills_turret);
    visit("waves_completed", data.waves_completed);
    visit("tutorialComplete", data.tutorialComplete);
    visit("missionCompleted", data.missionCompleted);
    visit("allMissionsCompleted", data.allMissionsCompleted);
    visit("objectiveCompleted", data.objectiveCompleted);
    visit("objectiveCurrentCountInt", data.objectiveCurrentCountInt);
    visit("objectiveCurrentCountFloat", data.objectiveCurrentCountFloat);
    visit("unlockEverything", data.unlockEverything);
    visit("unlockAllCharacters", data.unlockAllCharacters);
    visit("unlockAllWeapons", data.unlockAllWeapons);
    visit("unlockAllShips", data.unlockAllShips);
    visit("completeMission1", data.completeMission1);
    visit("completeMission2", data.completeMission2);
    visit("completeMission3", data.completeMission3);
    visit("completeMission4", data.completeMission4);
    visit("completeMission5", data.completeMission5);
    visit("completeMission6", data.completeMission6);
    visit("completeMission7", data.completeMission7);
    visit("completeMission8", data.completeMission8);
    visit("completeMission9", data.completeMission9);
    visit("completeMission10", data.completeMission10);
    visit("defeatWave10", data.defeatWave10);
    visit("dontGetHit1", data.dontGetHit1);
    visit("dontGetHit2", data.dontGetHit2);
    visit("defeatNumWaves", data.defeatNumWaves);
    // The target counts are stored too. A save that holds 200 keeps 200 even if the default in
    // GameData is changed later.
    visit("defeatNumWavesCount", data.defeatNumWavesCount);
    visit("defeatSmallFries", data.defeatSmallFries);
    visit("defeatSmallFriesCount", data.defeatSmallFriesCount);
    visit("defeatPredators", data.defeatPredators);
    visit("defeatPredatorsCount", data.defeatPredatorsCount);
    visit("defeatBombers", data.defeatBombers);
    visit("defeatBombersCount", data.defeatBombersCount);
    visit("defeatTurrets", data.defeatTurrets);
    visit("defeatTurretsCount", data.defeatTurretsCount);
    visit("defeatBiggies", data.defeatBiggies);
    visit("defeatBiggiesCount", data.defeatBiggiesCount);
    visit("defeatEnemies", data.defeatEnemies);
    visit("defeatEnemiesCount", data.defeatEnemiesCount);
    visit("encounterBiggies", data.encounterBiggies);
    visit("defeatEnemiesEnergyCritical", data.defeatEnemiesEnergyCritical);
    visit("defeatEnemiesEnergyCriticalCount", data.defeatEnemiesEnergyCriticalCount);
    visit("collectTotalStardust", data.collectTotalStardust);
    visit("collectTotalStardustNeeded", data.collectTotalStardustNeeded);
    visit("missionRecords", data.missionRecords);
}

// Reached through missionRecords: Store and Restore handle the list and come here for each
// element.
void VisitMembers(Is<GameData::MissionRecords> auto& record, auto visit) {
    visit("testFloat", record.testFloat);
    visit("testInt", record.testInt);
}

void VisitMembers(Is<PlayerPreferences> auto& settings, auto visit) {
    visit("musicOn", settings.musicOn);
    visit("musicBusVolume", settings.musicBusVolume);
    visit("sfxOn", settings.sfxOn);
    visit("sfxBusVolume", settings.sfxBusVolume);
    visit("fullscreenEnabled", settings.fullscreenEnabled);
    visit("vsyncEnabled", settings.vsyncEnabled);
    visit("screenWidth", settings.screenWidth);
    visit("screenHeight", settings.screenHeight);
    visit("UICharacter", settings.UICharacter);
    visit("UIScore", settings.UIScore);
    visit("UIEnergy", settings.UIEnergy);
    visit("UIWave", settings.UIWave);
    visit("UIObjectives", settings.UIObjectives);
    visit("UIAbility", settings.UIAbility);
    visit("UIEnergyCritical", settings.UIEnergyCritical);
    visit("UIWaveBig", settings.UIWaveBig);
}

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

// Recognised by the nested type Entry alone, so a record that declares a type of that name would
// be stored as a dictionary.
template <class T>
concept Dictionary = requires {
    typename T::Entry;
};

template <class T>
Json Store(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (kIsList<T>) {
        Json list = Json::array();
        for (const auto& item : value) list.push_back(Store(item));
        return list;
    } else if constexpr (Dictionary<T>) {
        // Keys and values go into two parallel lists, paired by position: a dictionary of a = 1
        // and b = 2 becomes keys [a, b] and values [1, 2]. Both are pushed as they are, without
        // Store, so they have to be types that Json takes directly.
        Json lists = {{"keys", Json::array()}, {"values", Json::array()}};
        for (const auto& [key, item] : value.Entries()) {
            lists["keys"].push_back(key);
            lists["values"].push_back(item);
        }
        return lists;
    } else {
        Json members = Json::object();
        VisitMembers(value, [&](const char* name, const auto& member) { members[name] = Store(member); });
        return members;
    }
}

// Lists are appended to, not replaced, so a list has to come in empty, as it does in a fresh
// record. `name` serves only the error message.
template <class T>
void Restore(const Json& json, const char* name, T& value) {
    const auto expect = [name](bool isRightType) {
        if (!isRightType)
            throw std::runtime_error(fmt::format("The member \"{}\" has the wrong type.", name));
    };
    // A member absent from the file is left untouched, so a save from before a field existed loads
    // with that field's default. Members of the file that no overload visits are never looked at,
    // and the next save drops them.
    const auto restoreMember = [&json](const char* memberName, auto& member) {
        if (const auto found = json.find(memberName); found != json.end())
            Restore(*found, memberName, member);
    };

    // A whole number written as 3.0 is accepted, while 3.5 and true are refused.
    if constexpr (std::same_as<T, int>) {
        // An integer beyond 64 bits reads as a fraction, and stays a whole number.
        expect(json.is_number_integer() ||
               (json.is_number_float() && std::trunc(json.get<double>()) == json.get<double>()));
        using Limits = std::numeric_limits<int>;
        // The clamp comes before the cast, because casting a double outside the range of int is
        // undefined. It turns 3000000000 into 2147483647, and a double holds both limits exactly.
        value = static_cast<int>(std::clamp<double>(json.get<double>(), Limits::min(), Limits::max()));
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        // bool is arithmetic too, so it is tested first; otherwise a number would pass this check
        // for a switch.
        expect(std::same_as<T, bool>     ? json.is_boolean()
               : std::is_arithmetic_v<T> ? json.is_number()
                                         : json.is_string());
        value = json.get<T>();
    } else if constexpr (kIsList<T>) {
        expect(json.is_array());
        for (const Json& element : json) {
            // A separate item is filled and then appended, because std::vector<bool>, which
            // dictionaries of switches need, has no bool& to hand to Restore.
            typename T::value_type item{};
            // Elements carry the name of their list, so a bad one is reported under it.
            Restore(element, name, item);
            value.push_back(item);
        }
    } else if constexpr (Dictionary<T>) {
        // Without this check a value of another type could show neither list and pass for an empty
        // dictionary.
        expect(json.is_object());
        std::vector<typename T::Entry::first_type> keys;
        std::vector<typename T::Entry::second_type> values;
        restoreMember("keys", keys);
        restoreMember("values", values);
        value.Assign(keys, values);
    } else {
        expect(json.is_object());
        // Members are looked up by name, so their order in the file does not matter when reading.
        VisitMembers(value, restoreMember);
    }
}

// Affects only the layout of the text; reading does not depend on it.
constexpr int kIndent = 4;

}  // namespace

std::string ToJson(const GameData& data) {
    return Store(data).dump(kIndent);
}

std::string ToJson(const PlayerPreferences& preferences) {
    return Store(preferences).dump(kIndent);
}

// Expects a record that still has its defaults, as LoadRecord passes, since absent members are not
// reset.
void FromJson(std::string_view text, GameData& data) {
    Restore(ParseJsonObject(text), "", data);
}

void FromJson(std::string_view text, PlayerPreferences& preferences) {
    Restore(ParseJsonObject(text), "", preferences);
}

}  // namespace Tarnwick
