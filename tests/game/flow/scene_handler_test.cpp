/*
 * Builds small stages around a SceneHandler and checks how it fills and runs them, from asteroid
 * counts and seeded layouts to bounds, spawning and the camera's target. Scene writes a test's
 * settings into the scene text; Stage loads that text, sets the seed and runs the first frame, by
 * the end of which the stage is laid out. The tests then read the active objects of the pools, the
 * shared GlobalGameVariables and the log, running more frames where the handler has to react to a
 * change.
 */
#include "game/flow/stage/scene_handler.h"

#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/pools.h"
#include "game/framework/stage/seed_data.h"
#include "game/framework/stage/stage_data.h"
#include "game/presentation/background/background_asteroids.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

// The pool sizes are limits the tests reckon with: at most 30 asteroids from Rocks, and a
// background share taken from Dust's 25. The planet scales 8 and 6 let a test recognise a place
// from this list.
constexpr const char* kAssets = R"(
GameObjectPool:
  Rocks: {prefab: rock, amount: 30}
  Dust: {prefab: rock, amount: 25}
PlanetDataList:
  Places: {planetData: [{position: [5, 6, 40], scale: 8}, {position: [-7, 2, 40], scale: 6}]}
)";

/// A stage of 80 by 60 whose markers ride with the camera, as in the game.
std::string Scene(std::string_view stageFields) {
    // Doubled braces come out of fmt::format as single ones. The one plain pair, in the
    // SceneHandler line, takes stageFields, which must be YAML that fits inside a flow mapping;
    // braces within stageFields are inserted unchanged.
    return fmt::format(R"(
- name: Pools
  components: {{SpawnPool: {{pools: [{{objectPools: [Rocks, Dust]}}]}}}}
- name: Main Camera
  tag: MainCamera
  position: [0, 0, -22]
  components: {{Camera: {{}}}}
  children:
    - {{name: Bounds Top Left}}
    - {{name: Bounds Bottom Right}}
    - {{name: Bounds Background Top Left}}
    - {{name: Bounds Background Bottom Right}}
- name: Game Camera
  components: {{VirtualCamera: {{}}}}
- name: Backdrop
  components: {{BackgroundAsteroidManager: {{}}}}
- name: Stage
  components:
    SceneHandler: {{global: Globals, asteroidPool: Rocks, bgAsteroidPool: Dust, vcam: /Game Camera, {}}}
)",
                       stageFields);
}

struct Stage {
    explicit Stage(std::string_view stageFields, int seed = 5)
        : world(ShippedContent({{"scenes/test.yaml", Scene(stageFields)},
                                {"templates/rock.yaml", "name: Rock"},
                                {"templates/planet.yaml", "name: Planet Model"},
                                {"assets/test.yaml", kAssets}})) {
        // The seed has to be in place before the first frame, because the layout is drawn from it
        // there. Set any later, it could not affect the asteroids and planet already placed.
        GlobalGameVariables::Instance().SeedData->seed = seed;
        world.RunFrames();
    }

    SceneHandler& handler() { return world.Get<SceneHandler>("Stage"); }

    // A pool's copies are the children of an object that bears the pool's name. Copies not in use
    // are inactive and are left out.
    std::vector<Object*> Active(std::string_view pool) {
        std::vector<Object*> found;
        for (Object* rock : world.At(pool).Children()) {
            if (rock->IsActive()) found.push_back(rock);
        }
        return found;
    }

    TestWorld world;
};

TEST(SceneHandler, ChoosesTheAsteroidCountFromTheCurveWithinItsEnds) {
    // Pool amount 30 with at least 10; the background takes a tenth of 25, rounded to even: 2.
    const struct {
        const char* curve;
        int asteroids;
    } cases[] = {{"0.55", 21}, {"1.7", 30}, {"-0.5", 10}};
    // The count runs from 10 to 30 along the curve: 0.55 gives 10 + 0.55 * 20 = 21, while 1.7 and
    // -0.5 are held at the ends. For the background, 0.5 of 2 gives 1.
    for (const auto& [curve, asteroids] : cases) {
        Stage stage(
            fmt::format("asteroidSpawnAmountCurve: {}, minAsteroids: 10, "
                        "bgAsteroidSpawnAmountCurve: 0.5, spawnPlanet: false",
                        curve));
        EXPECT_EQ(stage.handler().maxAsteroids, asteroids) << curve;
        EXPECT_EQ(stage.Active("Rocks").size(), static_cast<std::size_t>(asteroids)) << curve;
        EXPECT_EQ(stage.handler().maxBgAsteroids, 1) << curve;
        for (const Object* rock : stage.Active("Rocks")) {
            EXPECT_LE(std::abs(rock->Position().x), 40) << curve;
            EXPECT_LE(std::abs(rock->Position().y), 30) << curve;
        }
    }
}

TEST(SceneHandler, TheSameSeedLaysOutTheSameStage) {
    constexpr const char* kFields =
        "asteroidSpawnAmountCurve: [[0, 0], [1, 1]], minAsteroids: 5, asteroidScaleWeightedCurve: [[0, 0], "
        "[1, "
        "1]], planet: planet, planetDataList: Places";
    // Each call builds a new stage, so nothing placed earlier carries over. The planet is appended
    // after the asteroids, and the checks below rely on it being last.
    const auto layout = [&](int seed) {
        Stage stage(kFields, seed);
        std::vector<std::pair<Vec3, Vec3>> placed;
        for (const Object* rock : stage.Active("Rocks")) placed.emplace_back(rock->Position(), rock->Scale());
        const Object& planet = stage.world.At("Planet");
        placed.emplace_back(planet.Position(), planet.Scale());
        return placed;
    };
    const auto first = layout(5);
    // The comparison is exact: the same seed must give the same values in the same order, with no
    // tolerance.
    EXPECT_EQ(first, layout(5));
    EXPECT_NE(first, layout(6));
    // Stops one short of the end, where the planet is. An asteroid's scale lies between 1 and 3
    // and is equal along x and z.
    for (std::size_t i = 0; i + 1 < first.size(); ++i) {
        EXPECT_GE(first[i].second.x, 1);
        EXPECT_LE(first[i].second.x, 3);
        EXPECT_EQ(first[i].second.x, first[i].second.z);
    }
    EXPECT_TRUE(first.back().second == Vec3(8) || first.back().second == Vec3(6));
}

TEST(SceneHandler, BoundsRideWithTheirMarkers) {
    Stage stage("spawnPlanet: false");
    const SceneVariables& scene = *GlobalGameVariables::Instance().Scene;
    EXPECT_EQ(scene.stageBoundsLeft, -40);
    EXPECT_EQ(scene.stageBoundsRight, 40);
    EXPECT_EQ(scene.stageBoundsTop, 30);
    EXPECT_EQ(scene.stageBoundsBottom, -30);
    // The order is left, right, top, bottom, and each value is three times the stage's own bound.
    EXPECT_EQ(scene.stageBoundsBG, (std::array<float, 4>{-120, 120, 90, -90}));
    EXPECT_EQ(SceneHandler::bounds[1].Get(), &stage.world.At("Main Camera/Bounds Bottom Right"));

    // The markers are children of the camera and move with it: the left bound becomes 100 - 40 =
    // 60, the bottom -10 - 30 = -40, and the background's right 100 + 120 = 220. The frame is
    // needed for the shared values to catch up.
    stage.world.At("Main Camera").SetPosition({100, -10, -22});
    stage.world.RunFrames();
    EXPECT_EQ(scene.stageBoundsLeft, 60);
    EXPECT_EQ(scene.stageBoundsBottom, -40);
    EXPECT_EQ(scene.stageBoundsBG[1], 220);
}

TEST(SceneHandler, TheShipProxyFollowsThePlayerAndTheCameraFollowsTheProxy) {
    Stage stage("spawnPlanet: false");
    // The scene text has no object of this name; it is there once the handler has run its first
    // frame.
    Object& proxy = stage.world.At("ShipPos");
    EXPECT_EQ(stage.world.Get<VirtualCamera>("Game Camera").follow.Get(), &proxy);

    GlobalGameVariables& global = GlobalGameVariables::Instance();
    global.PlayerPosition->Value = {3, 4, 0};
    global.PlayerRotation->Value = {0, 0, 90};
    stage.world.RunFrames();
    EXPECT_EQ(proxy.Position(), Vec3(3, 4, 0));
    // A quarter turn about z takes the up direction from (0, 1, 0) to (-1, 0, 0).
    EXPECT_NEAR(proxy.Up().x, -1, 1e-5);
    // One of the two frames ran in Stage's constructor, the other just above.
    EXPECT_NEAR(stage.handler().timeSinceGameStart, 2 * TestWorld::kFrame, 1e-5);
}

TEST(SceneHandler, AReplacementAsteroidComesNextFrameFromOutsideTheView) {
    // A curve of 0 gives the minimum, 29 of the pool's 30, so exactly one asteroid is left to
    // serve as the replacement.
    Stage stage("asteroidSpawnAmountCurve: 0, minAsteroids: 29, spawnPlanet: false");
    const std::vector<Object*> before = stage.Active("Rocks");
    ASSERT_EQ(before.size(), 29u);
    stage.handler().MakeNewAsteroidNextFrame();
    // The request by itself places nothing; the count rises only after the next frame.
    EXPECT_EQ(stage.Active("Rocks").size(), 29u);
    stage.world.RunFrames();
    const std::vector<Object*> after = stage.Active("Rocks");
    ASSERT_EQ(after.size(), 30u);
    // The pool hands out existing objects, so the new asteroid is found as the one active now that
    // was not in the earlier list.
    const auto added =
        std::ranges::find_if(after, [&](Object* rock) { return !std::ranges::count(before, rock); });
    ASSERT_NE(added, after.end());
    EXPECT_FALSE(Camera::Main()->Sees((*added)->Position(), 0));

    // With every asteroid in play the pool warns, and the stage goes on without one.
    stage.handler().MakeNewAsteroid(true);
    EXPECT_EQ(stage.world.log.Count("All objects are currently active."), 1);
    EXPECT_EQ(stage.Active("Rocks").size(), 30u);
}

TEST(SceneHandler, WithoutAPlanetOrItsPlacesItSaysSoAndBuildsTheRest) {
    // In turn: no planet template, no list of places, and an empty value for the list. Each logs a
    // single problem, and the three asteroids are placed all the same.
    for (const char* planet :
         {"planetDataList: Places", "planet: planet", "planet: planet, planetDataList: {}"}) {
        Stage stage(fmt::format("asteroidSpawnAmountCurve: 0, minAsteroids: 3, {}", planet));
        EXPECT_EQ(stage.world.log.problems.size(), 1u) << planet;
        EXPECT_EQ(stage.world.Find("Planet"), nullptr) << planet;
        EXPECT_EQ(stage.Active("Rocks").size(), 3u) << planet;
        stage.world.log.problems.clear();
    }
}

TEST(SceneHandler, SpawnsAnEnemyOutsideTheView) {
    // Dust stands in as the enemy pool. It is also the pool for background asteroids, so finding a
    // single active object shows that none was taken for the background.
    Stage stage("asteroidSpawnAmountCurve: 0, minAsteroids: 0, spawnPlanet: false, enemySmallFryPool: Dust");
    stage.handler().SpawnSmallFry();
    const std::vector<Object*> spawned = stage.Active("Dust");
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_FALSE(Camera::Main()->Sees(spawned[0]->Position(), 0));
    EXPECT_EQ(spawned[0]->Rotation(), kNoRotation);
    stage.handler().SpawnBomber();  // no pool: nothing happens
}

TEST(SceneHandler, HandsTheBackgroundAsteroidsToTheManagerOnlyWhenAsked) {
    for (const bool spawn : {false, true}) {
        // With the curve at 0 the background count is its minimum, 2, which is also the tenth of
        // Dust that may be used.
        Stage stage(
            fmt::format("spawnPlanet: false, minAsteroids: 0, asteroidSpawnAmountCurve: 0, "
                        "minBgAsteroids: 2, bgAsteroidSpawnAmountCurve: 0, spawnBGAsteroids: {}, "
                        "maxBGAsteroidSpeed: 0.5, backgroundAsteroidRange: [20, 60], "
                        "backgroundAsteroidManager: /Backdrop",
                        spawn));
        const auto& handed = stage.world.Get<BackgroundAsteroidManager>("Backdrop").spawnedBgAsteroids;
        ASSERT_EQ(handed.size(), spawn ? 2u : 0u);
        EXPECT_EQ(stage.handler().spawnedBgAsteroids.size(), handed.size());
        // The list is empty when spawn is false, so these checks apply to the second pass.
        // Positions must lie within the background bounds and in the depth range from 20 to 60 set
        // above.
        for (const BackgroundAsteroid& asteroid : handed) {
            const Vec3 at = asteroid.gameObject->Position();
            EXPECT_LE(std::abs(at.x), 120);
            EXPECT_LE(std::abs(at.y), 90);
            EXPECT_GE(at.z, 20);
            EXPECT_LE(at.z, 60);
            EXPECT_EQ(asteroid.moveSpeed, 0.5f);
            EXPECT_EQ(asteroid.randomDirection.z, 0);
            // The rock template sets no scale of its own, so the local scale can be read as the
            // factor itself.
            const float factor = asteroid.gameObject->LocalScale().x;
            EXPECT_GE(factor, 1);
            EXPECT_LE(factor, 10);
        }
    }
}

}  // namespace
}  // namespace Tarnwick
