#include "engine/storage/json.h"
#include "game/framework/events/game_event_listener.h"
#include "game/framework/pools.h"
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
        listener.gameEventListeners[0].responses.Add(&listener, [&, name] {
            heard += name;
            world.At("A").SetActive(false);
        });
        listener.Register();
    }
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
    for (const char* name : {"Bomb 0", "Bomb 1", "Bomb 0"})
        EXPECT_EQ(pool.GetPooledObject(kZero, kNoRotation)->name, name);
    EXPECT_EQ(pool.GetNextInactivePooledObject(kZero, kNoRotation), nullptr);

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
    EXPECT_EQ(names, (std::vector<std::string>{"Rock 0", "Pebble 1", "Boulder 2", "Rock 3", "Pebble 4"}));
}

TEST(StatsManager, KeepsCountingAtGreatTotals) {
    TestWorld world(
        ShippedContent({{"scenes/test.yaml", "- {name: Stats, components: {StatsManager: {}}}"}}));
    GameData& data = GameDataHandler::Instance().gameData;
    data.timePlayed = 1e6;
    data.enemyKills_total = std::numeric_limits<int>::max();
    world.RunSeconds(1);
    world.Get<StatsManager>("Stats").AddToEnemyKillsTotal();
    EXPECT_NEAR(data.timePlayed, 1e6 + 1, 0.001);
    EXPECT_EQ(data.enemyKills_total, std::numeric_limits<int>::max());
    EXPECT_TRUE(data.defeatEnemies);
}

TEST(SaveFile, ANewSaveHasTheStoredFormat) {
    const Json json = ParseJsonObject(ToJson(GameData{}));
    EXPECT_EQ(json.size(), 74u);
    EXPECT_EQ(json.begin().key(), "lastSelectedWeaponInt");
    EXPECT_EQ(std::next(json.begin(), 32).key(), "missionCompleted");
    EXPECT_EQ(std::prev(json.end()).key(), "missionRecords");
    EXPECT_EQ(json.at("missionCompleted").dump(), R"({"keys":[],"values":[]})");
}

}  // namespace Tarnwick
