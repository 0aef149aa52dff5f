/*
 * Checks the first generation of gameplay objects: pooling, sound, score, spawn groups, shaking,
 * steering, health, energy, wrap-around cameras, firing and heat. Most tests write a scene as
 * text, build a world from it with World, set fields or call methods on the components, and run
 * frames so that the components can react. Several depend on shared objects: dying things add to
 * the score of the scene's GameManagerOld and take their explosions from its ObjectPooler, which
 * is why one scene text supplies both.
 */
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/framework/variables.h"
#include "game/legacy/first_generation/camera_controller.h"
#include "game/legacy/first_generation/game_manager_old.h"
#include "game/legacy/first_generation/player_old.h"
#include "game/legacy/utility/steering.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

// Returns the new world straight from the expression, so it is built in the caller's variable and
// is neither copied nor moved.
TestWorld World(const std::string& scene) {
    return TestWorld(ShippedContent({{"scenes/test.yaml", scene}}));
}

// The order gives the pools their numbers: bullet is 0 and explosion01 is 1. The first may grow
// and the second may not, so the two answers to a full pool can be compared.
constexpr auto kPools = R"(
- name: ObjectPooler
  components:
    ObjectPooler:
      itemsToPool:
        - {objectName: bullet, objectToPool: legacy/bullet, amountToPool: 3, shouldExpand: true}
        - {objectName: explosion01, objectToPool: explosions/explosion_small, amountToPool: 2, shouldExpand: false}
)";

TEST(ObjectPooler, HandsOutTheNextInactiveCopyThenGrowsOrRefuses) {
    TestWorld world = World(kPools);
    auto& pooler = world.Get<ObjectPooler>("ObjectPooler");
    // A reference to the pool's own list, so copies added later show up in it.
    auto& bullets = pooler.GetAllPooledObjects(0);
    ASSERT_EQ(bullets.size(), 3u);
    EXPECT_EQ(bullets[2]->name, "Bullet 2");
    EXPECT_FALSE(bullets[0]->IsActive());

    // The search starts where the last one ended and wraps round.
    pooler.positions[0] = 1;
    bullets[1]->SetActive(true);
    bullets[2]->SetActive(true);
    // From position 1 the search finds copies 1 and 2 busy and wraps round to 0. The call also has
    // to switch that copy on, since the next request relies on the pool being full.
    EXPECT_EQ(pooler.GetPooledObject("bullet", {1, 2, 0}, kNoRotation), bullets[0].Get());
    EXPECT_EQ(pooler.positions[0], 0);
    EXPECT_EQ(bullets[0]->Position(), Vec3(1, 2, 0));

    // A full pool that may grow gives a new copy, live and in place, named by the count of all copies
    // added so far.
    Object* grown = pooler.GetPooledObject("bullet", {3, 4, 0}, kNoRotation);
    ASSERT_TRUE(grown);
    // The number comes from curCount, which was still 0, and not from the place in the list, which
    // is 3. Names are therefore no key to a copy.
    EXPECT_EQ(grown->name, "Bullet 0");
    EXPECT_TRUE(grown->IsActive());
    EXPECT_EQ(grown->Position(), Vec3(3, 4, 0));
    EXPECT_EQ(pooler.curCount, 1);
    EXPECT_EQ(bullets.size(), 4u);

    // One that may not gives nothing; an unknown name takes pool 0.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(pooler.GetPooledObject("explosion01", kZero, kNoRotation));
    EXPECT_EQ(pooler.GetPooledObject("explosion01", kZero, kNoRotation), nullptr);
    // All four bullets are live by now, so pool 0 grows again, and curCount of 1 gives the name.
    EXPECT_EQ(pooler.GetPooledObject("nothing", kZero, kNoRotation)->name, "Bullet 1");

    // AddObject returns the number of the new pool. Pools 0 and 1 exist already, so this one is 2.
    const int added = pooler.AddObject("extra", pooler.itemsToPool[0].objectToPool, 1, false);
    EXPECT_EQ(added, 2);
    EXPECT_EQ(pooler.GetAllPooledObjects(added).size(), 2u);
}

TEST(GameManagerOld, PlaySFXWrapsRoundAndDropsTheSoundWhenEverySourceIsBusy) {
    TestWorld world = World(R"(
- {name: SFXManager}
- name: GameManager
  components: {GameManagerOld: {audioSourceAmount: 3}}
)");
    auto& manager = world.Get<GameManagerOld>("GameManager");
    ASSERT_EQ(manager.audioSourcesSFX.size(), 3u);
    auto* clip = world.GetContent().OpenFile<SoundClip>("audio/effects/beam_fire.ogg");
    ASSERT_TRUE(clip);
    // Starting at the last of the three sources makes the next sound wrap round. No frame runs
    // between the calls, so a source that has started stays busy for the rest of the test.
    manager.curAudioSource = 2;
    manager.PlaySFX(clip);
    EXPECT_TRUE(manager.audioSourcesSFX[2]->IsPlaying());
    // Past the end it starts again at the first source.
    manager.PlaySFX(clip);
    manager.PlaySFX(clip);
    EXPECT_TRUE(manager.audioSourcesSFX[0]->IsPlaying());
    EXPECT_TRUE(manager.audioSourcesSFX[1]->IsPlaying());
    // After sources 2, 0 and 1 the position is back at 2, which is still playing.
    EXPECT_EQ(manager.curAudioSource, 2);
    // With all busy the sound is dropped.
    manager.PlaySFX(clip);
    for (const auto& source : manager.audioSourcesSFX) EXPECT_EQ(source->clip, clip);
    EXPECT_EQ(GameManagerOld::instance, &manager);
}

TEST(GameManagerOld, ScoresAndReloadsTheSceneAfterTwoSeconds) {
    TestWorld world = World(R"(
- name: GameManager
  components: {GameManagerOld: {}}
)");
    auto& manager = world.Get<GameManagerOld>("GameManager");
    manager.UpdateScore(3);
    manager.UpdateScore(2);
    EXPECT_EQ(manager.currentScore, 5);
    // Clears the score at once, without a frame and without loading the scene again.
    manager.ResetGameplayLoop();
    EXPECT_EQ(manager.currentScore, 0);
    manager.EndRound();
    // 1.9 s is just short of the delay and 2.1 s just past it. The exact count of 1 also rules out
    // a second reload in that time.
    world.RunSeconds(1.9f);
    EXPECT_EQ(world.log.Count("Now reloading test"), 0);
    world.RunSeconds(0.2f);
    EXPECT_EQ(world.log.Count("Now reloading test"), 1);
}

TEST(SpawnGroupHandler, RestoresItsMembersAndSwitchesOffOnceAllAreGone) {
    TestWorld world = World(R"(
- name: Group
  components: {SpawnGroupHandler: {objs: [A, B]}}
  children:
    - {name: A, position: [1, 0, 0]}
    - {name: B, position: [0, 2, 0]}
)");
    auto& group = world.Get<SpawnGroupHandler>("Group");
    // Moves A and switches it off, as a used member would be, so that OnObjectSpawn has both a
    // position and a switch to restore from the scene's values.
    world.At("Group/A").SetLocalPosition({5, 5, 5});
    world.At("Group/A").SetActive(false);
    group.OnObjectSpawn();
    EXPECT_TRUE(world.At("Group/A").IsActive());
    EXPECT_EQ(world.At("Group/A").LocalPosition(), Vec3(1, 0, 0));
    // The group looks at its members as frames run. While some are live it must stay on.
    world.RunFrames();
    EXPECT_TRUE(world.At("Group").IsActive());

    // The group switches itself off only when a frame runs after the last member has gone.
    world.At("Group/A").SetActive(false);
    world.At("Group/B").SetActive(false);
    world.RunFrames();
    EXPECT_EQ(world.log.Count("Amount active = 0"), 1);
    EXPECT_FALSE(world.At("Group").IsActiveSelf());
}

TEST(ShakeTransform, RestsAtZeroAndSumsNoiseWeightedOverTheEventsLife) {
    TestWorld world = World(R"(
- name: Shaker
  position: [0, 0, 0]
  components: {ShakeTransform: {}, CameraShake: {}}
)");
    auto& shaker = world.Get<ShakeTransform>("Shaker");
    // With no shake event, one frame takes the object back to local zero and not to where it was
    // put. An object that shakes elsewhere therefore needs a parent to place it.
    world.At("Shaker").SetLocalPosition({1, 1, 1});
    world.RunFrames();
    EXPECT_EQ(world.At("Shaker").LocalPosition(), kZero);

    const Curve blend = ShakeTransformEventData::DefaultBlend();
    // The default weight is full a fifth of the way through an event and has faded to nothing at
    // its end, so the shake does not stop with a jump.
    EXPECT_NEAR(blend.Evaluate(0.2f), 1, 1e-4);
    EXPECT_NEAR(blend.Evaluate(1), 0, 1e-4);
    shaker.AddShakeEvent(4, 3, 1, blend, ShakeTransformEventData::Target::Position);
    float largest = 0;
    int frames = 0;
    // The limit of 200 frames ends the loop even if the event is never removed. An event of 1 s
    // should take about 60.
    while (!shaker.shakeEvents.empty() && frames < 200) {
        world.RunFrames();
        largest = std::max(largest, glm::length(world.At("Shaker").LocalPosition()));
        ++frames;
    }
    EXPECT_GT(largest, 0.05f);
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_EQ(world.At("Shaker").LocalPosition(), kZero);

    // A jitter of no duration puts the object straight back.
    world.At("Shaker").SetLocalPosition({1, 0, 0});
    // No frame runs before the check, so starting the routine must by itself carry it to its end.
    world.Get<CameraShake>("Shaker").StartRoutine(world.Get<CameraShake>("Shaker").Shake(0, 1));
    EXPECT_EQ(world.At("Shaker").LocalPosition(), kZero);
}

TEST(PerlinNoise, IsSmoothAndStaysWithinZeroAndOne) {
    float previous = PerlinNoise(0, 1);
    float lowest = 1;
    float highest = 0;
    for (int i = 1; i < 2000; ++i) {
        const float value = PerlinNoise(static_cast<float>(i) * 0.01f, 1);
        // Samples lie 0.01 apart, so a large jump between neighbours would mean a break in the
        // noise. The spread checked at the end rules out a constant, which would pass the other
        // checks.
        EXPECT_LT(std::abs(value - previous), 0.05f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        previous = value;
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 1);
    EXPECT_GT(highest - lowest, 0.3f);
}

// One case for EaseAngleAdjust: the three inputs that vary and the offset expected from them.
struct Easing {
    float angleAdjust;
    bool onRight, onLeft;
    float expected;
};

TEST(SteeringHelpers, EaseTheSteeringOffsetAndAccumulateTheStick) {
    // With 0.1 as the last argument the offset moves a tenth of the way to its goal: 0 with
    // nothing held, 90 for right, -90 for left. A small offset such as 0.005 snaps to 0, while
    // 0.02 eases to 0.018. With both held, right acts first and left follows from there: 0 to 9,
    // then 9 - 9.9 = -0.9.
    for (const Easing& c : {Easing{0.005f, false, false, 0}, Easing{0.02f, false, false, 0.02f * 0.9f},
                            Easing{0, true, false, 9}, Easing{0, true, true, 9 + (-90 - 9) * 0.1f}}) {
        EXPECT_NEAR(EaseAngleAdjust(c.angleAdjust, c.onRight, c.onLeft, 0.1f), c.expected, 1e-5)
            << c.angleAdjust << c.onRight << c.onLeft;
    }
    // A stick at rest keeps the direction; an opposite push of the same weight cancels it.
    const Vec2 right = SteerDirection(Vec2(0), 1, 0, 1);
    EXPECT_EQ(right, Vec2(1, 0));
    EXPECT_EQ(SteerDirection(right, 0, 0, 1), right);
    // The sum is exactly zero here, a vector that cannot be normalised, and the result must be
    // zero and not NaN.
    EXPECT_EQ(SteerDirection(right, -1, 0, 1), Vec2(0));
    // A push of (3, 3) is far longer than 1, but the result keeps a length of 1.
    EXPECT_NEAR(glm::length(SteerDirection(right, 3, 3, 1)), 1, 1e-5);
}

// Health starts at 1 although startHealth is 3, so a single point of damage is enough to kill the
// rock.
constexpr auto kDyingThings = R"(
- name: GameManager
  components: {GameManagerOld: {}}
- name: ObjectPooler
  components:
    ObjectPooler:
      itemsToPool: [{objectName: explosion01, objectToPool: explosions/explosion_small, amountToPool: 2}]
- name: Rock
  tag: Enemy
  components:
    HealthOld: {startHealth: 3, health: 1, pointValue: 4}
    MeshRenderer: {mesh: models/sphere.obj, material: OldAsteroid}
)";

TEST(HealthOld, ScoresAndExplodesOnceAPerLife) {
    TestWorld world = World(kDyingThings);
    auto& health = world.Get<HealthOld>("Rock");
    world.RunFrames();
    health.TakeDamage(1);
    // Several frames pass with health at zero. Scoring in each of them would give more than one
    // death's 4 points and more than one log line.
    world.RunFrames(3);
    EXPECT_EQ(world.Get<GameManagerOld>("GameManager").currentScore, 4);
    EXPECT_EQ(world.log.Count("Update score!"), 1);
    EXPECT_FALSE(world.At("Rock").IsActive());
    int explosions = 0;
    // Counts live copies in the pool, where each one adds 1. The pool holds two, so a second
    // explosion would show.
    for (const Object* copy : world.Get<ObjectPooler>("ObjectPooler").GetAllPooledObjects(0))
        explosions += copy->IsActive();
    EXPECT_EQ(explosions, 1);

    // A new life may end the same way.
    world.At("Rock").SetActive(true);
    // Setting health straight to 0 ends the second life without TakeDamage, so the death is
    // noticed as frames run. It adds another 4 points: 4 + 4 = 8.
    health.health = 0;
    world.RunFrames(3);
    EXPECT_EQ(world.Get<GameManagerOld>("GameManager").currentScore, 8);
}

TEST(PlayerEnergyOld, AtZeroEndsTheGameOnceAndLowEnergyMufflesTheSound) {
    // The two texts are joined into one list of objects, so both must start at the same
    // indentation. The first brings the manager and the explosion pool.
    TestWorld world = World(fmt::format("{}{}", kDyingThings, R"(
- {name: MusicManager, components: {SoundSource: {}, LowPassFilter: {}}}
- {name: SFXManager}
- name: Player
  tag: Player
  components:
    PlayerEnergyOld: {startEnergy: 10}
    MeshRenderer: {mesh: models/sphere.obj, material: OldPlayerShip}
)"));
    auto& energy = world.Get<PlayerEnergyOld>("Player");
    auto& manager = world.Get<GameManagerOld>("GameManager");
    world.RunFrames();
    // 10 - 8.6 leaves 1.4, low but not yet zero, so the sound is muffled while the player lives
    // on.
    energy.TakeDamage(8.6f);
    world.RunFrames(10);
    EXPECT_TRUE(energy.energyIsLow);
    ASSERT_TRUE(manager.lowPass[0] && manager.lowPass[1]);
    EXPECT_LT(manager.lowPass[0]->cutoffFrequency, 3000);

    // The remaining 1.4 cannot cover 5. Three frames run, but the end of the game may be logged
    // only once, and the second filter must be back at 5000 afterwards.
    energy.TakeDamage(5);
    world.RunFrames(3);
    EXPECT_EQ(world.log.Count("End game"), 1);
    EXPECT_FALSE(world.At("Player").IsActive());
    EXPECT_EQ(manager.lowPass[1]->cutoffFrequency, 5000);
}

TEST(CameraController, ArrangesNineCamerasAroundTheMainOneForTheScreenWrap) {
    TestWorld world = World(R"(
- {name: Bounds Top Left, position: [-40, 30, 0]}
- {name: Bounds Bottom Right, position: [40, -30, 0]}
- {name: Bounds Background Top Left, position: [-120, 90, 0]}
- {name: Bounds Background Bottom Right, position: [120, -90, 0]}
- name: GameManager
  components: {GameManagerOld: {}}
- name: Main Camera
  tag: MainCamera
  position: [5, 0, -30]
  components: {Camera: {}}
- name: CameraController
  components: {CameraController: {loopCameras: [C0, C1, C2, C3, C4, C5, C6, C7, C8]}}
  children:
    - {name: C0, components: {Camera: {enabled: false}}}
    - {name: C1, components: {Camera: {enabled: false}}}
    - {name: C2, components: {Camera: {enabled: false}}}
    - {name: C3, components: {Camera: {enabled: false}}}
    - {name: C4, components: {Camera: {enabled: false}}}
    - {name: C5, components: {Camera: {enabled: false}}}
    - {name: C6, components: {Camera: {enabled: false}}}
    - {name: C7, components: {Camera: {enabled: false}}}
    - {name: C8, components: {Camera: {enabled: false}}}
)");
    world.RunFrames();
    auto& manager = world.Get<GameManagerOld>("GameManager");
    // The stage size is the distance between the bounds: 40 - (-40) = 80 wide and 30 - (-30) = 60
    // high. The background bounds are stored as left, right, top, bottom.
    EXPECT_EQ(manager.stageWidth, 80);
    EXPECT_EQ(manager.stageHeight, 60);
    EXPECT_EQ(manager.stageBoundsBG, (std::array<float, 4>{-120, 120, 90, -90}));
    // The places run row by row from the top left, one stage width or height from the main camera.
    // The first is (5 - 80, 0 + 60) = (-75, 60). The middle is left out of the rows and comes
    // last, on the main camera's own position.
    const std::array<Vec3, 9> expected{Vec3{-75, 60, -30}, Vec3{5, 60, -30},   Vec3{85, 60, -30},
                                       Vec3{-75, 0, -30},  Vec3{85, 0, -30},   Vec3{-75, -60, -30},
                                       Vec3{5, -60, -30},  Vec3{85, -60, -30}, Vec3{5, 0, -30}};
    for (int i = 0; i < 9; ++i) {
        const Camera* camera = CameraController::cameras()[i];
        ASSERT_TRUE(camera);
        EXPECT_EQ(camera->Owner().Position(), expected[i]) << i;
    }
}

TEST(PlayerControllerOldOld, FiresFasterWhileFireIsHeldAndStartsOverOnRelease) {
    TestWorld world = World(fmt::format("{}{}", kPools, R"(
- {name: Input Direction}
- name: Ship
  tag: Player
  components:
    RigidBody: {mass: 1}
    PlayerControllerOldOld: {ship: Model, bulletSpawn: Model, ROFBase: 2, ROFIncrease: 0.5, ROFMax: 1}
  children: [{name: Model}]
)"));
    auto& ship = world.Get<PlayerControllerOldOld>("Ship");
    // The key stays down until the test lets it go, so one call holds fire for all five shots.
    Use<Input>().Feed(Key::J, true);
    std::vector<double> shots;
    double last = 0;
    world.RunUntil(
        [&] {
            // A shot shows itself by moving nextShot, so a change from the last value seen marks
            // the time of firing.
            if (ship.nextShot != last) {
                last = ship.nextShot;
                shots.push_back(Time().Now());
            }
            return shots.size() >= 5;
        },
        8);
    ASSERT_EQ(shots.size(), 5u);
    // The rate is a wait in seconds, so ROFMax is the shortest wait: 2, then 1.5, then 1, where it
    // stays. The four waits add up to 5.5 s, within the limit of 8 s given above.
    for (const auto& [i, interval] : {std::pair{1, 2.0}, {2, 1.5}, {3, 1.0}, {4, 1.0}})
        EXPECT_NEAR(shots[i] - shots[i - 1], interval, 0.02) << i;
    Use<Input>().Feed(Key::J, false);
    world.RunFrames(2);
    // Letting go restores the base wait, so the next burst begins slowly again.
    EXPECT_EQ(ship.curROF, 2);
    EXPECT_TRUE(ship.firstShot);
}

TEST(Overheat, HeatsUpWithShotsAndShedsItAfterTheDelay) {
    TestWorld world = World(R"(
- name: Gun
  components:
    Overheat:
      global: Globals
      rechargeRate: {Value: 2}
      maxHeat: {Value: 1}
      currentHeat: {Value: 0}
      shouldRecharge: {}
      rechargeDelay: {Value: 0.5}
)");
    auto& heat = world.Get<Overheat>("Gun");
    world.RunFrames();
    heat.AddHeat(0.6f);
    // Starts the wait of 0.5 s before cooling. The shots that follow are added without a frame in
    // between, so they fall at the same moment.
    heat.Delay();
    EXPECT_FLOAT_EQ(heat.currentHeat->Value, 0.6f);
    // Heat was 0.6, still below the maximum of 1, so the whole shot counts and the sum of 1.2 is
    // not cut back to 1.
    heat.AddHeat(0.6f);
    EXPECT_FLOAT_EQ(heat.currentHeat->Value, 1.2f);
    // At the top, a shot overheats the gun instead of heating it further.
    heat.AddHeat(0.6f);
    EXPECT_TRUE(heat.overheating);
    EXPECT_FLOAT_EQ(heat.currentHeat->Value, 1.2f);

    // 0.4 s is within the delay, so no heat may be lost yet.
    world.RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(heat.currentHeat->Value, 1.2f);
    EXPECT_FALSE(heat.recharging);
    // At 0.7 s about 0.2 s of cooling has passed at 2 a second, so heat is near 1.2 - 0.4 = 0.8.
    // That is below the maximum, and the gun is no longer overheated.
    world.RunSeconds(0.3f);
    EXPECT_TRUE(heat.recharging);
    EXPECT_LT(heat.currentHeat->Value, 1);
    EXPECT_FALSE(heat.overheating);
    // The rest is gone in about 0.4 s. Heat must stop at exactly 0 and not run below it, and both
    // recharge flags are cleared.
    world.RunSeconds(1);
    EXPECT_EQ(heat.currentHeat->Value, 0);
    EXPECT_FALSE(heat.shouldRecharge->value);
    EXPECT_FALSE(heat.recharging);
}

}  // namespace
}  // namespace Tarnwick
