#pragma once

#include <array>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "game/presentation/background/background_asteroids.h"

namespace Tarnwick {

class GameObjectPool;
class GlobalGameVariables;
class PlanetDataList;
class Template;
class VirtualCamera;

/// Builds the game's stage: the ship proxy that the cameras follow, the four bounds markers, and from the
/// seed the planet, the play-field asteroids and the background asteroids. Each frame it publishes the
/// bounds, which ride with their markers, and moves the proxy to the player.
class SceneHandler : public Component {
public:
    static void Describe(Type<SceneHandler>& type);

    /// The markers of the stage and of the background, found by these names.
    static constexpr std::array<const char*, 4> kBoundsNames{"Bounds Top Left", "Bounds Bottom Right",
                                                             "Bounds Background Top Left",
                                                             "Bounds Background Bottom Right"};

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// Lays out one play-field asteroid just outside the view in the next frame, as the stage's
    /// replacement for one that was destroyed.
    void MakeNewAsteroidNextFrame();

    /// Inside the stage, or just outside the view.
    void MakeNewAsteroid(bool offScreen);

    void SpawnPlanet();
    void SpawnAsteroids();
    void MakeBackgroundAsteroids();

    /// Finds the markers, puts them at the corners of the stage and of the background, and publishes them.
    void SetBounds();

    void SpawnSmallFry();
    void SpawnBiggie();
    void SpawnPredator();
    void SpawnBomber();
    void ActivateEnemies() {}

    Ref<GlobalGameVariables> global;
    Ref<GameObjectPool> playerPool;
    bool spawnEnemies = false;

    Ref<GameObjectPool> enemyPredatorPool;
    bool spawnEnemyPredator = false;
    int amountPerSpawnPredator = 1;
    float spawnNextPredatorTime = 10;
    float lastSpawnTimePredator = 0;

    Ref<GameObjectPool> enemySmallFryPool;
    bool spawnEnemySmallFry = false;
    int amountPerSpawnSmallFry = 1;
    float spawnNextSmallFryTime = 10;
    float lastSpawnTimeSmallFry = 0;

    Ref<GameObjectPool> enemyBiggiePool;
    bool spawnEnemyBiggie = false;
    int amountPerSpawnBiggie = 1;
    float spawnNextBiggieTime = 10;
    float lastSpawnTimeBiggie = 0;

    Ref<GameObjectPool> enemyBomberPool;
    bool spawnEnemyBomber = false;
    int amountPerSpawnBomber = 1;
    float spawnNextBomberTime = 10;
    float lastSpawnTimeBomber = 0;

    Ref<GameObjectPool> asteroidPool;  ///< Its amount is the most asteroids that a stage has.
    Curve asteroidSpawnAmountCurve;    ///< From a uniform draw to the count's place between the two ends.
    int minAsteroids = 1;
    int maxAsteroids = 1;  ///< The count chosen on start.
    float asteroidMinScale = 1;
    float asteroidMaxScale = 3;
    Curve asteroidScaleWeightedCurve;

    Ref<GameObjectPool> bgAsteroidPool;
    Curve bgAsteroidSpawnAmountCurve;
    int minBgAsteroids = 1;
    int maxBgAsteroids = 1;
    bool spawnBGAsteroids = false;
    std::vector<BackgroundAsteroid> spawnedBgAsteroids;
    float maxBGAsteroidSpeed = 1;
    Vec2 backgroundAsteroidRange{0};  ///< The depths between which background asteroids lie.
    Vec2 asteroidRange{0};
    bool spawnOffScreen = true;
    Ref<BackgroundAsteroidManager> backgroundAsteroidManager;

    Ref<VirtualCamera> vcam;
    bool camFollowShip = true;
    Ref<Object> shipPos;

    /// Shared by every stage builder, as the markers of the stage in play.
    static inline std::array<Ref<Object>, 4> bounds;
    std::array<Ref<Object>, 4> boundsObjects;

    Ref<Template> planet;
    bool spawnPlanet = true;
    Ref<PlanetDataList> planetDataList;

    float timeSinceGameStart = 0;

private:
    void PublishBounds();
    Routine NewAsteroidNextFrame();
    void SpawnEnemy(GameObjectPool* pool);
};

}  // namespace Tarnwick
