#include "game/flow/stage/scene_handler.h"

#include <cmath>

#include "engine/camera/virtual_camera.h"
#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/pools.h"
#include "game/framework/stage/get_random.h"
#include "game/framework/stage/seed_data.h"
#include "game/framework/stage/stage_data.h"
#include "game/framework/toolbox.h"
#include "game/presentation/background/background_asteroids.h"
#include "game/presentation/themes/color_settings.h"

namespace Tarnwick {
namespace {

/// Where `curve` puts a uniform draw between two whole numbers, cut towards zero.
int CountBetween(const Curve& curve, float draw, int least, int most) {
    // The clamp keeps a curve that overshoots within the two limits. Between 5 and 20, a curve
    // value of 0.5 gives 12.5 and so 12; the upper limit comes up only where the curve reaches 1.
    return static_cast<int>(Clamp01(curve.Evaluate(draw)) * static_cast<float>(most - least) +
                            static_cast<float>(least));
}

}  // namespace

void SceneHandler::Describe(Type<SceneHandler>& type) {
    type.Field("global", &SceneHandler::global, Required)
        .Field("playerPool", &SceneHandler::playerPool)
        .Field("spawnEnemies", &SceneHandler::spawnEnemies)
        .Field("enemyPredatorPool", &SceneHandler::enemyPredatorPool)
        .Field("spawnEnemyPredator", &SceneHandler::spawnEnemyPredator)
        .Field("amountPerSpawnPredator", &SceneHandler::amountPerSpawnPredator)
        .Field("spawnNextPredatorTime", &SceneHandler::spawnNextPredatorTime)
        .Field("lastSpawnTimePredator", &SceneHandler::lastSpawnTimePredator)
        .Field("enemySmallFryPool", &SceneHandler::enemySmallFryPool)
        .Field("spawnEnemySmallFry", &SceneHandler::spawnEnemySmallFry)
        .Field("amountPerSpawnSmallFry", &SceneHandler::amountPerSpawnSmallFry)
        .Field("spawnNextSmallFryTime", &SceneHandler::spawnNextSmallFryTime)
        .Field("lastSpawnTimeSmallFry", &SceneHandler::lastSpawnTimeSmallFry)
        .Field("enemyBiggiePool", &SceneHandler::enemyBiggiePool)
        .Field("spawnEnemyBiggie", &SceneHandler::spawnEnemyBiggie)
        .Field("amountPerSpawnBiggie", &SceneHandler::amountPerSpawnBiggie)
        .Field("spawnNextBiggieTime", &SceneHandler::spawnNextBiggieTime)
        .Field("lastSpawnTimeBiggie", &SceneHandler::lastSpawnTimeBiggie)
        .Field("enemyBomberPool", &SceneHandler::enemyBomberPool)
        .Field("spawnEnemyBomber", &SceneHandler::spawnEnemyBomber)
        .Field("amountPerSpawnBomber", &SceneHandler::amountPerSpawnBomber)
        .Field("spawnNextBomberTime", &SceneHandler::spawnNextBomberTime)
        .Field("lastSpawnTimeBomber", &SceneHandler::lastSpawnTimeBomber)
        .Field("asteroidPool", &SceneHandler::asteroidPool, Required)
        .Field("asteroidSpawnAmountCurve", &SceneHandler::asteroidSpawnAmountCurve)
        .Field("minAsteroids", &SceneHandler::minAsteroids)
        .Field("maxAsteroids", &SceneHandler::maxAsteroids)
        .Field("asteroidMinScale", &SceneHandler::asteroidMinScale)
        .Field("asteroidMaxScale", &SceneHandler::asteroidMaxScale)
        .Field("asteroidScaleWeightedCurve", &SceneHandler::asteroidScaleWeightedCurve)
        .Field("bgAsteroidPool", &SceneHandler::bgAsteroidPool, Required)
        .Field("bgAsteroidSpawnAmountCurve", &SceneHandler::bgAsteroidSpawnAmountCurve)
        .Field("minBgAsteroids", &SceneHandler::minBgAsteroids)
        .Field("maxBgAsteroids", &SceneHandler::maxBgAsteroids)
        .Field("spawnBGAsteroids", &SceneHandler::spawnBGAsteroids)
        .Field("maxBGAsteroidSpeed", &SceneHandler::maxBGAsteroidSpeed)
        .Field("backgroundAsteroidRange", &SceneHandler::backgroundAsteroidRange)
        .Field("backgroundAsteroidManager", &SceneHandler::backgroundAsteroidManager)
        .Field("asteroidRange", &SceneHandler::asteroidRange)
        .Field("spawnOffScreen", &SceneHandler::spawnOffScreen)
        .Field("vcam", &SceneHandler::vcam)
        .Field("camFollowShip", &SceneHandler::camFollowShip)
        .Field("planet", &SceneHandler::planet)
        .Field("spawnPlanet", &SceneHandler::spawnPlanet)
        .Field("planetDataList", &SceneHandler::planetDataList)
        .Operation("MakeNewAsteroidNextFrame", &SceneHandler::MakeNewAsteroidNextFrame,
                   Wired("the answer to a play-field asteroid's destruction"))
        .Operation("MakeNewAsteroid", &SceneHandler::MakeNewAsteroid)
        .Operation("SpawnPlanet", &SceneHandler::SpawnPlanet,
                   MayBeWired("a response that rebuilds part of the stage"))
        .Operation("SpawnAsteroids", &SceneHandler::SpawnAsteroids,
                   MayBeWired("a response that rebuilds part of the stage"))
        .Operation("MakeBackgroundAsteroids", &SceneHandler::MakeBackgroundAsteroids,
                   MayBeWired("a response that rebuilds part of the stage"))
        .Operation("SetBounds", &SceneHandler::SetBounds,
                   MayBeWired("a response that rebuilds part of the stage"))
        .Operation("SpawnSmallFry", &SceneHandler::SpawnSmallFry)
        .Operation("SpawnBiggie", &SceneHandler::SpawnBiggie)
        .Operation("SpawnPredator", &SceneHandler::SpawnPredator)
        .Operation("SpawnBomber", &SceneHandler::SpawnBomber)
        .Operation("ActivateEnemies", &SceneHandler::ActivateEnemies)
        // Before the cameras and everything else that starts, since they look for the proxy and the
        // pools' asteroids.
        .RunOrder(-50)
        .CarriedBy("game", "which builds the stage")
        .FindsObject("Bounds Top Left")
        .FindsObject("Bounds Bottom Right")
        .FindsObject("Bounds Background Top Left")
        .FindsObject("Bounds Background Bottom Right");
}

void SceneHandler::OnCreate() {
    // Starts the stage at full speed, whatever scale was in force before.
    Time().scale = 1;
    timeSinceGameStart = 0;

    shipPos = &TheWorld().CreateObject("ShipPos");
    global->PlayerPosition->Value = kZero;
    shipPos->SetPosition(kZero);

    SetBounds();
}

void SceneHandler::SetBounds() {
    for (std::size_t i = 0; i < kBoundsNames.size(); ++i) {
        boundsObjects[i] = TheWorld().Find(kBoundsNames[i]);
        // A missing marker is logged and left null; the rest are still placed, but PublishBounds
        // then publishes nothing.
        if (!boundsObjects[i]) Log::Error("The scene has no object named \"{}\".", kBoundsNames[i]);
    }
    for (std::size_t i = 0; i < bounds.size(); ++i) bounds[i] = boundsObjects[i];

    const SceneVariables& stage = *global->Scene;
    const float halfWidth = stage.stageWidth / 2;
    const float halfHeight = stage.stageHeight() / 2;
    const float m = stage.backgroundMultiplier;
    // The order must match `kBoundsNames` and the indices in PublishBounds: top left, bottom
    // right, then the same two for the background. A stage 200 wide and 100 high with a multiplier
    // of 1.5 gives (-100, 50), (100, -50), (-150, 75) and (150, -75).
    const std::array<Vec3, 4> corners{Vec3{-halfWidth, halfHeight, 0}, Vec3{halfWidth, -halfHeight, 0},
                                      Vec3{-halfWidth * m, halfHeight * m, 0},
                                      Vec3{halfWidth * m, -halfHeight * m, 0}};
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (bounds[i]) bounds[i]->SetPosition(corners[i]);
    }
    // Published at once and not left to the next OnFrame, because OnStart already needs the
    // values.
    PublishBounds();
}

void SceneHandler::PublishBounds() {
    // All or nothing: with one marker missing, the earlier values stay in place, so the four sides
    // cannot come from different states.
    if (!bounds[0] || !bounds[1] || !bounds[2] || !bounds[3]) return;
    SceneVariables& stage = *global->Scene;
    // Read back from the markers and not from the stage size, so a marker moved during play moves
    // the bounds with it.
    const Vec3 topLeft = bounds[0]->Position();
    const Vec3 bottomRight = bounds[1]->Position();
    stage.stageBoundsLeft = topLeft.x;
    stage.stageBoundsTop = topLeft.y;
    stage.stageBoundsRight = bottomRight.x;
    stage.stageBoundsBottom = bottomRight.y;

    const Vec3 backgroundTopLeft = bounds[2]->Position();
    const Vec3 backgroundBottomRight = bounds[3]->Position();
    // Stored as left, right, top, bottom; MakeBackgroundAsteroids reads them by index, so the
    // order must be kept.
    stage.stageBoundsBG = {backgroundTopLeft.x, backgroundBottomRight.x, backgroundTopLeft.y,
                           backgroundBottomRight.y};
}

void SceneHandler::OnStart() {
    // Three resets of the seed, so that the counts and the layout do not depend on one another's draws.
    SeedData& seed = *global->SeedData;
    seed.ResetSeed();
    // Replaces the configured value with this round's count. The pool's size is the upper limit,
    // so the curve cannot ask for more asteroids than the pool holds as long as the minimum does
    // not.
    maxAsteroids = CountBetween(asteroidSpawnAmountCurve, Rng().Value(), minAsteroids, asteroidPool->amount);

    seed.ResetSeed();
    const float draw = Rng().Value();
    // The background uses at most about a tenth of its pool. In the default rounding mode
    // nearbyint takes halves to the even neighbour, so a pool of 25 gives 2 and one of 35 gives 4.
    const int tenth = static_cast<int>(std::nearbyint(static_cast<float>(bgAsteroidPool->amount) / 10.0f));
    maxBgAsteroids = CountBetween(bgAsteroidSpawnAmountCurve, draw, minBgAsteroids, tenth);

    spawnedBgAsteroids.clear();
    seed.ResetSeed();
    // The planet, the asteroids and the background share one run of random draws, so their order
    // is part of what a seed means. Turning the planet off, for example, shifts the draws of all
    // that follows.
    if (spawnPlanet) SpawnPlanet();
    SpawnAsteroids();
    if (spawnBGAsteroids) MakeBackgroundAsteroids();

    if (camFollowShip && vcam) vcam->SetFollow(shipPos);
}

void SceneHandler::SpawnPlanet() {
    if (!planet) {
        Log::Error("The planet template of {} is not set.", Owner().name);
        return;
    }
    if (!planetDataList || planetDataList->planetData.empty()) {
        Log::Error("{} has no places for the planet.", Owner().name);
        return;
    }
    const std::vector<PlanetData>& places = planetDataList->planetData;
    // The upper end is exclusive, so the index stays inside the list; the check for an empty list
    // above is what makes the draw valid.
    const PlanetData& place = places[Rng().Int(0, static_cast<int>(places.size()))];
    Object& copy = TheWorld().Instantiate(*planet, place.position, kNoRotation);
    copy.SetLocalScale(place.scale);
    if (ColorSettings* binder = copy.Get<ColorSettings>()) binder->UpdateColor();
    copy.name = "Planet";
}

void SceneHandler::SpawnAsteroids() {
    for (int i = 0; i < maxAsteroids; ++i) MakeNewAsteroid(false);
}

void SceneHandler::MakeNewAsteroid(bool offScreen) {
    GetRandom& random = *global->GetRandom;
    // Replacements appear outside the view, so that they do not pop up in front of the player,
    // while the first ones fill the visible field.
    const Vec3 point = offScreen ? random.PointOffScreen() : random.PointOnScreen();
    const float weight = asteroidScaleWeightedCurve.Evaluate(Rng().Value());
    const Quat rotation = Rng().Rotation();

    Object* asteroid = asteroidPool->GetNextInactivePooledObject(point, rotation);
    // An exhausted pool just means one asteroid fewer. The draws are made before this point, so
    // they are used up either way.
    if (!asteroid) return;
    // The curve decides how common each size is, and the clamp keeps it in range: from 0.5 to 2.5,
    // a weight of 0.25 gives a uniform scale of 1.
    asteroid->SetLocalScale(Vec3(asteroidMinScale + (asteroidMaxScale - asteroidMinScale) * Clamp01(weight)));
}

void SceneHandler::MakeBackgroundAsteroids() {
    const std::array<float, 4>& field = global->Scene->stageBoundsBG;
    for (int i = 0; i < maxBgAsteroids; ++i) {
        const float x = Rng().Float(field[0], field[1]);
        const float y = Rng().Float(field[2], field[3]);
        const float z = Rng().Float(backgroundAsteroidRange.x, backgroundAsteroidRange.y);
        const Quat rotation = Rng().Rotation();
        Object* asteroid = bgAsteroidPool->GetPooledObject({x, y, z}, rotation);

        // Drawn from a square and not normalised, so the length of this vector varies from 0 to
        // about 1.41.
        const float dx = Rng().Float(-1, 1);
        const float dy = Rng().Float(-1, 1);
        // The record is kept even when the pool gave no object, with null pointers in it. The
        // reference is good only until the list grows again, so it must be used within this pass
        // of the loop.
        const BackgroundAsteroid& record = spawnedBgAsteroids.emplace_back(
            BackgroundAsteroid{asteroid, maxBGAsteroidSpeed, Vec3{dx, dy, 0},
                               asteroid ? asteroid->Get<BackgroudObject>() : nullptr});

        if (asteroid) {
            // Eleven in twelve are small.
            const bool small = Rng().Int(0, 12) <= 10;
            const float lo = small ? 1 : 8;
            const float hi = small ? 6 : 10;
            // Drawing a top first and then a size below it favours the low end: small ones average
            // 2.25 and not the 3.5 of a single draw from 1 to 6. The result multiplies the scale
            // the object already has, where MakeNewAsteroid replaces it.
            const float top = Rng().Float(lo, hi);
            asteroid->SetLocalScale(asteroid->LocalScale() * Rng().Float(lo, top));
        }
        if (backgroundAsteroidManager) backgroundAsteroidManager->addToSpawnedBgAsteroidsList(record);
    }
}

void SceneHandler::OnFrame() {
    timeSinceGameStart += Time().Delta();
    // Repeated each frame so that others read the markers' present places.
    PublishBounds();
    if (shipPos)
        shipPos->SetPositionAndRotation(global->PlayerPosition->Value,
                                        FromEuler(global->PlayerRotation->Value));
}

void SceneHandler::MakeNewAsteroidNextFrame() {
    StartRoutine(NewAsteroidNextFrame());
}

Routine SceneHandler::NewAsteroidNextFrame() {
    // Waits before taking an object because MakeNewAsteroid needs an inactive one, and the stage
    // may be using its whole pool when an asteroid is destroyed.
    co_await Toolbox::WaitForSeconds(0);
    MakeNewAsteroid(true);
}

void SceneHandler::SpawnEnemy(GameObjectPool* pool) {
    // A pool that is not set means that this kind of enemy is left out of the stage. The others
    // arrive outside the view and unrotated.
    if (pool) pool->UseNextInactivePooledObject(global->GetRandom->PointOffScreen(), kNoRotation);
}

// This and the three below take no argument, so that each can be offered by name as an operation
// in Describe.
void SceneHandler::SpawnSmallFry() {
    SpawnEnemy(enemySmallFryPool);
}

void SceneHandler::SpawnBiggie() {
    SpawnEnemy(enemyBiggiePool);
}

void SceneHandler::SpawnPredator() {
    SpawnEnemy(enemyPredatorPool);
}

void SceneHandler::SpawnBomber() {
    SpawnEnemy(enemyBomberPool);
}

}  // namespace Tarnwick
