#include "game/enemies/behaviour/object_detection.h"
#include "game/enemies/behaviour/target_list.h"
#include "game/framework/variables.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

/// A sensor at the origin looking up the screen, and two things that may be put in its way.
Files SensingScene() {
    return {{"scenes/test.yaml", R"(
- name: Eyes
  components:
    ObjectDetectionV2: {offset: 30, sphereSizeForward: 0.5, sphereSizeForwardAngles: 0.5, sphereSizeSide: 0.5,
                        maxDistanceSide: 2, playerTag: Player_Tag}
- name: Rock
  position: [0, 50]
  components: {SphereCollider: {radius: 1}, ObjectDetails: {objectType: Asteroid_Tag}}
- name: Ship
  position: [50, 50]
  components: {SphereCollider: {radius: 1}, ObjectDetails: {objectType: Player_Tag}}
)"}};
}

TEST(ObjectDetectionV2, TellsObstaclesAheadAndBesideFromThePlayerAhead) {
    TestWorld world(ShippedContent(SensingScene()));
    auto& eyes = world.Get<ObjectDetectionV2>("Eyes");
    auto& player = world.GetAsset<VectorVariable>("PlayerPosition");
    Object& rock = world.At("Rock");
    Object& ship = world.At("Ship");
    const auto place = [&](Object& object, Vec3 where) {
        object.SetPosition(where);
        if (&object == &ship) player.Value = where;
        world.RunFrames(3);
    };

    // Nothing near: nothing in the way, and no mean of points that were never found.
    place(ship, {50, 50, 0});
    EXPECT_FALSE(eyes.obstruction);
    EXPECT_TRUE(eyes.positions.empty());
    EXPECT_FALSE(glm::any(glm::isnan(eyes.averageForwardPosition)));

    // A rock ahead is in the way; the ship beyond it is out of sight.
    place(ship, {0, 30, 0});
    place(rock, {0, 5, 0});
    EXPECT_TRUE(eyes.objectHitForward);
    EXPECT_TRUE(eyes.obstruction);
    EXPECT_FALSE(eyes.frontRayHitPlayer);
    EXPECT_FALSE(eyes.hasLineOfSightToTarget);
    EXPECT_NEAR(eyes.averageForwardPosition.y, 4, 0.6f);

    // The player ahead is a target, not an obstacle.
    place(rock, {50, 0, 0});
    place(ship, {0, 5, 0});
    EXPECT_TRUE(eyes.frontRayHitPlayer);
    EXPECT_TRUE(eyes.hasLineOfSightToTarget);
    EXPECT_FALSE(eyes.obstruction);
    EXPECT_GT(world.log.Count("is player baybeee"), 0);

    // A rock beside is seen, but with the player dead ahead the way counts as clear.
    place(rock, {-2.2f, 0, 0});
    EXPECT_TRUE(eyes.objectHitLeft);
    EXPECT_FALSE(eyes.objectHitRight);
    EXPECT_FALSE(eyes.obstruction);
    EXPECT_GT(world.log.Count("Enemy has a clear line of sight to the player. Not obsrtructed."), 0);

    place(ship, {0, 30, 0});
    place(rock, {2.2f, 0, 0});
    EXPECT_TRUE(eyes.objectHitRight);
    EXPECT_TRUE(eyes.obstruction);
    EXPECT_NEAR(eyes.hitPointRight.x, 1.2f, 0.1f);
}

TEST(ObjectDetectionV2, AnUnknownThingAheadLeavesTheStraightSweepAsItWas) {
    Files files = SensingScene();
    files["scenes/test.yaml"] +=
        "- {name: Dust, position: [50, 0], components: {SphereCollider: {radius: 1}}}\n";
    TestWorld world(ShippedContent(files));
    auto& eyes = world.Get<ObjectDetectionV2>("Eyes");
    world.At("Rock").SetPosition({0, 5, 0});
    world.RunFrames(3);
    ASSERT_TRUE(eyes.objectHitForward);

    world.At("Rock").SetPosition({50, 0, 0});
    world.At("Dust").SetPosition({0, 5, 0});
    world.RunFrames(3);
    EXPECT_TRUE(eyes.objectHitForward) << "kept from before";
    EXPECT_FLOAT_EQ(eyes.averageForwardPosition.y, 0) << "with no point ahead, the sensor's own place";
}

TEST(TargetList, RefreshesEveryFewFramesAndFollowsTheTarget) {
    TestWorld world(ShippedContent({{"scenes/test.yaml", R"(
- {name: Seeker, position: [3, 0], components: {TargetList: {frameInterval: 5, targetPositions: [PlayerPosition]}}}
)"}}));
    auto& list = world.Get<TargetList>("Seeker");
    auto& player = world.GetAsset<VectorVariable>("PlayerPosition");
    player.Value = {0, 4, 0};
    world.RunUntil([&] { return list.distances.size() == 1 && list.distances[0] == 5; }, 1);
    ASSERT_FLOAT_EQ(list.distances[0], 5);

    player.Value = {3, 0, 0};
    int framesUnchanged = 0;
    while (list.distances[0] != 0 && framesUnchanged < 10) {
        world.RunFrames(1);
        ++framesUnchanged;
    }
    EXPECT_FLOAT_EQ(list.distances[0], 0);
    EXPECT_LE(framesUnchanged, 5);
}

}  // namespace
}  // namespace Tarnwick
