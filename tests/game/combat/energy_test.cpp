/*
 * Follows the player's energy through firing, hits, depletion, recharge and death, and ends with
 * the low-energy state of a pooled target. The ship tests share a small world that starts the
 * ship, turns its controls on and reads the global variables in which the energy state is
 * published. Changes go in through held keys, hits or direct energy updates, and the clock is then
 * run on until the delay or the event in question has passed.
 */
#include "engine/physics/collider.h"
#include "game/combat/bullets/base_bullet.h"
#include "game/combat/combat_world.h"
#include "game/combat/damage/take_damage.h"
#include "game/combat/energy/energy_player.h"
#include "game/combat/energy/recharge.h"
#include "game/combat/player/player_controller.h"
#include "game/framework/object_details.h"
#include "game/framework/pools.h"

namespace Tarnwick {
namespace {

const char* const kShip = "- {template: ship/player_ship, name: Ship}\n";

// The first frame lets the ship's components start before the controls are turned on.
struct ShipWorld : CombatWorld {
    ShipWorld() : CombatWorld(kShip) {
        RunFrames();
        Get<PlayerController>("Ship").EnableAllControls(true);
    }

    float EnergyLeft() { return Global().PlayerEnergy->Value; }
    bool Depleted() { return Global().PlayerEnergyDepleted->value; }
    bool Critical() { return Global().PlayerEnergyCritical->value; }
    bool Dead() { return Global().PlayerIsDead->value; }
    EnergyPlayer& Energy() { return Get<EnergyPlayer>("Ship"); }
};

TEST(Energy, HoldingFireRunsItOutAndTheNextHitWhileDepletedDestroysTheShip) {
    ShipWorld world;
    const auto deaths = CountRaises(world, "PlayerDied");
    EXPECT_FLOAT_EQ(world.EnergyLeft(), 100);
    world.Hold(Key::J);
    // The limit of 20 keeps a ship that never runs dry from hanging the test.
    ASSERT_TRUE(world.RunUntil([&] { return world.Depleted(); }, 20));
    // The last shot overdrew the energy, which stops at exactly none.
    EXPECT_EQ(world.EnergyLeft(), 0);
    EXPECT_TRUE(world.Critical());
    EXPECT_FALSE(world.Dead());

    // A depleted ship cannot fire.
    world.RunFrames(10);
    EXPECT_FALSE(world.Global().PlayerIsShooting->value);

    // Hits of no strength: being depleted is what kills, not the amount. The second lands before
    // any frame has run and must not raise PlayerDied again.
    world.Get<TakeDamage>("Ship").Damage(0);
    world.Get<TakeDamage>("Ship").Damage(0);
    EXPECT_TRUE(world.Dead());
    EXPECT_EQ(*deaths, 1);
    world.RunFrames();
    EXPECT_FALSE(world.At("Ship").IsActive());
}

TEST(Energy, RechargesAfterTheDelayToFullOnceAndEndsTheDepletedState) {
    ShipWorld world;
    const auto fullCharges = CountRaises(world, "FullCharge");
    const auto criticalEnds = CountRaises(world, "EnergyCriticalEnd");
    // Asks for 20 more than the ship has; the energy stops at 0 instead of going to -20.
    world.Energy().UpdateEnergy(-120);
    ASSERT_TRUE(world.Depleted());
    world.RunSeconds(0.7f);
    EXPECT_EQ(world.EnergyLeft(), 0);

    ASSERT_TRUE(world.RunUntil([&] { return world.EnergyLeft() > 0; }, 1));
    EXPECT_FALSE(world.Depleted());
    ASSERT_TRUE(world.RunUntil([&] { return *fullCharges > 0; }, 5));
    EXPECT_FLOAT_EQ(world.EnergyLeft(), 100);
    // A further second at full energy shows that FullCharge is not raised again while nothing is
    // missing.
    world.RunSeconds(1);
    EXPECT_EQ(*fullCharges, 1);
    EXPECT_EQ(*criticalEnds, 1);
    EXPECT_FALSE(world.Critical());
}

TEST(Energy, BecomesCriticalBelowAQuarter) {
    ShipWorld world;
    // 100 - 75 leaves exactly a quarter, which is not yet critical; the next hundredth crosses the
    // line.
    world.Energy().UpdateEnergy(-75);
    EXPECT_FALSE(world.Critical());
    world.Energy().UpdateEnergy(-0.01f);
    EXPECT_TRUE(world.Critical());
}

TEST(Energy, IgnoresDamageDuringTheTutorialAndWhileInvulnerableWithoutDelayingTheRecharge) {
    for (const bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "invulnerable");
        ShipWorld world;
        // With true as the second argument, 0.5 is a share of the maximum: the energy becomes 50.
        world.Energy().UpdateEnergy(0.5f, true);
        ASSERT_TRUE(world.RunUntil([&] { return world.Global().PlayerEnergy->Value > 50; }, 1));
        GameDataHandler::Instance().gameData.tutorialComplete = !tutorial;
        world.Global().PlayerInvulnerable->value = !tutorial;
        const float before = world.EnergyLeft();
        world.Get<TakeDamage>("Ship").Damage(30);
        EXPECT_FLOAT_EQ(world.EnergyLeft(), before);
        // One frame is enough to see the charge go on. Had the refused hit restarted the delay,
        // the energy would still stand at its old value.
        world.RunFrames();
        EXPECT_GT(world.EnergyLeft(), before);
    }
}

TEST(Recharge, WaitsWhileABeamTouchesTheShipButNotForItsOwnShots) {
    ShipWorld world;
    world.Energy().UpdateEnergy(0.5f, true);
    Object& beam = world.CreateObject("Beam");
    beam.Add<SphereCollider>().isTrigger = true;
    beam.Add<ObjectDetails>().objectType = &world.GetAsset<ObjectType>("Laser_Tag");
    // Well past the usual delay, so energy still at 50 means that the beam is holding the recharge
    // back.
    world.RunSeconds(2);
    EXPECT_FLOAT_EQ(world.EnergyLeft(), 50);

    beam.SetActive(false);
    Object* shot =
        world.GetAsset<GameObjectPool>("SingleShotPool").GetNextInactivePooledObject(kZero, kNoRotation);
    shot->Get<BaseBullet>()->shotByTag = &world.GetAsset<ObjectType>("Player_Tag");
    world.RunSeconds(1.2f);
    // The shot must still be there, or the recharge would prove nothing about ignoring it.
    EXPECT_TRUE(shot->IsActive());
    EXPECT_GT(world.EnergyLeft(), 50);
}

// Peek derives from Energy because a protected member may be named only through the derived class.
// The pointer it yields still belongs to Energy, so it can be applied to any Energy object.
bool LowEnergyRunning(Energy& energy) {
    struct Peek : Energy {
        static bool Of(const Energy& of) { return of.*(&Peek::lowEnergy); }
    };
    return Peek::Of(energy);
}

TEST(Energy, APooledObjectFlashesLowAgainInItsNextLife) {
    CombatWorld world("- {template: test/target, name: Target}\n");
    world.RunFrames();
    auto& energy = world.Get<Energy>("Target");
    energy.lowEnergyThreshold = 2;
    // 10 - 8.5 leaves 1.5, under the threshold of 2. Spawn has to clear the state and refill the
    // energy for the same hit to start it again.
    energy.UpdateEnergy(-8.5f);
    EXPECT_TRUE(LowEnergyRunning(energy));

    // Put away while flashing, then taken out again.
    world.At("Target").SetActive(false);
    world.At("Target").SetActive(true);
    energy.Spawn();
    EXPECT_FALSE(LowEnergyRunning(energy));
    energy.UpdateEnergy(-8.5f);
    EXPECT_TRUE(LowEnergyRunning(energy));
}

}  // namespace
}  // namespace Tarnwick
