#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/storage.h"
#include "game/enemies/missions/objective_data.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/save/save_format.h"
#include "game/framework/save/save_system_manager.h"
#include "game/framework/save/stats_manager.h"
#include "support/test_world.h"

namespace Tarnwick {

// A save that was edited by hand, or by a tool, holds values that play never makes. The game reads it,
// plays a round with it and writes it back in a form that it can read again.
TEST(SaveFile, AbsurdValuesAreSurvived) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"lastSelectedWeaponInt", "-1"},
        {"lastSelectedCharacterInt", "2147483647"},
        {"lastSelectedShipInt", "-9000000000"},
        {"stardustCollected", "-5"},
        {"stardustCollected", "99999999999999999999"},
        {"stardustCollectedAllTime", "-2147483648"},
        {"highscore", "2147483647"},
        {"timePlayed", "-1e30"},
        {"timePlayed", "3.4e38"},
        {"enemyKills_total", "2147483647"},
        {"enemyKills_smallFry", "2147483647"},
        {"enemyKills_total_energyCritical", "-2147483648"},
        {"waves_completed", "2147483647"},
        {"defeatSmallFriesCount", "0"},
        {"defeatEnemiesCount", "-1"},
        {"collectTotalStardustNeeded", "-2147483648"},
        {"objectiveCurrentCountInt", "2147483647"},
        {"objectiveCurrentCountInt", "-2147483648"},
        {"objectiveCurrentCountFloat", "3.4e38"},
        {"objectiveCurrentCountFloat", "-3.4e38"},
        {"missionRecords", R"([{"testFloat": -1e-45, "testInt": 1e10}])"},
    };
    for (const auto& [member, value] : cases) {
        SCOPED_TRACE(member + ": " + value);
        TestWorld world(
            ShippedContent({{"scenes/title.yaml", "- template: save_system"}, {"scenes/round.yaml", R"(
- template: missions/mission_manager
- name: Stats
  components: {StatsManager: {}}
)"}}));
        // Every objective of every mission holds the value, or the member does.
        Json save = ParseJsonObject(ToJson(GameData{}));
        const Json number = Json::parse(value);
        if (member.starts_with("objectiveCurrentCount")) {
            for (const ObjectiveData* objective : world.GetContent().FindAll<ObjectiveData>()) {
                save[member]["keys"].push_back(objective->id);
                save[member]["values"].push_back(number);
            }
        } else {
            save[member] = number;
        }
        WriteFileAtomically(Use<Storage>().DataFolder() / "save.json", save.dump(4));

        ASSERT_TRUE(world.OpenScene("title"));
        world.RunFrames();
        SaveSystemManager::instance->LoadGame();
        GameData& data = GameDataHandler::Instance().gameData;
        ASSERT_EQ(world.log.Count("Error occured"), 0);
        data.tutorialComplete = true;

        GlobalGameVariables& global = GlobalGameVariables::Instance();
        global.gameHasStarted = true;
        global.PlayerIsDead->value = false;
        ASSERT_TRUE(world.OpenScene("round"));
        world.RunFrames();
        StatsManager& stats = world.Get<StatsManager>("Stats");
        for (int frame = 0; frame < 3; ++frame) {
            // What the objectives of every mission count, and the statistics.
            for (const ObjectiveData* objective : world.GetContent().FindAll<ObjectiveData>()) {
                if (objective->gameEvent) objective->gameEvent->Raise();
                if (objective->objectiveEventSO) objective->objectiveEventSO->Raise();
            }
            stats.AddToEnemyKillsTotal();
            stats.AddToEnemyKillsSmallFry();
            stats.WaveCompleted();
            world.RunSeconds(0.5f);
        }
        SaveSystemManager::instance->SaveGame();

        const std::optional<GameData> again =
            FileDataHandler(Use<Storage>().DataFolder(), "save.json", false).Load();
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(ToJson(*again), ToJson(data));
        EXPECT_EQ(world.log.Count("Error occured"), 0);
    }
}

}  // namespace Tarnwick

namespace Tarnwick {

// The same for the preference store: the intro reads it, and the title plays its music at that volume.
TEST(PlayerPrefsSimple, AbsurdStoredSettingsAreSurvived) {
    // Only a stored 1 is on, and a value of another kind gives the fallback.
    const std::pair<const char*, bool> stores[] = {
        {R"({"musicOnBool": 2, "sfxOnBool": -1, "musicBusVolume": 1e30, "sfxBusVolume": -1e30})", false},
        {R"({"musicBusVolume": 3.4e38, "screenWidth": -5, "screenHeight": 2147483647})", true},
        {R"({"musicOnBool": "yes", "musicBusVolume": [], "fullscreenEnabledBool": 1.5, "screenWidth": 1e10})",
         true},
    };
    for (const auto& [store, musicOn] : stores) {
        SCOPED_TRACE(store);
        TemporaryFolder folder;
        WriteFileAtomically(folder.path / "preferences.json", store);
        TestWorld world(ShippedContent());
        world.AddService<Storage>(folder.path);
        ASSERT_TRUE(world.OpenScene("intro"));
        world.RunSeconds(2);
        world.LoadScene("title");
        world.RunSeconds(2);
        const PlayerPreferences& settings = PlayerPrefsHandler::Instance().playerPrefs;
        EXPECT_EQ(settings.musicOn, musicOn);
        world.AnnounceQuit();
    }
}

}  // namespace Tarnwick
