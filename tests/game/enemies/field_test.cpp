/*
 * Runs field components in small scenes written as YAML and reads back what they did after some
 * frames. The bomber's loop is fed target distances by hand, a pooled rock is taken, spoiled and
 * taken again, and bodies are flung at a trigger whose event a listener counts. Each test builds
 * its own TestWorld, and time passes only where it runs frames or seconds.
 */
#include "engine/physics/rigid_body.h"
#include "game/combat/energy/energy.h"
#include "game/enemies/behaviour/target_list.h"
#include "game/enemies/field/collision_event_trigger.h"
#include "game/enemies/field/enemy_bomber_audio.h"
#include "game/framework/events/game_event_listener.h"
#include "game/framework/pools.h"
#include "game/framework/variables.h"
#include "game/presentation/audio/audio_object.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

TEST(EnemyBomberAudio, TheDroneFollowsTheDistanceToThePlayer) {
    TestWorld world(ShippedContent({{"scenes/test.yaml", R"(
- name: Bomber
  components:
    TargetList: {targetPositions: [PlayerPosition]}
    EnemyBomberAudio: {bomberAudioRef: BomberDroneSound}
)"}}));
    auto& drone = world.Get<EnemyBomberAudio>("Bomber");
    auto& list = world.Get<TargetList>("Bomber");
    world.RunFrames(1);
    EXPECT_TRUE(drone.bomberAudio->IsPlaying());
    EXPECT_NE(drone.bomberAudio.Get(), drone.bomberAudioRef.Get()) << "a loop of its own";

    // The pairs lie on a straight line from 0.2 to 40, held at 0 and 1 outside it: (20.1 - 0.2) /
    // (40 - 0.2) = 0.5, and 90 still gives 1.
    const std::pair<float, float> expected[] = {{0, 0}, {0.2f, 0}, {20.1f, 0.5f}, {40, 1}, {90, 1}};
    for (const auto& [distance, parameter] : expected) {
        list.distances[0] = distance;
        EXPECT_NEAR(drone.DroneDistance(), parameter, 1e-5f) << distance;
    }

    // Paused by the broadcast, it is still playing, so the frame does not start it again.
    drone.PauseAudio();
    world.RunFrames(2);
    EXPECT_EQ(world.log.Count("Bomber audio is not playing"), 0);
    // The paused loop still counts as playing here, so it has to be the deactivation that ends it.
    world.At("Bomber").SetActive(false);
    EXPECT_FALSE(drone.bomberAudio->IsPlaying());
}

TEST(AsteroidController, EachLifeStartsFromRestWithANewDriftAndFullHealth) {
    TestWorld world(ShippedContent({{"scenes/test.yaml", "[]"}}));
    auto& pool = world.GetAsset<GameObjectPool>("AsteroidPool1");
    // With a pool of one, the test counts on the second request handing back the same rock, so
    // `rock` and `body` can be read again after it.
    pool.amount = 1;
    pool.SpawnPool();
    Object& rock = *pool.GetPooledObject({5, 5, 0}, kNoRotation);
    world.RunSeconds(0.5f);
    auto& body = *rock.Get<RigidBody>();
    const Vec3 firstDrift = body.velocity;
    EXPECT_GT(glm::length(firstDrift), 0.01f);
    EXPECT_LE(glm::length(firstDrift), 1.5f + 1e-3f) << "no faster than its cap";

    // Knocked about and hurt, then put away and taken again.
    body.velocity = {30, 0, 0};
    rock.Get<Energy>()->currentEnergy = 1;
    rock.SetActive(false);
    pool.GetPooledObject({5, 5, 0}, kNoRotation);
    // Read before any time runs, so the energy must be full again by the time the pool hands the
    // rock over.
    EXPECT_FLOAT_EQ(rock.Get<Energy>()->currentEnergy, world.GetAsset<FloatVariable>("AsteroidHealth").Value);
    world.RunSeconds(0.5f);
    // The 30 set before the rock was put away is twenty times this cap, so the bound holds only if
    // the second life does not keep that speed.
    EXPECT_LE(glm::length(body.velocity), 1.5f + 1e-3f);
    EXPECT_GT(glm::distance(body.velocity, firstDrift), 1e-3f);
}

TEST(CollisionEventTrigger, RaisesOnlyForTheChosenTypeOnTheCollidersOwnObject) {
    TestWorld world(ShippedContent({{"assets/test.yaml", "GameEvent: {RockHit: {}}"}, {"scenes/test.yaml", R"(
- name: Rock
  components:
    SphereCollider: {}
    CollisionEventTrigger: {desiredHitObjectType: Player_Tag, objectHitEvent: RockHit}
- name: Ship
  position: [-3, 0]
  components:
    RigidBody: {drag: 0}
    SphereCollider: {}
    ObjectDetails: {objectType: Player_Tag}
- name: Hull
  position: [-3, 3]
  components: {RigidBody: {drag: 0}, ObjectDetails: {objectType: Player_Tag}}
  children: [{name: Plate, components: {SphereCollider: {}}}]
- name: Enemy
  position: [-3, -3]
  components: {RigidBody: {drag: 0}, SphereCollider: {}, ObjectDetails: {objectType: Enemy_Tag}}
)"}}));
    int hits = 0;
    auto& listener = world.CreateObject("Ears").Add<GameEventListener>();
    listener.gameEventListeners.push_back({&world.GetAsset<GameEvent>("RockHit")});
    listener.gameEventListeners[0].responses.Add(&listener, [&] { ++hits; });
    listener.Register();

    // The velocity points back at the origin, where Rock stands: from -3 it is 9 per second, so
    // the body arrives after a third of the one second run. It is then switched off to leave the
    // way free for the next one.
    const auto fling = [&](const char* name, Vec3 from) {
        world.At(name).SetPosition(from);
        world.At(name).Get<RigidBody>()->velocity = -from * 3.0f;
        world.RunSeconds(1);
        world.At(name).SetActive(false);
    };
    fling("Enemy", {-3, 0, 0});
    EXPECT_EQ(hits, 0);
    fling("Hull", {-3, 0, 0});
    EXPECT_EQ(hits, 0) << "its details are on a parent of its collider";
    fling("Ship", {-3, 0, 0});
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(world.log.Count("Rock just hit Ship! Raising event."), 1);
}

}  // namespace
}  // namespace Tarnwick
