/*
 * Small scenes written as YAML show how death, hits and explosions act on the objects in them. A
 * test fetches components or shared assets from its world, calls them directly, then reads energy,
 * velocity, pools or counters. Energy that runs out sets off the death actions, which lower the
 * difficulty total and take a blast from a pool. Explosions work through physics contacts, so
 * those tests run several frames before they check.
 */
#include "engine/audio/audio_system.h"
#include "engine/content/type.h"
#include "engine/physics/rigid_body.h"
#include "game/combat/combat_world.h"
#include "game/combat/damage/death.h"
#include "game/combat/damage/explosion.h"
#include "game/combat/damage/take_damage.h"
#include "game/combat/energy/energy.h"
#include "game/combat/movement/velocity_handler.h"
#include "game/framework/pools.h"
#include "game/framework/records/enemies.h"
#include "game/presentation/effects/flash.h"

namespace Tarnwick {
namespace {

/// An enemy's worth in the live difficulty total.
struct Worth : Component, DifficultySource {
    // A fixed worth of 3 makes a counted death show as one step down: 10, 7, 4.
    int GetDifficulty() const override { return 3; }
};

// Built once, on first use, and kept for the whole run. Worth has to be added here, or the scene
// text could not name it as a component.
const TypeRegistry& Types() {
    static const TypeRegistry types = [] {
        TypeRegistry made = MakeAllTypes();
        made.Add<Worth>();
        return made;
    }();
    return types;
}

// Empty slots in the pool count as inactive; a true result adds one.
int ActiveIn(TestWorld& world, std::string_view pool) {
    int active = 0;
    for (const Object* copy : world.GetAsset<GameObjectPool>(pool).spawnedObjs)
        active += copy && copy->IsActive();
    return active;
}

TEST(Death, RunsOncePerLife) {
    CombatWorld world(R"(
- name: Enemy
  template: test/target
  components:
    Worth: {}
    Death: {deathActions: [ReduceDifficulty, ExplodeEnemy]}
)",
                      "", Types());
    world.RunFrames();
    Difficulty& total = world.GetAsset<Difficulty>("Difficulty");
    // Set after the first frame, so whatever the enemy added to the total on starting does not
    // matter.
    total.totalActiveEnemyDifficulty = 10;
    auto& energy = world.Get<Energy>("Enemy");

    // A killing hit, then another on the dying object in the same frame.
    energy.UpdateEnergy(-10);
    energy.UpdateEnergy(-1);
    world.Get<Death>("Enemy").DestroyObj();
    EXPECT_EQ(total.totalActiveEnemyDifficulty, 7);
    EXPECT_EQ(ActiveIn(world, "ExplosionSmallPool"), 1);

    // Both components must begin a new life: Death so that it may run again, Energy so that it has
    // 10 to lose again. The second kill then takes 7 down to 4.
    world.Get<Death>("Enemy").Spawn();
    energy.Spawn();
    energy.UpdateEnergy(-10);
    EXPECT_EQ(total.totalActiveEnemyDifficulty, 4);
}

TEST(TakeDamage, KeepsRecentHitsOnlyOnThePlayerAndStuttersOnTheFourthInQuickSuccession) {
    CombatWorld world("- {template: ship/player_ship, name: Ship}\n- {template: test/target, name: Enemy}\n");
    world.RunFrames();
    auto& enemy = world.Get<TakeDamage>("Enemy");
    for (int hit = 0; hit < 5; ++hit) enemy.Damage(0.1f);
    EXPECT_TRUE(enemy.hitList.empty());
    EXPECT_TRUE(world.Get<Flash>("Enemy").isFlashing);

    auto& ship = world.Get<TakeDamage>("Ship");
    AudioSystem& audio = Use<AudioSystem>();
    // Waits for the given clock time, clears both sound parameters and lands a hit of no strength,
    // so the result tells about this hit alone.
    const auto heavyAt = [&](float time) {
        world.RunUntil([&] { return world.clock.Now() >= time; });
        audio.SetParameter("damage_small", 0);
        audio.SetParameter("damage_large", 0);
        ship.Damage(0);
        return audio.Parameter("damage_large") > 0;
    };
    const double start = world.clock.Now();
    EXPECT_FALSE(heavyAt(start));
    EXPECT_FALSE(heavyAt(start + 1));
    EXPECT_FALSE(heavyAt(start + 2.5));
    // Four hits now lie within 2.9 seconds, which makes this one heavy. By second 8 the earlier
    // ones have aged out, so the fifth is light again.
    EXPECT_TRUE(heavyAt(start + 2.9));
    EXPECT_FALSE(heavyAt(start + 8));
    EXPECT_LE(ship.hitList.size(), 2u);
}

TEST(Explosion, DamagesAndPushesEachTouchedThingOnceAndSparesWhatItIgnores) {
    CombatWorld world(R"(
- name: Enemy
  template: test/target
  position: [1, 0]
  children:
    - {name: Wing, position: [0.5, 0], components: {SphereCollider: {radius: 0.4}}}
    - {name: Tail, position: [-0.5, 0], components: {SphereCollider: {radius: 0.4}}}
- name: Shot
  tag: Bullet
  position: [0, 1]
  components:
    RigidBody: {}
    SphereCollider: {isTrigger: true}
    ObjectDetails: {objectType: Bullet_Tag}
    Energy: {startingEnergy: {Value: 1}}
    TakeDamage: {}
- {name: Ally, template: test/target, position: [-12, 0], components: {ObjectDetails: {objectType: Player_Tag}}}
- {name: Blast, position: [0, 0]}
- {name: Far Blast, position: [-12.5, 0]}
)");
    world.RunFrames();
    world.GetAsset<GameAction_Explosion>("ExplodeEnemy").PerformAction(world.At("Blast"));
    world.GetAsset<GameAction_Explosion>("ExplodePlayer").PerformAction(world.At("Far Blast"));
    world.RunFrames(6);
    // The enemy has colliders on two children as well, yet it loses 2 of its 10 a single time.
    EXPECT_FLOAT_EQ(world.Get<Energy>("Enemy").currentEnergy, 8);
    EXPECT_GT(world.Get<RigidBody>("Enemy").velocity.x, 0);
    EXPECT_GT(world.Get<VelocityHandler>("Enemy").currentMaxVelocity, 10);
    EXPECT_FLOAT_EQ(world.Get<Energy>("Shot").currentEnergy, 1);
    EXPECT_FLOAT_EQ(world.Get<Energy>("Ally").currentEnergy, 10);
}

TEST(Explosion, AnAsteroidsBlastThatDestroysAnEnemyIsCounted) {
    for (const char* action : {"ExplodeAsteroid", "ExplodeEnemy"}) {
        SCOPED_TRACE(action);
        CombatWorld world("- {name: Enemy, template: test/target, position: [1, 0]}\n- {name: Blast}\n");
        const auto kills = CountRaises(world, "AsteroidDestroyedEnemy");
        world.RunFrames();
        // Less than the blast takes, so both actions kill and the event alone tells them apart.
        world.Get<Energy>("Enemy").currentEnergy = 1;
        world.GetAsset<GameAction_Explosion>(action).PerformAction(world.At("Blast"));
        world.RunFrames(6);
        EXPECT_FALSE(world.At("Enemy").IsActive());
        EXPECT_EQ(*kills, std::string_view(action) == "ExplodeAsteroid" ? 1 : 0);
    }
}

}  // namespace
}  // namespace Tarnwick
