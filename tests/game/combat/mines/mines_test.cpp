/*
 * Runs proximity mines in the shipped ability scene, from the spawner that brings them to the
 * choice of target and the burst. The spawner test changes the wave number and lets time pass,
 * while the other tests take a mine straight from its pool and steer it by position or by its
 * target list. What a mine does is read from its current target, the shared flag for a followed
 * player, its beep and the explosion pool.
 */
#include "game/combat/abilities/ability_scene.h"
#include "game/combat/mines/proxy_mine_controller.h"
#include "game/combat/mines/proxy_mine_manager.h"
#include "game/framework/pools.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {
namespace {

struct Mines : testing::Test {
    void SetUp() override { OpenAbilityScene(world, Pilot::Xander); }

    Object& Ship() { return world.At("Player Ship"); }
    GameObjectPool& Pool() { return world.GetAsset<GameObjectPool>("ProxyMinePool"); }

    // Taking a copy from the pool does not replace the spawn call, which is made here by hand. The
    // pool's answer is used unchecked, so a copy must be free.
    ProxyMineController& SpawnMine(Vec3 at) {
        Object& mine = *Pool().GetNextInactivePooledObject(at, kNoRotation);
        auto& controller = *mine.Get<ProxyMineController>();
        controller.OnObjectSpawn();
        return controller;
    }

    TestWorld world{ShippedContent(AbilityFiles())};
    // Members are built in order of declaration, so the world exists before the instance is asked
    // for.
    GlobalGameVariables& global = GlobalGameVariables::Instance();
};

TEST_F(Mines, TheSpawnerBringsMinesFromTheSecondWaveUpToItsCountPerWave) {
    Object& spawner = world.Instantiate(*world.GetContent().FindTemplate("mines/proxy_mine_manager"));
    auto& manager = *spawner.Get<ProxyMineManager>();
    IntVariable& wave = world.GetAsset<IntVariable>("WaveNumber");
    wave.value = 1;
    world.RunFrames();
    manager.StartHarzards();
    world.RunSeconds(20);
    EXPECT_EQ(manager.currentMineCount, 0);

    for (const int number : {2, 3}) {
        wave.value = number;
        // The cast drops the fraction of the curve's value: 2.9 would allow two mines.
        const int allowed =
            static_cast<int>(manager.maxSpawnAmountPerWave.Evaluate(static_cast<float>(number)));
        world.RunFrames();
        // The count starts afresh with the wave: in wave 3 it is back at one, whatever wave 2 had
        // reached.
        EXPECT_EQ(manager.currentMineCount, 1) << "the first comes at once";
        world.RunSeconds(40);
        EXPECT_EQ(manager.currentMineCount, allowed) << "wave " << number;
    }
}

TEST_F(Mines, AMineHuntsThePlayerBeepingAndBursts) {
    // A resting ship keeps the offsets used below valid while time runs.
    Ship().Get<RigidBody>()->velocity = kZero;
    const float full = Ship().Get<Energy>()->currentEnergy;
    // It appears out of reach, then drifts in.
    ProxyMineController& mine = SpawnMine(Ship().Position() + Vec3(15, 2, 0));
    world.RunSeconds(1);
    mine.Owner().SetPosition(Ship().Position() + Vec3(6, 2, 0));
    // Stops the drift gathered so far, so the mine closes in from here by its own hunt.
    mine.rb->velocity = kZero;
    ASSERT_TRUE(world.RunUntil([&] { return mine.currentTarget == &Ship(); }, 1));
    EXPECT_TRUE(global.PlayerFollowedByMine->value);
    ASSERT_TRUE(mine.proxyMineBeepAudio);
    EXPECT_TRUE(mine.proxyMineBeepAudio->IsPlaying());

    ASSERT_TRUE(world.RunUntil([&] { return !mine.Owner().IsActive(); }, 6)) << "it reached the ship";
    EXPECT_LT(Ship().Get<Energy>()->currentEnergy, full);
    EXPECT_FALSE(global.PlayerFollowedByMine->value);
    // The burst must silence the beep as well, since the mine goes back to its pool and will be
    // used again.
    EXPECT_FALSE(mine.proxyMineBeepAudio->IsPlaying());
    const auto& blasts = world.GetAsset<GameObjectPool>("MineExplosionPool").spawnedObjs;
    EXPECT_TRUE(std::ranges::any_of(blasts, [](const Ref<Object>& blast) { return blast->IsActive(); }));
}

TEST_F(Mines, AMineLeftByItsTargetTakesTheNearestListedOne) {
    // Far from the ship, so that only the listed objects count.
    const Vec3 at = Ship().Position() + Vec3(16, 10, 0);
    ProxyMineController& mine = SpawnMine(at);
    mine.activateOnSpawn = false;
    Object& near = AddTarget(world, at + Vec3(2, 0, 0));
    Object& middle = AddTarget(world, at + Vec3(0, 4, 0));
    Object& far = AddTarget(world, at + Vec3(-6, 0, 0));
    // Listed out of order, at distances 6, 2 and 4, so that neither the first nor the last entry
    // happens to be the nearest.
    for (Object* target : {&far, &near, &middle}) mine.AddToTargetList(target);
    world.RunFrames();
    ASSERT_EQ(mine.currentTarget, &near);

    near.SetActive(false);  // back to its pool
    // A target that is switched off stays on the list, so the change is noticed in the next frame.
    // An explicit removal picks the new target at once, without a frame.
    world.RunFrames();
    EXPECT_EQ(mine.currentTarget, &middle);

    mine.RemoveFromTargetList(&middle);  // out of the sphere
    EXPECT_EQ(mine.currentTarget, &far);
    world.RunFrames();
    EXPECT_EQ(mine.currentTarget, &far);
    mine.RemoveFromTargetList(&far);
    EXPECT_FALSE(mine.currentTarget);
}

}  // namespace
}  // namespace Tarnwick
