/*
 * Loads the guide's YAML examples as one extra asset file beside the shipped content. The first
 * test expects each broken example to give a single mistake that names its file and line. The
 * second completes the mission with its third objective, then checks that nothing is reported and
 * that the values reach the typed assets.
 */
#include "app/all_types.h"
#include "game/enemies/missions/mission_data.h"
#include "game/framework/records/items.h"
#include "support/test_world.h"

// The examples of docs/content.md, on the shipped content: if one of these fails, the guide is out of date.

namespace Tarnwick {
namespace {

constexpr std::string_view kTwinBarrels = R"(
MissionData:
  Mission11:
    missionName: Missions.TwinBarrels
    id: 2c7e9b14-5d3a-4f86-b0e2-9a1c4d6f8e33
    missionCompleteEvent: MissionCompleted
    objectiveData: [M11DoubleShotKills, M11Survive, M11Stardust]
ObjectiveData:
  M11DoubleShotKills:
    id: 5b0f7c1e-2f4a-4c47-9e0d-6a3f1d2b8c11
    description: Destroy 60 enemies with the double shot
    objectivePrefab: missions/objective
    actionToPerform: UpdateCountAction
    gameEvent: EnemyKilled
    hasRequirements: true
    usingDoubles: true
    desiredCountInt: 60
  M11Survive:
    id: 8d2e4a90-7c13-4b5e-a1f6-3e9b0c7d5a22
    description: Survive for 120 seconds
    objectivePrefab: missions/objective
    actionToPerform: UpdateTimeAction
    desiredCountFloat: 120
)";

// Must directly follow kTwinBarrels: the two-space indent makes this one more entry of the
// ObjectiveData still open there.
constexpr std::string_view kStardust = R"(
  M11Stardust:
    id: 0e4b6c2a-9f71-4d38-8a5c-1b7e3f9d2c44
    description: Collect 2000 stardust
    objectivePrefab: missions/objective_stardust
    actionToPerform: UpdateCountAction
    gameEvent: StardustCollected
    desiredCountInt: 2000
)";

std::vector<std::string> MistakesWith(std::string assets) {
    World world(AllTypes(), ShippedContent({{"assets/guide.yaml", std::move(assets)}}));
    world.LoadAssets();
    // Returned by value, so the list outlives the world, which ends with this function.
    return world.GetContent().Mistakes();
}

TEST(ContentGuide, TheExamplesReportWhatTheGuideShows) {
    const std::pair<std::string, std::string> cases[] = {
        {std::string(kTwinBarrels), "assets/guide.yaml:7: there is no asset 'M11Stardust'"},
        {"WeaponData:\n  RapidDouble: {like: DoubleShot, rateOfFir: 0.1}\n",
         "assets/guide.yaml:2: WeaponData has no field 'rateOfFir'"},
    };
    for (const auto& [assets, message] : cases) {
        SCOPED_TRACE(message);
        const auto mistakes = MistakesWith(assets);
        // ASSERT rather than EXPECT, since mistakes[0] below must not be read from an empty list.
        ASSERT_EQ(mistakes.size(), 1u);
        EXPECT_NE(mistakes[0].find(message), std::string::npos) << mistakes[0];
    }
}

TEST(ContentGuide, TheNewMissionAndTheLikedWeaponLoad) {
    TestWorld world(
        ShippedContent({{"assets/guide.yaml", std::string(kTwinBarrels) + std::string(kStardust) +
                                                  "WeaponData:\n  RapidDouble: {like: DoubleShot, "
                                                  "rateOfFire: 0.1}\n"}}));
    EXPECT_TRUE(world.GetContent().Mistakes().empty());
    EXPECT_EQ(world.GetAsset<MissionData>("Mission11").objectiveData.size(), 3u);

    const auto& rapid = world.GetAsset<WeaponData>("RapidDouble");
    const auto& original = world.GetAsset<WeaponData>("DoubleShot");
    EXPECT_FLOAT_EQ(rapid.rateOfFire, 0.1f);
    // RapidDouble gives neither this field nor energyCost, so both must come from DoubleShot
    // through "like".
    EXPECT_EQ(rapid.bulletSpawnPoint, original.bulletSpawnPoint);
    EXPECT_FLOAT_EQ(rapid.energyCost, original.energyCost);
}

}  // namespace
}  // namespace Tarnwick
