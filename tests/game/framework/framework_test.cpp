/*
 * Checks framework pieces that other code builds on: the calling order of event listeners, the
 * rotation and refilling of object pools, statistics at very large totals, and the exact text of a
 * new save file. The tests are independent of each other. Those for events, pools and statistics
 * build their own TestWorld and work directly on its assets or components, while the save test
 * writes into a temporary folder and needs no world.
 */
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "game/framework/events/game_event_listener.h"
#include "game/framework/pools.h"
#include "game/framework/save/file_data_handler.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/save/save_format.h"
#include "game/framework/save/stats_manager.h"
#include "support/test_world.h"

namespace Tarnwick {

TEST(GameEvent, RunsTheNewestListenerFirstAndSurvivesListenersLeaving) {
    TestWorld world("[]", "GameEvent: {Hit: {}}");
    GameEvent& hit = world.GetAsset<GameEvent>("Hit");
    std::string heard;
    for (const char* name : {"A", "B", "C"}) {
        auto& listener = world.CreateObject(name).Add<GameEventListener>();
        listener.gameEventListeners.push_back({&hit});
        // The response runs later, during Raise, when this loop is over. So name is captured by
        // value, while heard and world outlive the loop and can be captured by reference.
        listener.gameEventListeners[0].responses.Add(&listener, [&, name] {
            heard += name;
            world.At("A").SetActive(false);
        });
        // Comes last, once the listener has both its event and its response.
        listener.Register();
    }
    // Registered as A, B, C, the listeners are called as C, B, A. C's response already switches A
    // off, which takes A out of the Raise under way before its turn, so "CB" is heard. B switching
    // A off again changes nothing.
    hit.Raise();
    EXPECT_EQ(heard, "CB");
}

TEST(GameObjectPool, RotatesRunsOutAndRefillsInANewScene) {
    TestWorld world(ContentSource{{},
                                  {{"scenes/test.yaml", "[]"},
                                   {"templates/bomb.yaml", "name: Bomb"},
                                   {"assets/a.yaml", "GameObjectPool: {Bombs: {prefab: bomb, amount: 2}}"}}});
    auto& pool = world.GetAsset<GameObjectPool>("Bombs");
    pool.SpawnPool();
    // GetPooledObject goes round the pool even when a copy is still in use, so with two copies the
    // third call gives Bomb 0 again.
    for (const char* name : {"Bomb 0", "Bomb 1", "Bomb 0"})
        EXPECT_EQ(pool.GetPooledObject(kZero, kNoRotation)->name, name);
    // Both copies are in use by now, and this call considers only inactive ones, so it gives null
    // where GetPooledObject would rotate.
    EXPECT_EQ(pool.GetNextInactivePooledObject(kZero, kNoRotation), nullptr);

    // The pool is an asset and outlasts the change of scene, so the reference remains usable, but
    // its copies have to be made again. The next request does that by itself and logs it once.
    world.OpenScene("test");
    EXPECT_NE(pool.GetNextInactivePooledObject(kZero, kNoRotation), nullptr);
    EXPECT_EQ(world.log.Count("Bombs spawned mid-game"), 1);
}

TEST(GameObjectPool, MakesItsCopiesFromItsTemplateAndItsVariantsInTurn) {
    TestWorld world(ContentSource{{},
                                  {{"scenes/test.yaml", "[]"},
                                   {"templates/rock.yaml", "name: Rock"},
                                   {"templates/pebble.yaml", "name: Pebble"},
                                   {"templates/boulder.yaml", "name: Boulder"},
                                   {"assets/a.yaml",
                                    "GameObjectPool: {Rocks: {prefab: rock, variants: [pebble, "
                                    "boulder], amount: 5}}"}}});
    auto& pool = world.GetAsset<GameObjectPool>("Rocks");
    pool.SpawnPool();
    std::vector<std::string> names;
    for (Object* rock : pool.spawnedObjs) names.push_back(rock->name);
    // Copy i is made from entry i mod 3 of the template followed by its variants, so copy 3 is a
    // Rock again and copy 4 a Pebble. The number in the name counts through the whole pool, not
    // per template.
    EXPECT_EQ(names, (std::vector<std::string>{"Rock 0", "Pebble 1", "Boulder 2", "Rock 3", "Pebble 4"}));
}

TEST(StatsManager, KeepsCountingAtGreatTotals) {
    TestWorld world(
        ShippedContent({{"scenes/test.yaml", "- {name: Stats, components: {StatsManager: {}}}"}}));
    GameData& data = GameDataHandler::Instance().gameData;
    // A 32-bit float near 1e6 moves in steps of 0.0625, so frame times below half of that would be
    // lost and the clock would stand still. The check for one more second therefore needs a total
    // kept in double precision.
    data.timePlayed = 1e6;
    // One more kill can't be represented, so the counter has to stay at its maximum; adding to it
    // regardless would be signed overflow, which is undefined. The total is also far past the
    // default goal of 5000, so defeatEnemies is set.
    data.enemyKills_total = std::numeric_limits<int>::max();
    world.RunSeconds(1);
    world.Get<StatsManager>("Stats").AddToEnemyKillsTotal();
    EXPECT_NEAR(data.timePlayed, 1e6 + 1, 0.001);
    EXPECT_EQ(data.enemyKills_total, std::numeric_limits<int>::max());
    EXPECT_TRUE(data.defeatEnemies);
}

TEST(SaveFile, ANewSaveHoldsEveryMemberInTheStoredOrderWithItsDefault) {
    // The stored format: each member of the record, named, placed and valued as players' files have them.
    const std::string dictionary = "{\n        \"keys\": [],\n        \"values\": []\n    }";
    // The order counts as much as the names, because the expected text is put together from this
    // list from top to bottom.
    std::vector<std::pair<std::string, std::string>> members = {
        {"lastSelectedWeaponInt", "0"},
        {"lastSelectedCharacterInt", "0"},
        {"lastSelectedShipInt", "0"},
        {"isUnlocked_Character_Xander", "true"},
        {"isUnlocked_Character_Roscoe", "false"},
        {"isUnlocked_Character_Sasha", "false"},
        {"isUnlocked_Character_Olly", "false"},
        {"isUnlocked_Character_Gertie", "false"},
        {"isUnlocked_Weapon_SingleShot", "true"},
        {"isUnlocked_Weapon_DoubleShot", "false"},
        {"isUnlocked_Weapon_HomingMissile", "false"},
        {"isUnlocked_Weapon_Firework", "false"},
        {"isUnlocked_Weapon_Spray", "false"},
        {"isUnlocked_Ship_Standard", "true"},
        {"isUnlocked_Ship_Heavy", "false"},
        {"isUnlocked_Ship_Light", "false"},
        {"isUnlocked_Ship_Floaty", "false"},
        {"isUnlocked_Ship_Tuned", "false"},
        {"stardustCollected", "0"},
        {"stardustCollectedAllTime", "0"},
        {"stardustCollectedAllTime_hotfixApplied", "false"},
        {"highscore", "0"},
        {"timePlayed", "0.0"},
        {"enemyKills_total", "0"},
        {"enemyKills_total_energyCritical", "0"},
        {"enemyKills_biggie", "0"},
        {"enemyKills_bomber", "0"},
        {"enemyKills_predator", "0"},
        {"enemyKills_smallFry", "0"},
        {"enemyKills_turret", "0"},
        {"waves_completed", "0"},
        {"tutorialComplete", "false"},
        {"missionCompleted", dictionary},
        {"allMissionsCompleted", "false"},
        {"objectiveCompleted", dictionary},
        {"objectiveCurrentCountInt", dictionary},
        {"objectiveCurrentCountFloat", dictionary},
        {"unlockEverything", "false"},
        {"unlockAllCharacters", "false"},
        {"unlockAllWeapons", "false"},
        {"unlockAllShips", "false"},
    };
    // Adds completeMission1 to completeMission10, which have their place between unlockAllShips
    // and defeatWave10.
    for (int mission = 1; mission <= 10; ++mission)
        members.emplace_back(fmt::format("completeMission{}", mission), "false");
    const std::pair<std::string, std::string> rest[] = {
        {"defeatWave10", "false"},
        {"dontGetHit1", "false"},
        {"dontGetHit2", "false"},
        {"defeatNumWaves", "false"},
        {"defeatNumWavesCount", "200"},
        {"defeatSmallFries", "false"},
        {"defeatSmallFriesCount", "1000"},
        {"defeatPredators", "false"},
        {"defeatPredatorsCount", "750"},
        {"defeatBombers", "false"},
        {"defeatBombersCount", "500"},
        {"defeatTurrets", "false"},
        {"defeatTurretsCount", "250"},
        {"defeatBiggies", "false"},
        {"defeatBiggiesCount", "150"},
        {"defeatEnemies", "false"},
        {"defeatEnemiesCount", "5000"},
        {"encounterBiggies", "false"},
        {"defeatEnemiesEnergyCritical", "false"},
        {"defeatEnemiesEnergyCriticalCount", "100"},
        {"collectTotalStardust", "false"},
        {"collectTotalStardustNeeded", "150000"},
        {"missionRecords", "[]"},
    };
    members.insert(members.end(), std::begin(rest), std::end(rest));
    // The sum is 41 members from the first list, 10 missions and 23 from rest. A member added to
    // the saved record or taken from it has to be matched in these lists, or the text comparison
    // fails.
    ASSERT_EQ(members.size(), 74u);

    std::string expected = "{\n";
    for (const auto& [name, value] : members) {
        // The last member is recognised by its name and gets no comma, since JSON allows none
        // before a closing brace. This relies on no other member having the same name.
        expected += fmt::format("    \"{}\": {}{}\n", name, value, name == members.back().first ? "" : ",");
    }
    expected += "}";

    TemporaryFolder folder;
    ASSERT_TRUE(FileDataHandler(folder.path, "save.json", false).Save(GameData{}));
    // The whole text is compared, so indentation, number forms such as 0.0 and the lack of a final
    // line break count as well.
    EXPECT_EQ(ReadWholeFile(folder.path / "save.json"), expected);
}

}  // namespace Tarnwick
