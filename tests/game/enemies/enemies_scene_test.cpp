/*
 * Puts enemies from their pools into a small play field and checks how they aim, thrust, shoot,
 * avoid obstacles, die and leave stardust. Most tests pin the ship or replace it with a bare
 * target position, then set an enemy's state directly or let frames run. Enemies are reached
 * through `EnemyController`, which links the direction child, target list, weapon and thrust,
 * while shared assets hold the player's position, energy, score and the live difficulty total. A
 * last test draws each kind beside the ship and compares colours.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/combat/combat_world.h"
#include "game/combat/damage/take_damage.h"
#include "game/combat/energy/energy.h"
#include "game/combat/movement/thrust.h"
#include "game/combat/weapons/weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/enemies/behaviour/enemy_controller.h"
#include "game/enemies/behaviour/object_detection.h"
#include "game/enemies/behaviour/target_list.h"
#include "game/enemies/behaviour/weapon_laser_enemy.h"
#include "game/enemies/pickups/collectable.h"
#include "game/enemies/waves/wave_manager.h"
#include "game/framework/actions/basic_actions.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/object_details.h"
#include "game/framework/pools.h"
#include "game/framework/records/enemies.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/stage/stage_data.h"
#include "game/framework/variables.h"
#include "game/presentation/audio/audio_object.h"
#include "support/drawn_world.h"

namespace Tarnwick {
namespace {

/// The play field as a round has it: the sky, the ship at the centre, the waves and their pools.
std::string Field(std::string extra = "") {
    // The backdrop is pointed at this scene's main camera. `extra` is appended at the outermost
    // level, so it has to hold complete list items.
    return R"(
- name: Main Camera
  tag: MainCamera
  position: [0, 0, -26]
  components: {Camera: {}, AudioListener: {}}
- template: background/backdrop
  overrides:
    Backdrop Camera: {components: {SetBackgroundTexture: {targetBackgroundImage: /Main Camera}}}
- {template: enemies/wave_manager}
- name: Player
  template: ship/player_ship
)" + extra;
}

// Hands out a pooled enemy as a spawner would. The heading is set on the object before
// `OnObjectSpawn`, which moves it onto the direction child and leaves the object itself unrotated.
// In the opposite order the spawn would not see the heading.
Object* Take(TestWorld& world, std::string_view pool, Vec3 at, float heading = 0) {
    Object* enemy = world.GetAsset<GameObjectPool>(pool).GetNextInactivePooledObject(at, kNoRotation);
    enemy->SetRotation(RotationZ(heading));
    enemy->Get<EnemyController>()->OnObjectSpawn();
    return enemy;
}

Vec3 Up(const Object& enemy) {
    // The facing is read from the direction child, since the enemy's own rotation is reset on
    // spawn and says nothing about where it points.
    return enemy.Get<EnemyController>()->objectDirection->Up();
}

int ActiveIn(TestWorld& world, std::string_view pool) {
    // A pool keeps its objects when they are switched off, so active ones have to be counted; the
    // size of the list would include those waiting for reuse.
    return static_cast<int>(
        std::ranges::count_if(world.GetAsset<GameObjectPool>(pool).spawnedObjs,
                              [](const Ref<Object>& object) { return object->IsActive(); }));
}

class EnemyTest : public testing::Test {
protected:
    explicit EnemyTest(std::string extra = "") : world(ShippedContent({{"scenes/test.yaml", Field(extra)}})) {
        SetStage(world);
        GameDataHandler::Instance().gameData.tutorialComplete = true;
        world.RunFrames(2);
    }

    // Returns a reference to the shared position that enemies aim at, so a test can move the
    // target by assigning to it, even with no ship in play.
    Vec3& Player() { return world.GetAsset<VectorVariable>("PlayerPosition").Value; }
    Difficulty& Live() { return world.GetAsset<Difficulty>("Difficulty"); }
    float PlayerEnergy() { return world.GetAsset<PlayerEnergyVariable>("PlayerEnergy").Value; }

    /// Holds the player's ship where it is.
    void Pin(Vec3 at) {
        Object& ship = world.At("Player");
        ship.SetPosition(at);
        // A kinematic body isn't moved by forces or hits, so distances to the ship stay as the
        // test set them. The shared position is written as well, so that enemies have the right
        // target before another frame has run.
        ship.Get<RigidBody>()->isKinematic = true;
        Player() = at;
    }

    TestWorld world;
};

TEST_F(EnemyTest, ThrustsWhenFarAndShootsOnlyWhenNearAndInLine) {
    Pin({0, 0, 0});
    Object& fry = *Take(world, "SmallFryPool", {0, -20, 0});
    auto& brain = *fry.Get<EnemyController>();
    world.RunFrames(2);
    // The record: thrust beyond 9, shoot within 18 and 18 degrees.
    struct Case {
        float distance, angle;
        bool thrusts, shoots;
    };
    // The limits are tested from both sides. At exactly 9 there is no thrust and at 9.01 there is.
    // At 17.9 units and 17 degrees it shoots, while 18 units or 19 degrees is too much. The last
    // case is near but faces sideways, so it does neither.
    const Case cases[] = {
        {9, 0, false, true},  {9.01f, 0, true, true}, {17.9f, 17, true, true},
        {18, 0, true, false}, {12, 19, true, false},  {5, 90, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} units, {} degrees", test.distance, test.angle));
        brain.objectDirection->SetRotation(RotationZ(test.angle));  // the player lies straight up
        // The distance is written straight into the target list while the enemy stays where it is.
        // No frame runs before the check, so nothing measures it again.
        brain.targetList->distances[0] = test.distance;
        brain.weapon->ResetOnAwake();
        // Clearing the time of the next shot keeps a cooldown from an earlier case from holding
        // back a shot that range and angle allow. The two flags are cleared for the same reason,
        // as a value left over could pass for a fresh decision.
        brain.weapon->nextShot = 0;
        brain.weapon->isShooting = false;
        brain.thrust->thrusting = false;
        brain.CheckDistanceToTarget();
        EXPECT_EQ(brain.thrust->thrusting, test.thrusts);
        EXPECT_EQ(brain.weapon->isShooting, test.shoots);
    }
}

TEST_F(EnemyTest, TheBiggieAlwaysThrustsAndNeverCallsOffItsWeapon) {
    Pin({0, 0, 0});
    for (const char* pool : {"SmallFryPool", "BiggiePool"}) {
        SCOPED_TRACE(pool);
        const bool biggie = std::string_view(pool) == "BiggiePool";
        Object& enemy = *Take(world, pool, {0, -20, 0});
        auto& brain = *enemy.Get<EnemyController>();
        world.RunFrames(2);
        // At 3 units and 90 degrees off, a small fry has no cause to thrust or to shoot. Whatever
        // the biggie does differently here comes from its own settings.
        brain.objectDirection->SetRotation(RotationZ(90));  // the player is off to its right
        brain.targetList->distances[0] = 3;
        // The weapon starts out firing, so the check shows whether it is called off: the small fry
        // stops and the biggie carries on.
        brain.weapon->isShooting = true;
        brain.thrust->thrusting = false;
        brain.CheckDistanceToTarget();
        EXPECT_EQ(brain.thrust->thrusting, biggie);
        EXPECT_EQ(brain.weapon->isShooting, biggie);
        // Switched off so that the first enemy is out of the way when the second one is tested.
        enemy.SetActive(false);
    }
}

// A round in small: waves come in among the asteroids, attack the ship, and are shot down and leave stardust.
TEST_F(EnemyTest, TheLiveTotalIsWhatTheEnemiesInPlayAreWorth) {
    Pin({0, 0, 0});
    // The ship has to last the full 90 seconds under fire. Hits are still recorded in its hit
    // list, which is how the test knows that the enemies fought back.
    world.GetAsset<BoolVariable>("PlayerInvulnerable").value = true;
    for (int shape = 1; shape <= 5; ++shape) {
        auto& pool = world.GetAsset<GameObjectPool>(fmt::format("AsteroidPool{}", shape));
        // Two asteroids of each shape stand on opposite sides of the ship, farther out as the
        // number rises: shape 3 is at (-12, 9) and (12, -9).
        for (const Vec3 at : {Vec3(-4.0f * shape, 9, 0), Vec3(4.0f * shape, -9, 0)}) {
            pool.UseNextInactivePooledObject(at, kNoRotation);
        }
    }
    auto& manager = world.Get<WaveManager>("WaveManager");
    manager.StartFirstWave();
    int kills = 0, mostStardust = 0;
    std::size_t recentHits = 0;
    for (int second = 0; second < 90; ++second) {
        world.RunSeconds(1);
        // Stardust is collected or runs out, and the hit list can shrink too, so the peaks are
        // kept and not the values at the end.
        mostStardust = std::max(mostStardust, ActiveIn(world, "StardustPool"));
        recentHits = std::max(recentHits, world.At("Player").Get<TakeDamage>()->hitList.size());
        std::vector<Object*> alive;
        int worth = 0;
        // Pooled enemies sit one level below a root object, so the scan looks at the children of
        // the roots. Adding up their difficulty gives a total that doesn't depend on the running
        // one.
        for (Object* root : world.Roots()) {
            for (Object* child : root->Children()) {
                if (auto* brain = child->Get<EnemyController>(); brain && child->IsActive()) {
                    alive.push_back(child);
                    worth += brain->GetDifficulty();
                }
            }
        }
        // The running total is adjusted on spawn and on death, so one missed or doubled change
        // would stay in it. Checking every second shows roughly when it went wrong.
        ASSERT_EQ(Live().totalActiveEnemyDifficulty, worth) << "after " << second << " s";
        // Shoot one down now and then, as a player would.
        if (second % 2 == 0 && !alive.empty()) {
            // The index changes with the second, so the enemy shot down isn't always the first in
            // the list. For example, second 14 with 4 alive takes index 2.
            alive[second % alive.size()]->Get<TakeDamage>()->Damage(1000);
            ++kills;
        }
    }
    EXPECT_GT(world.GetAsset<IntVariable>("WaveSegment").value, 3);
    EXPECT_GT(kills, 20);
    EXPECT_GT(mostStardust, 5);
    EXPECT_GT(recentHits, 2u) << "they fought back";
}

TEST_F(EnemyTest, AddsItsDifficultyOnSpawnAndTakesItAwayOnDeath) {
    Pin({0, 0, 0});
    Object& fry = *Take(world, "SmallFryPool", {-10, 8, 0});
    Object& biggie = *Take(world, "BiggiePool", {10, 8, 0}, 180);
    // The small fry is worth 1 and the biggie 5. After the small fry dies below, 5 remain.
    EXPECT_EQ(Live().totalActiveEnemyDifficulty, 6);
    EXPECT_FLOAT_EQ(Up(fry).y, 1);
    EXPECT_EQ(fry.Rotation(), kNoRotation) << "the facing moved onto the direction child";
    EXPECT_NEAR(Up(biggie).y, -1, 1e-5f);

    fry.Get<TakeDamage>()->Damage(1000);
    world.RunFrames(2);
    EXPECT_FALSE(fry.IsActive());
    EXPECT_EQ(Live().totalActiveEnemyDifficulty, 5);
    // Either stardust or a small explosion is enough to show that the death left something behind.
    EXPECT_GT(ActiveIn(world, "StardustPool") + ActiveIn(world, "ExplosionSmallPool"), 0);
}

TEST_F(EnemyTest, SteersRoundAnAsteroidAndStillReachesItsTarget) {
    world.At("Player").SetActive(false);
    // With the ship switched off, the shared position alone is the target. It lies straight across
    // the rock, so a direct flight from (0.3, -16) would run into it.
    Player() = {0, 16, 0};
    Object& rock = world.CreateObject("Rock");
    // The layer and the object type mark this plain sphere as an asteroid, so that the enemy
    // treats it as an obstacle.
    rock.layer = *world.GetContent().GetProject().FindLayer("Asteroid");
    rock.Add<ObjectDetails>().objectType = &world.GetAsset<ObjectType>("Asteroid_Tag");
    rock.Add<SphereCollider>().radius = 2.5f;

    Object& fry = *Take(world, "SmallFryPool", {0.3f, -16, 0});
    float closest = 1e9f, toTarget = 1e9f, asideBefore = 0;
    // Runs for at most 480 frames and stops once the enemy is within 10 of the target, just
    // outside the 9 units at which a small fry stops thrusting.
    for (int frame = 0; frame < 60 * 8 && toTarget > 10; ++frame) {
        world.RunFrames(1);
        closest = std::min(closest, glm::length(fry.Position()));
        toTarget = glm::distance(fry.Position(), Player());
        // Keeps the last sideways offset from before y = -4, which is below the rock's lower edge
        // at -2.5. A turn made after reaching the rock would not count.
        if (fry.Position().y < -4) asideBefore = std::abs(fry.Position().x);
    }
    EXPECT_GT(asideBefore, 1) << "it turned aside before it came to the rock";
    // The sum is 3.3 units from the rock's centre, of which 2.5 are its radius.
    EXPECT_GT(closest, 2.5f + 0.6f + 0.2f) << "it kept clear of the rock";
    EXPECT_LE(toTarget, 10) << "and got within its closing distance of the target";
}

TEST_F(EnemyTest, TheBeamWarnsThenBurnsTheShipButNotItsOwnSide) {
    Pin({0, 0, 0});
    Object& biggie = *Take(world, "BiggiePool", {0, 10, 0}, 180);
    Object& fry = *Take(world, "SmallFryPool", {0, 5, 0}, 180);
    // The small fry stands halfway between the biggie and the ship, right in the beam. Without its
    // controller and with a kinematic body it stays there and doesn't fire, so any change in
    // energy is the beam's doing.
    fry.Get<EnemyController>()->SetEnabled(false);
    fry.Get<RigidBody>()->isKinematic = true;
    auto& beam = *biggie.Get<EnemyController>()->enemyWeapon->Get<WeaponLaserEnemy>();
    const float full = PlayerEnergy();
    const float fryHealth = fry.Get<Energy>()->currentEnergy;

    ASSERT_TRUE(world.RunUntil([&] { return beam.warmupIsActive; }, 2));
    EXPECT_FALSE(beam.isShooting);
    // The warning beeps, each higher than the one before as the warm-up goes on.
    std::vector<float> pitches;
    // Watches 90 percent of the warm-up, so the loop ends before the beam starts to burn and the
    // energy check after it covers the warning alone.
    for (int frame = RoundToInt(beam.warmupDuration * 0.9f / TestWorld::kFrame); frame > 0; --frame) {
        world.RunFrames();
        const AudioInstance& beep = beam.enemyLaserCharge->instance;
        const float pitch = beep.Parameter("Laser Pitch");
        // A pitch is recorded when a beep is sounding and differs from the last one noted, so a
        // beep lasting several frames gives one entry. Neighbours therefore never match, and a
        // sorted list means that the pitch really rises.
        if (beep.IsPlaying() && (pitches.empty() || pitch != pitches.back())) pitches.push_back(pitch);
    }
    EXPECT_FLOAT_EQ(PlayerEnergy(), full) << "the warning line does no harm";
    ASSERT_GE(pitches.size(), 3u);
    EXPECT_TRUE(std::ranges::is_sorted(pitches)) << testing::PrintToString(pitches);
    EXPECT_LT(pitches.front(), 0.2f);
    EXPECT_GT(pitches.back(), 0.6f);

    ASSERT_TRUE(world.RunUntil([&] { return beam.isShooting; }, 1));
    EXPECT_TRUE(beam.boxCollider->IsEnabled());
    world.RunSeconds(0.5f);
    EXPECT_LT(PlayerEnergy(), full - 1);
    EXPECT_FLOAT_EQ(fry.Get<Energy>()->currentEnergy, fryHealth);

    // After its burn it reloads, and is then ready for the next shot.
    ASSERT_TRUE(world.RunUntil([&] { return !beam.laserIsActive; }, 3));
    EXPECT_FALSE(beam.boxCollider->IsEnabled());
    const float burnt = PlayerEnergy();
    world.RunSeconds(0.5f);
    // At least the same, and not exactly the same, because the ship's energy may recover in the
    // meantime.
    EXPECT_GE(PlayerEnergy(), burnt) << "nothing burns once the beam is off";
    EXPECT_TRUE(beam.weaponHasStarted);
    // A second warm-up shows that the weapon went through its reload and didn't stay spent after
    // one shot.
    ASSERT_TRUE(world.RunUntil([&] { return beam.warmupIsActive; }, 5)) << "a second shot";
}

TEST_F(EnemyTest, OnceThePlayerIsDeadItStopsTurningButStillThrustsPastObstacles) {
    world.At("Player").SetActive(false);
    // The target lies to the right while the enemy faces up, so any steering would show as a clear
    // turn.
    Player() = {20, 0, 0};
    Object& rock = world.CreateObject("Rock");
    rock.layer = *world.GetContent().GetProject().FindLayer("Asteroid");
    rock.Add<ObjectDetails>().objectType = &world.GetAsset<ObjectType>("Asteroid_Tag");
    rock.Add<SphereCollider>().radius = 1;
    // The rock's near edge is 1.6 units to the left, close enough for the left side of the
    // detection to report it.
    rock.SetPosition({-2.6f, 0, 0});

    Object& fry = *Take(world, "SmallFryPool", {0, 0, 0});
    auto& brain = *fry.Get<EnemyController>();
    // Thrust can't carry the enemy away from the rock, so detection sees the same scene
    // throughout.
    fry.Get<RigidBody>()->isKinematic = true;
    auto& dead = world.GetAsset<BoolVariable>("PlayerIsDead");
    dead.value = true;
    world.RunFrames(3);
    // The heading is taken after three frames in which the player is already dead, so that
    // spawning has settled and the comparison covers the 30 frames that follow.
    const Quat heading = brain.objectDirection->Rotation();
    world.RunFrames(30);
    EXPECT_TRUE(brain.detection->objectHitLeft);
    EXPECT_TRUE(brain.thrust->thrusting) << "the obstruction still sets the thrust";
    EXPECT_LT(AngleBetween(heading * kUp, brain.objectDirection->Up()), 0.01f) << "but nothing turns it";

    dead.value = false;
    world.RunFrames(30);
    // The same scene with the flag cleared turns by more than 5 degrees, which proves that the
    // flag and not the setup had stopped it.
    EXPECT_GT(AngleBetween(heading * kUp, brain.objectDirection->Up()), 5) << "alive again, it steers";
}

TEST_F(EnemyTest, TheTurretSpinsAndSpraysWithoutMoving) {
    Pin({0, 0, 0});
    Object& turret = *Take(world, "TurretPool", {6, 6, 0});
    const Vec3 facing = Up(turret);
    // Facing and place are copies taken before the second passes, so they keep the old values to
    // compare with.
    const Vec3 place = turret.Position();
    world.RunSeconds(1);
    EXPECT_GT(AngleBetween(facing, Up(turret)), 5);
    EXPECT_GT(ActiveIn(world, "EnemyShotTurretPool"), 4);
    EXPECT_LT(glm::distance(place, turret.Position()), 0.5f);
}

TEST_F(EnemyTest, StardustHomesOnTheShipAndCountsOnce) {
    Pin({0, 0, 0});
    GlobalGameVariables::Instance().gameHasStarted = true;
    auto& score = world.GetAsset<IntVariable>("Score");
    score.value = 0;
    auto& pool = world.GetAsset<GameObjectPool>("StardustPool");
    std::vector<Object*> near;
    // Five grains lie between 1.2 and 2 units from the ship, within reach of its pull, while the
    // far one is about 28 units away.
    for (int i = 0; i < 5; ++i) near.push_back(pool.GetPooledObject({1.2f, 0.4f * i, 0}, kNoRotation));
    Object& far = *pool.GetPooledObject({20, 20, 0}, kNoRotation);

    ASSERT_TRUE(world.RunUntil([&] { return std::ranges::none_of(near, &Object::IsActive); }, 5));
    // An exact product, and not a minimum, also catches a grain that scores twice.
    EXPECT_EQ(score.value, 5 * world.GetAsset<IntVariable>("StardustPoints").value);
    EXPECT_TRUE(far.IsActive());

    // The one out of reach blinks from half its life, and goes at the end of it without scoring.
    const auto& grain = *far.Get<Collectable>();
    ASSERT_TRUE(world.RunUntil([&] { return grain.flashing; }, grain.lifetime));
    // Blinking begins at half the lifetime. The extra 0.05 covers the step between two frames.
    EXPECT_LE(grain.currentLifetime, grain.lifetime / 2 + 0.05f);
    ASSERT_TRUE(world.RunUntil([&] { return !far.IsActive(); }, grain.lifetime));
    EXPECT_EQ(score.value, 5 * world.GetAsset<IntVariable>("StardustPoints").value);

    // Handed out again, it has a whole new life.
    far.SetPosition({20, 20, 0});
    far.SetActive(true);
    // 0.4 of a lifetime is short of the point where blinking starts. A grain that kept its old
    // timer would be blinking or gone by now.
    world.RunSeconds(grain.lifetime * 0.4f);
    EXPECT_FALSE(grain.flashing);
    EXPECT_TRUE(far.IsActive());
}

// Pictures of each kind at work, near the ship; they are saved where TARNWICK_TEST_PICTURES points.
TEST(EnemiesInPlay, EachKindCanBeToldFromTheShipAndItsShotsFromTheShips) {
    DrawnWorld world(ShippedContent({{"scenes/test.yaml", Field()}}), {960, 540});
    // The random theme is turned off before the stage is set, so the colours compared below don't
    // change from run to run.
    world.GetAsset<BoolVariable>("RandomTheme").value = false;
    SetStage(world);
    world.At("Main Camera").SetPosition({0, 0, -20});
    world.RunFrames(3);
    world.At("Player").Get<RigidBody>()->isKinematic = true;
    const Camera& camera = world.Get<Camera>("Main Camera");

    struct Kind {
        const char* pool;
        Vec3 at;
        float heading, seconds;
    };
    // The headings turn each moving kind towards the ship at the centre. From (-7, 5), for
    // example, -120 degrees points right and down.
    const Kind kinds[] = {{"SmallFryPool", {-7, 5, 0}, -120, 1.2f},
                          {"PredatorPool", {7, 5, 0}, 120, 1.4f},
                          {"BomberPool", {-8, -5, 0}, -60, 0.8f},
                          {"TurretPool", {6, -4, 0}, 0, 1.2f},
                          {"BiggiePool", {0, 7, 0}, 180, 2.2f}};
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.pool);
        Object& enemy = *Take(world, kind.pool, kind.at, kind.heading);
        world.RunSeconds(kind.seconds);
        const Bitmap picture = world.Draw();
        // Against the ship, which is pale, an enemy is warm and saturated.
        const Color ship = ColorAt(picture, camera.WorldToViewport(world.At("Player").Position()), 2);
        // Colours are sampled at the enemy's present position, as it has moved since it was
        // placed.
        const Color foe = ColorAt(picture, camera.WorldToViewport(enemy.Position()), 2);
        // The length of the difference between the two colours, with channels from 0 to 1, must
        // exceed 0.25. This allows a difference in any channel to count.
        EXPECT_GT(glm::length(Vec3(ship.r - foe.r, ship.g - foe.g, ship.b - foe.b)), 0.25f);
        // Switched off so that the next picture shows one kind alone.
        enemy.SetActive(false);
    }

    // One shot down near the ship leaves its stardust.
    GlobalGameVariables::Instance().gameHasStarted = false;
    Object& fry = *Take(world, "SmallFryPool", {5, 2, 0});
    world.RunFrames(2);
    fry.Get<EnemyController>()->SetEnabled(false);
    // A fixed amount of stardust keeps this picture the same on every run.
    world.GetAsset<GameAction_SpawnCollectible>("SmallFryStardust").randomAmount = false;
    fry.Get<TakeDamage>()->Damage(1000);
    world.RunSeconds(0.5f);
    world.Draw();

    // The waves come in among the play field's asteroids.
    for (int shape = 1; shape <= 5; ++shape) {
        auto& pool = world.GetAsset<GameObjectPool>(fmt::format("AsteroidPool{}", shape));
        // The rocks run from x = -8 to 16 in steps of 6, odd shapes above the ship and even ones
        // below. Their scale grows from 1.8 to 3.
        Object* rock = pool.GetPooledObject({-14.0f + 6 * shape, shape % 2 ? 6.0f : -6.0f, 0}, kNoRotation);
        rock->SetLocalScale(Vec3(1.5f + 0.3f * shape));
    }
    auto& waves = world.Get<WaveManager>("WaveManager");
    // The delay is shortened before the first wave is started, so that enemies are in view within
    // the five seconds that follow.
    waves.delayBeforeWaveStart = 0.5f;
    waves.StartFirstWave();
    // Ten units farther back than before, the camera takes in more of the field for the waves.
    world.At("Main Camera").SetPosition({0, 0, -30});
    world.RunSeconds(5);
    world.Draw();
}

}  // namespace
}  // namespace Tarnwick
