/*
 * Steps small scenes written as inline YAML and checks how the second-generation player ship, the
 * chasing enemy and the burst-firing prototype behave in them. A test calls OnObjectSpawn itself
 * to ready its objects, lets time pass with the Run calls, then reads fields, positions and log
 * counts. The waits and tolerances rest on the numbers in the scene text, so the two have to be
 * changed together.
 */
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "game/legacy/first_generation/camera_controller.h"
#include "game/legacy/first_generation/enemy_prototype.h"
#include "game/legacy/second_generation/interactive_object.h"
#include "game/legacy/second_generation/player_controller_new.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

// The text is laid over the shipped content, so a scene can name assets such as Globals or
// OldPlayerShip without defining them.
TestWorld World(const std::string& scene) {
    return TestWorld(ShippedContent({{"scenes/test.yaml", scene}}));
}

/// The main camera, and a rig whose every camera stands on it, so that the player is located where it is.
constexpr auto kRig = R"(
- name: Main Camera
  tag: MainCamera
  position: [0, 0, -30]
  components: {Camera: {}}
- name: CameraController
  position: [0, 0, -30]
  components: {CameraController: {loopCameras: [Cam, Cam, Cam, Cam, Cam, Cam, Cam, Cam, Cam]}}
  children: [{name: Cam, components: {Camera: {enabled: false}}}]
)";

// The ship has three points of energy and waits one second before recharging; the test below
// checks it 0.9 and 1.1 seconds after a hit.
constexpr auto kShip = R"(
- {name: Input Direction}
- name: ObjectPooler
  components:
    ObjectPooler:
      itemsToPool: [{objectName: explosion01, objectToPool: explosions/explosion_small, amountToPool: 2}]
- name: Ship
  tag: Player
  components:
    RigidBody: {mass: 1}
    PlayerControllerNew: {global: Globals, shipBody: Body, startEnergy: 3, rechargeRate: 0.1, timeBeforeRecharge: 1}
  children:
    - name: Body
      components: {MeshRenderer: {mesh: models/sphere.obj, material: OldPlayerShip}}
)";

TEST(PlayerControllerNew, RechargesOnlyAfterTheDelayAndDiesOnceALife) {
    TestWorld world = World(kShip);
    auto& ship = world.Get<PlayerControllerNew>("Ship");
    ship.OnObjectSpawn();
    world.RunFrames();
    EXPECT_EQ(ship.energy, 3);

    ship.TakeDamage(1);
    // Still inside the one-second delay, so the energy stays at 3 - 1 = 2. The 0.2 seconds that
    // follow bring the wait to 1.1 and let the recharge begin.
    world.RunSeconds(0.9f);
    EXPECT_FLOAT_EQ(ship.energy, 2);
    EXPECT_GT(world.log.Count("Can't recharge yet."), 0);
    world.RunSeconds(0.2f);
    EXPECT_GT(ship.energy, 2);
    // Full again within a frame's recharge, and cut back to the start.
    world.RunSeconds(1);
    EXPECT_FLOAT_EQ(ship.energy, 3);

    // Holding Fire stops the recharge even past the delay.
    ship.TakeDamage(1);
    // The key counts as held until it is fed false, so it covers the 1.5 seconds, half a second
    // more than the delay.
    Use<Input>().Feed(Key::J, true);
    world.RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(ship.energy, 2);
    Use<Input>().Feed(Key::J, false);

    ship.TakeDamage(5);
    // Five points against the two left kill the ship. Running on for four frames gives a repeated
    // death the chance to show as a second log line.
    world.RunFrames(4);
    EXPECT_EQ(world.log.Count("End game"), 1);
    EXPECT_EQ(world.log.Count("PLAYER JUST DIED"), 1);
    EXPECT_FALSE(world.At("Ship").IsActive());
}

// The nose is the ship's local up axis, so the test reads Up(): about (1, 0, 0) at rest and (0, 1,
// 0) after W has been held.
TEST(PlayerControllerNew, SteersTheNoseAlongTheAccumulatedStick) {
    TestWorld world = World(kShip);
    world.Get<PlayerControllerNew>("Ship").OnObjectSpawn();
    world.RunFrames(2);
    // Without input the nose points along +x.
    EXPECT_NEAR(world.At("Ship").Up().x, 1, 1e-4);
    Use<Input>().Feed(Key::W, true);
    world.RunSeconds(0.3f);
    EXPECT_NEAR(world.At("Ship").Up().y, 1, 1e-3);
    EXPECT_NEAR(world.At("Input Direction").Position().y, 1, 1e-3);
}

// The player's sphere reaches down to y = 9 and the shot waits at x = 30, so at the start both are
// clear of the sensors of radius 4 and 3.
constexpr auto kEnemy = R"(
- name: Player
  tag: Player
  position: [0, 10, 0]
  components: {RigidBody: {mass: 1, isKinematic: true}, SphereCollider: {radius: 1}}
- name: Enemy
  components:
    RigidBody: {mass: 1, freezeTilt: true}
    BaseEnemy: {global: Globals, shipBody: Body}
    LocatePlayerOld: {player: /Player, frameInterval: 1}
  children:
    - name: Body
      components: {MeshRenderer: {mesh: models/sphere.obj, material: OldEnemyShip}}
    - name: Player Detector
      tag: Detection
      components: {SphereCollider: {isTrigger: true, radius: 4}, Detection: {}}
    - name: Proximity Detector
      tag: Detection
      components: {SphereCollider: {isTrigger: true, radius: 3}, Detection: {}}
- name: Shot
  tag: Bullet
  position: [30, 0, 0]
  components: {RigidBody: {mass: 1, isKinematic: true}, SphereCollider: {isTrigger: true, radius: 0.5}}
)";

TEST(BaseEnemy, ThrustsTowardsThePlayerAndItsSensorsSetTheFlags) {
    TestWorld world = World(fmt::format("{}{}", kRig, kEnemy));
    auto& enemy = world.Get<BaseEnemy>("Enemy");
    world.RunFrames();
    enemy.OnObjectSpawn();
    world.RunSeconds(0.5f);
    EXPECT_TRUE(enemy.thrusting);
    EXPECT_GT(world.At("Enemy").Position().y, 0.1f);
    EXPECT_LT(enemy.aim.angleToPlayer, 10);
    EXPECT_EQ(enemy.startEnergy, enemy.energy);

    // A hit takes energy, even below zero, and no more.
    enemy.TakeDamage(5);
    world.RunFrames();
    EXPECT_LT(enemy.energy, 0);
    EXPECT_TRUE(world.At("Enemy").IsActive());

    // A shot inside the proximity sensor starts no side scan; the player inside the player sensor does.
    world.At("Shot").SetPosition(world.At("Enemy").Position());
    world.RunFrames(2);
    EXPECT_FALSE(enemy.proximityCheck);
    // One unit above the enemy lies within both sensors, so both flags rise and thrusting stops,
    // yet the finding is logged once.
    world.At("Player").SetPosition(world.At("Enemy").Position() + Vec3(0, 1, 0));
    world.RunFrames(2);
    EXPECT_TRUE(enemy.playerInRange);
    EXPECT_TRUE(enemy.proximityCheck);
    EXPECT_FALSE(enemy.thrusting);
    EXPECT_EQ(world.log.Count("Enemy has found the player."), 1);
}

// The objects stand along the y axis: hunter at 0, wingman at 5, rock at 9, player at 12. The
// ship's 90 degree turn about z puts the spawn point at y = 1.5, so shots flying up meet the
// wingman before the rock. The player has no collider here.
constexpr auto kBattle = R"(
- name: ObjectPooler
  components:
    ObjectPooler:
      itemsToPool: [{objectName: bullet, objectToPool: legacy/bullet, amountToPool: 10}]
- name: Player
  tag: Player
  position: [0, 12, 0]
  components: {RigidBody: {mass: 1, isKinematic: true}}
- name: Hunter
  tag: Enemy
  components:
    RigidBody: {mass: 1, freezeTilt: true}
    EnemyPrototype: {ship: Ship, bulletSpawn: Ship/Spawn, ROF: 0.2, reloadTime: 1, playerInShootingRange: true,
                     playerInRange: true, bulletForce: 1}
    HealthOld: {startHealth: 3, health: 3}
    LocatePlayerOld: {player: /Player, frameInterval: 1}
  children:
    - name: Ship
      rotation: [0, 0, 90]
      children: [{name: Spawn, position: [1.5, 0, 0]}]
- name: Wingman
  tag: Enemy
  position: [0, 5, 0]
  components:
    RigidBody: {mass: 1, isKinematic: true}
    SphereCollider: {radius: 1}
    BaseEnemy: {global: Globals, shipBody: .}
- name: Target
  position: [0, 9, 0]
  components:
    RigidBody: {mass: 1, isKinematic: true}
    SphereCollider: {radius: 1}
    AsteroidControllerOld: {global: Globals}
)";

TEST(EnemyPrototype, FiresBurstsThatPassThroughEnemiesAndHitOthers) {
    TestWorld world = World(fmt::format("{}{}", kRig, kBattle));
    world.RunFrames();
    world.Get<EnemyPrototype>("Hunter").OnObjectSpawn();
    // What a detector in the scene would report.
    world.Get<EnemyPrototype>("Hunter").playerInShootingRange = true;
    world.Get<EnemyPrototype>("Hunter").playerInRange = true;
    world.Get<AsteroidControllerOld>("Target").OnObjectSpawn();
    world.Get<BaseEnemy>("Wingman").OnObjectSpawn();
    std::vector<double> shotTimes;
    int shots = 0;
    world.RunUntil(
        [&] {
            auto& hunter = world.Get<EnemyPrototype>("Hunter");
            // shotsFired climbs 1, 2, 3 and returns to 0 for the next burst. A rise is a shot, and
            // its time is kept; the fall only puts the local count back to 0. Without that, the 1
            // of the next burst would not exceed 3 and the fourth time would be missed.
            if (hunter.shotsFired > shots || (hunter.shotsFired == 0 && shots == 3)) {
                if (hunter.shotsFired > shots) shotTimes.push_back(Time().Now());
                shots = hunter.shotsFired;
            }
            return shotTimes.size() >= 4;
        },
        4);
    // Ends the test when too few shots came, before shotTimes[3] is read out of range.
    ASSERT_GE(shotTimes.size(), 4u);
    EXPECT_NEAR(shotTimes[1] - shotTimes[0], 0.2, 0.02);
    EXPECT_NEAR(shotTimes[2] - shotTimes[1], 0.2, 0.02);
    // The fourth shot opens the second burst, so this gap holds the one-second reload.
    EXPECT_GE(shotTimes[3] - shotTimes[2], 1);
    // The wingman in the way is left alone; the rock behind it takes the hits.
    EXPECT_EQ(world.Get<BaseEnemy>("Wingman").energy, 3);
    EXPECT_LT(world.Get<AsteroidControllerOld>("Target").energy, 3);
    EXPECT_GT(world.log.Count("Bullet shot by enemy just hit Target."), 0);
}

}  // namespace
}  // namespace Tarnwick
