/*
 * Launches pooled shots into a simulated stage, runs it for a set time and judges each kind of
 * bullet by what is left: the energy of the targets, the number of active copies in a pool and the
 * lines in the log. Nothing is drawn. The first test fires through the ship's own controls, while
 * the others go through Launch, which prepares a pooled copy by hand. Some tests then change a
 * launched shot's settings before they run the next frame.
 */
#include "engine/physics/rigid_body.h"
#include "game/combat/bullets/bullet_big_shot.h"
#include "game/combat/bullets/bullet_bomb.h"
#include "game/combat/bullets/bullet_firework.h"
#include "game/combat/bullets/bullet_homing_missile.h"
#include "game/combat/combat_world.h"
#include "game/combat/energy/energy.h"
#include "game/combat/player/player_controller.h"
#include "game/framework/object_details.h"
#include "game/framework/pools.h"

namespace Tarnwick {
namespace {

// Empty entries in the pool's list count as inactive.
int ActiveIn(TestWorld& world, std::string_view pool) {
    int active = 0;
    for (const Object* copy : world.GetAsset<GameObjectPool>(pool).spawnedObjs)
        active += copy && copy->IsActive();
    return active;
}

/// Takes a shot from its pool and launches it as a player's weapon would.
template <class Bullet = BaseBullet>
Bullet& Launch(TestWorld& world, std::string_view pool, Vec3 position, float heading, float force,
               float lifetime) {
    // Both pointers are used as they come, so the pool must have a free copy that carries the
    // Bullet type asked for.
    Object* copy =
        world.GetAsset<GameObjectPool>(pool).GetNextInactivePooledObject(position, RotationZ(heading));
    auto& bullet = *copy->Get<Bullet>();
    bullet.shotByTag = &world.GetAsset<ObjectType>("Player_Tag");
    bullet.initialForce = force;
    bullet.TriggerBullet();
    // Set after the trigger and before the life starts, so this value is in place when
    // StartBulletLife runs, whatever the trigger did.
    bullet.lifetime = lifetime;
    bullet.StartBulletLife();
    return bullet;
}

float EnergyOf(TestWorld& world, std::string_view name) {
    return world.Get<Energy>(name).currentEnergy;
}

TEST(BulletStandard, PassesItsOwnShipAndSensorsAndHitsTheEnemyOnce) {
    CombatWorld world(R"(
- {template: ship/player_ship, name: Ship}
- name: Sensor
  tag: Detection
  position: [0, 4]
  components:
    SphereCollider: {isTrigger: true, radius: 1}
    ObjectDetails: {objectType: Enemy_Tag}
    Energy: {startingEnergy: {Value: 10}}
    TakeDamage: {}
- {template: test/target, name: Enemy, position: [0, 9]}
)");
    world.RunFrames();
    world.Get<PlayerController>("Ship").EnableShoot(true);
    world.Hold(Key::J);
    world.RunFrames(2);
    world.Hold(Key::J, false);
    // Two frames with the key down give a single shot, so the energy below shows the price of
    // exactly one.
    EXPECT_EQ(ActiveIn(world, "SingleShotPool"), 1);
    EXPECT_FLOAT_EQ(world.Global().PlayerEnergy->Value, 97);
    world.RunSeconds(0.5f);
    EXPECT_EQ(ActiveIn(world, "SingleShotPool"), 0);
    EXPECT_FLOAT_EQ(EnergyOf(world, "Enemy"), 9);
    EXPECT_FLOAT_EQ(EnergyOf(world, "Sensor"), 10);
}

TEST(BulletSpray, LeavesAtRandomAnglesWithinItsRange) {
    CombatWorld world("");
    world.RunFrames();
    float least = 360, most = -360;
    for (int shot = 0; shot < 30; ++shot) {
        auto& bullet = Launch(world, "SprayPool", kZero, 0, 100, 1);
        // The angle is read before any frame runs, so the spread must already be applied when
        // Launch returns. All 30 shots also stay out together, so the pool needs that many free
        // copies.
        float angle = ToEuler(bullet.Owner().Rotation()).z;
        // Brings angles just below a full turn next to zero: 350 becomes -10, which can then be
        // compared with the range.
        if (angle > 180) angle -= 360;
        least = std::min(least, angle);
        most = std::max(most, angle);
    }
    EXPECT_GE(least, -13.001f);
    EXPECT_LE(most, 13.001f);
    // Shots that all left at one angle would pass the two limits above, so the spread itself is
    // checked too.
    EXPECT_GT(most - least, 10);
}

TEST(BulletBigShot, PassesThroughTargetsUpToItsLastHitAndEndsQuietlyWithoutOne) {
    CombatWorld world(R"(
- {template: test/target, name: First, position: [0, 0]}
- {template: test/target, name: Second, position: [0, 5]}
- {template: test/target, name: Third, position: [0, 10]}
)");
    world.RunFrames();
    auto& shot = Launch<BulletBigShot>(world, "BigShotPool", {0, -5, 0}, 0, 2000, 3);
    // The limit is set before the first frame, so it holds from the first hit. With 2, First and
    // Second drop from 10 to 7 and Third keeps its 10.
    shot.maxHit = 2;
    // It swells out of the muzzle.
    world.RunFrames(3);
    EXPECT_LT(shot.Owner().LocalScale().x, 0.9f);
    world.RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(EnergyOf(world, "First"), 7);
    EXPECT_FLOAT_EQ(EnergyOf(world, "Second"), 7);
    EXPECT_FLOAT_EQ(EnergyOf(world, "Third"), 10);
    EXPECT_FALSE(shot.Owner().IsActive());
    EXPECT_GT(world.Get<RigidBody>("First").velocity.y, 0);

    // Heading 90 sends this one towards negative x, away from the targets at x = 0, so it has to
    // end by its lifetime.
    auto& miss = Launch<BulletBigShot>(world, "BigShotPool", {-10, -10, 0}, 90, 2000, 0.2f);
    world.RunSeconds(0.5f);
    EXPECT_FALSE(miss.Owner().IsActive());
    // The log covers the whole test: two hits by the first shot and none by the miss.
    EXPECT_EQ(world.log.Count("Object hit by"), 2);
}

TEST(BulletBomb, LeavesAnExplosionAtTheEndOfItsLifeButNoneWhenLostOffScreen) {
    CombatWorld world("");
    world.RunFrames();
    auto& bomb = Launch<BulletBomb>(world, "BombPool", {3, 2, 0}, 0, 0, 0.3f);
    world.RunSeconds(0.5f);
    EXPECT_FALSE(bomb.Owner().IsActive());
    ASSERT_EQ(ActiveIn(world, "ExplosionBombPool"), 1);
    world.RunSeconds(2);
    EXPECT_EQ(ActiveIn(world, "ExplosionBombPool"), 0);

    // Out of sight for more than a second, it is simply put away.
    auto& lost = Launch<BulletBomb>(world, "BombPool", {28, 0, 0}, -90, 250, 5);
    // The lifetime of 5 outlasts the two seconds run here, so age cannot be what ends this bomb.
    // At 1.4 seconds it is still active, and by 2 it is gone without an explosion.
    world.RunSeconds(1.4f);
    EXPECT_GT(lost.Owner().Position().x, 33);
    EXPECT_TRUE(lost.Owner().IsActive());
    world.RunSeconds(0.6f);
    EXPECT_FALSE(lost.Owner().IsActive());
    EXPECT_EQ(ActiveIn(world, "ExplosionBombPool"), 0);
}

TEST(BulletFirework, BurstsIntoAnEvenRingAndSkipsSparksThatThePoolCannotGive) {
    CombatWorld world("");
    world.RunFrames();
    auto& firework = Launch<BulletFirework>(world, "FireworkPool", {0, 0, 0}, 0, 0, 0.1f);
    firework.bulletCount = 3;
    world.RunSeconds(0.2f);
    std::vector<float> angles;
    for (const Object* spark : world.GetAsset<GameObjectPool>("FireworkSparkPool").spawnedObjs) {
        // A spark at 359.9 rounds to 360, and the remainder turns that into 0, the same heading.
        if (spark->IsActive()) angles.push_back(RoundToInt(ToEuler(spark->Rotation()).z) % 360);
    }
    std::ranges::sort(angles);
    // Three sparks share the circle, 360 / 3 = 120 degrees apart. Sorting first keeps the order of
    // the pool out of the comparison.
    EXPECT_EQ(angles, (std::vector<float>{0, 120, 240}));
    // Gives the first three sparks time to go back. Any still out would take places from the next
    // burst and change both counts below.
    world.RunSeconds(1);

    auto& big = Launch<BulletFirework>(world, "FireworkPool", {0, 0, 0}, 0, 0, 0.1f);
    big.bulletCount = 200;
    world.RunSeconds(0.2f);
    EXPECT_EQ(ActiveIn(world, "FireworkSparkPool"), 160);
    // Of 200 sparks asked for, 160 come out, and each of the other 40 requests leaves one line in
    // the log.
    EXPECT_EQ(world.log.Count("All objects are currently active."), 40);
}

TEST(BulletHomingMissile, LocksOnToWhatItsSensorMeetsTurnsAfterItAndLetsGoOfTheDead) {
    CombatWorld world(R"(
- {template: test/target, name: Enemy, position: [2.5, 9]}
- {template: test/target, name: Other, position: [-6, 8]}
)");
    world.RunFrames();
    auto& missile = Launch<BulletHomingMissile>(world, "HomingMissilePool", kZero, 0, 300, 4);
    ASSERT_TRUE(world.RunUntil([&] { return missile.target.Get() != nullptr; }, 0.5f));
    EXPECT_EQ(missile.target->name, "Enemy");
    world.RunSeconds(2);
    // The missile starts along x = 0 and the enemy stands at 2.5 with a radius of 0.9, so a
    // straight flight would pass it by. The lost energy shows that it turned.
    EXPECT_FLOAT_EQ(EnergyOf(world, "Enemy"), 7);

    auto& second = Launch<BulletHomingMissile>(world, "HomingMissilePool", {-6, 0, 0}, 0, 300, 4);
    ASSERT_TRUE(world.RunUntil([&] { return second.target.Get() != nullptr; }, 0.5f));
    // Switching the target off stands in for its death, and the missile has three frames to drop
    // it.
    world.At("Other").SetActive(false);
    world.RunFrames(3);
    EXPECT_EQ(second.target.Get(), nullptr);
}

}  // namespace
}  // namespace Tarnwick
