/*
 * Plays short fights in a drawn arena and checks both the state of the game and the colours of the
 * picture. Arena builds the stage, picks the weapon and only then wakes the ship. One test runs
 * once for each weapon and looks for thrust, shots, a flash and damage, while the other takes a
 * single ship through flight, depletion, recharge and death.
 */
#include <cstring>

#include "engine/render/camera.h"
#include "game/combat/combat_world.h"
#include "game/combat/damage/take_damage.h"
#include "game/combat/energy/energy.h"
#include "game/combat/player/player_controller.h"
#include "game/framework/pools.h"
#include "game/presentation/effects/flash.h"

namespace Tarnwick {
namespace {

// The ship starts inactive so that Arena can choose its weapon before it wakes.
const char* const kArena = R"(
- {template: ship/player_ship, name: Ship, active: false}
- {template: test/target, name: Left, position: [-3.5, 6.5]}
- {template: test/target, name: Ahead, position: [0, 7.5]}
- {template: test/target, name: Right, position: [3.5, 6.5]}
)";

/// The ship in the middle of a small arena, drawn from close by.
struct Arena : DrawnWorld {
    explicit Arena(int weapon) : DrawnWorld(ShippedContent(CombatFiles(kArena))) {
        PrepareStage(*this);
        // Half the distance of the shared scene's camera, which stands at -30, and slightly up
        // towards the targets.
        At("Main Camera").SetPosition({0, 3, -15});
        GetAsset<IntVariable>("SelectedWeaponNum").value = weapon;
        At("Ship").SetActive(true);
        RunFrames();
        Get<PlayerController>("Ship").EnableAllControls(true);
    }

    void Hold(Key key, bool down = true) { Use<Input>().Feed(key, down); }
    // Inside this struct the plain name Energy means this method, so the component needs its
    // namespace.
    float Energy(std::string_view target) { return Get<Tarnwick::Energy>(target).currentEnergy; }
    // The three targets start with 10 each. If Left falls to 7, this gives 30 - 7 - 10 - 10 = 3.
    float Damage() { return 30 - Energy("Left") - Energy("Ahead") - Energy("Right"); }

    // Looks up a point of the world in a picture, using the camera as it stands now, so call it
    // before the camera moves. This overload would hide the lookup by name, hence the using line
    // below.
    Color At(const Bitmap& picture, Vec3 point, int radius = 3) {
        return ColorAt(picture, Get<Camera>("Main Camera").WorldToViewport(point), radius);
    }
    using DrawnWorld::At;
};

int ActiveIn(TestWorld& world, std::string_view pool) {
    int active = 0;
    for (const Object* copy : world.GetAsset<GameObjectPool>(pool).spawnedObjs)
        active += copy && copy->IsActive();
    return active;
}

// The weapon number to select, and the pool in which its shots are counted.
struct Gun {
    int weapon;
    const char* pool;
};

class CombatWeapon : public testing::TestWithParam<Gun> {};

TEST_P(CombatWeapon, FiresShotsWithTrailsThatHitAndFlashTheEnemy) {
    Arena arena(GetParam().weapon);
    // A burst of thrust lights the plume behind the ship.
    arena.Hold(Key::Space);
    arena.RunSeconds(0.3f);
    const Bitmap plume = arena.Draw();
    arena.Hold(Key::Space, false);
    // Read before another frame runs, so the position still matches the picture just drawn. The
    // plume is compared with a spot near the picture's corner.
    const Vec3 tail = arena.At("Ship").Position() - Vec3(0, 1.2f, 0);
    EXPECT_GT(Brightness(arena.At(plume, tail)), Brightness(ColorAt(plume, {0.05f, 0.05f})) + 0.15f);

    arena.Hold(Key::J);
    arena.RunSeconds(0.1f);
    arena.Draw();
    EXPECT_GT(ActiveIn(arena, GetParam().pool), 0);
    bool flashed = false;
    // The fire key stays down, so shots keep coming until one hits. A flash seen on any target is
    // remembered, even if it ends before the check below.
    arena.RunUntil(
        [&] {
            for (const char* target : {"Left", "Ahead", "Right"})
                flashed |= arena.Get<Flash>(target).isFlashing;
            return flashed;
        },
        3);
    arena.Draw();
    EXPECT_TRUE(flashed);
    EXPECT_GT(arena.Damage(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachWeapon, CombatWeapon,
                         testing::Values(Gun{0, "SingleShotPool"}, Gun{1, "DoubleShotPool"},
                                         Gun{2, "HomingMissilePool"}, Gun{3, "FireworkPool"},
                                         Gun{4, "SprayPool"}),
                         [](const testing::TestParamInfo<Gun>& info) {
                             // Cuts the four letters of "Pool" from the test's name, so
                             // "SprayPool" becomes "Spray".
                             return std::string(info.param.pool).substr(0, std::strlen(info.param.pool) - 4);
                         });

TEST(CombatScene, AShipFliesRunsOutRechargesAndDiesOfAHitWhileDepleted) {
    Arena arena(0);
    GlobalGameVariables& global = GlobalGameVariables::Instance();
    arena.Hold(Key::Space);
    arena.Hold(Key::A);
    arena.RunSeconds(1);
    arena.Hold(Key::A, false);
    arena.Hold(Key::Space, false);
    EXPECT_GT(glm::length(arena.At("Ship").Position()), 2);

    arena.Hold(Key::J);
    // Firing alone has to drain the ship. The steps after this depend on it, so a timeout stops
    // the test.
    ASSERT_TRUE(arena.RunUntil([&] { return global.PlayerEnergyDepleted->value; }, 20));
    arena.Hold(Key::J, false);
    ASSERT_TRUE(arena.RunUntil([&] { return global.PlayerEnergy->Value >= 100; }, 6));
    EXPECT_FALSE(global.PlayerEnergyDepleted->value);

    // The recharge cleared the depleted state, so the ship is drained again before the hit that
    // must kill it.
    arena.Hold(Key::J);
    ASSERT_TRUE(arena.RunUntil([&] { return global.PlayerEnergyDepleted->value; }, 20));
    arena.Hold(Key::J, false);
    // Kept from before the hit, as the place to look for the burst once the ship is inactive.
    const Vec3 wreck = arena.At("Ship").Position();
    arena.Get<TakeDamage>("Ship").Damage(1);
    EXPECT_TRUE(global.PlayerIsDead->value);
    arena.RunSeconds(0.15f);
    const Bitmap burst = arena.Draw();
    EXPECT_EQ(ActiveIn(arena, "ExplosionPlayerPool"), 1);
    EXPECT_FALSE(arena.At("Ship").IsActive());
    EXPECT_GT(Brightness(arena.At(burst, wreck, 6)), 0.3f);
    // The burst must also reach 2.5 units to the side, where a weaker glow is enough.
    EXPECT_GT(Brightness(arena.At(burst, wreck + Vec3(2.5f, 0, 0), 4)), 0.12f);
}

}  // namespace
}  // namespace Tarnwick
