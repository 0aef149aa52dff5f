/*
 * Drives the player's ship by its keys and reads back its model, heading, energy and shots, then
 * checks the timing of an ability on a bare pilot. The ship stays inactive until the loadout
 * numbers are set, because it is put together when it becomes active. Shots are mostly not counted
 * as objects but worked out from the energy they cost. Held keys act from frame to frame, so a
 * test holds a key, runs time and then looks.
 */
#include "game/combat/abilities/ability.h"
#include "game/combat/abilities/ability_controller.h"
#include "game/combat/combat_world.h"
#include "game/combat/movement/thrust.h"
#include "game/combat/player/player_controller.h"
#include "game/combat/weapons/weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/framework/pools.h"
#include "game/framework/records/items.h"

namespace Tarnwick {
namespace {

/// The player's ship, built only once the loadout has been chosen.
struct ShipWorld : CombatWorld {
    explicit ShipWorld(int ship = 0, int weapon = 0)
        : CombatWorld("- {template: ship/player_ship, name: Ship, active: false}\n") {
        // Both numbers must be in place before the ship is activated; a later change would miss
        // the building of the ship.
        GetAsset<IntVariable>("SelectedShipNum").value = ship;
        GetAsset<IntVariable>("SelectedWeaponNum").value = weapon;
        At("Ship").SetActive(true);
        RunFrames();
        Controller().EnableAllControls(true);
    }

    PlayerController& Controller() { return Get<PlayerController>("Ship"); }
    float Heading() {
        // Reads the rotation in the world, and maps angles above 180 to negative ones: 270 becomes
        // -90.
        const float z = ToEuler(At("Ship/Direction").Rotation()).z;
        return z > 180 ? z - 360 : z;
    }
    // The default weapon takes 3 of the 100 a shot, so 82 left means 6 shots. This holds for the
    // standard ship and while nothing has recharged yet; the rounding absorbs float error.
    int Shots() { return RoundToInt((100 - Global().PlayerEnergy->Value) / 3); }
};

TEST(PlayerController, BuildsTheChosenShipAndWeaponAndFallsBackToTheFirst) {
    struct Case {
        int ship, weapon;
        const char* model;
        const char* weaponName;
        float energy;
    };
    // Numbers 9 and 7 match no ship or weapon, so the first of each list is built, with 100 energy
    // instead of the heavy ship's 160.
    for (const Case& test : {Case{1, 4, "Heavy", "Items.Weapon.Spray", 160},
                             Case{9, 7, "Standard", "Items.Weapon.SingleShot", 100}}) {
        ShipWorld world(test.ship, test.weapon);
        EXPECT_NE(world.At("Ship/Direction").Find(test.model), nullptr);
        const Object* gun = world.Get<WeaponController>("Ship").weaponList.at(0);
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->Get<Weapon>()->weaponData->weaponName, test.weaponName);
        EXPECT_FLOAT_EQ(world.Global().PlayerEnergy->Value, test.energy);
        EXPECT_FLOAT_EQ(world.Global().PlayerMaxEnergy->Value, test.energy);
        EXPECT_EQ(world.Global().PlayerTransform.Get(), &world.At("Ship/Direction"));
    }
}

TEST(PlayerController, RaisesTheThrustEventsOnceAndKeepsTheEngineOffWhileDead) {
    ShipWorld world;
    const auto starts = CountRaises(world, "PlayerStartedThrusting");
    const auto stops = CountRaises(world, "PlayerStoppedThrusting");
    world.Hold(Key::Space);
    // Thirty frames of holding the key must still give one start event.
    world.RunFrames(30);
    EXPECT_TRUE(world.Get<Thrust>("Ship").thrusting);
    EXPECT_GT(world.At("Ship").Position().y, 0);
    world.Hold(Key::Space, false);
    world.RunFrames(5);
    EXPECT_EQ(*starts, 1);
    EXPECT_EQ(*stops, 1);

    world.Global().PlayerIsDead->value = true;
    world.Hold(Key::Space);
    world.RunFrames(5);
    EXPECT_FALSE(world.Get<Thrust>("Ship").thrusting);
    // For a dead player the stop event comes in every frame in which the key is held: the one from
    // before plus five.
    EXPECT_EQ(*stops, 6);
}

TEST(PlayerController, TurnsToTheStickAtOnceEvenStraightBehind) {
    ShipWorld world;
    world.Hold(Key::S);
    world.RunSeconds(1);
    // Straight down may read as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::abs(world.Heading()), 180, 0.01);
    world.Hold(Key::S, false);
    world.Hold(Key::D);
    world.RunSeconds(1);
    EXPECT_NEAR(world.Heading(), -90, 0.01);
    // A centred stick leaves the heading.
    world.Hold(Key::D, false);
    world.RunSeconds(0.5f);
    EXPECT_NEAR(world.Heading(), -90, 0.01);
}

TEST(Weapon, FiresAtItsRateAndReloadsAnEmptyClip) {
    ShipWorld world;
    world.Hold(Key::J);
    const double start = world.clock.Now();
    // Takes seconds since the key went down and returns the shots fired up to then.
    const auto shotsAt = [&](double time) {
        world.RunUntil([&] { return world.clock.Now() >= start + time; });
        return world.Shots();
    };
    EXPECT_EQ(shotsAt(0.05), 1);
    // The clip holds six. Nothing leaves the ship between 0.9 and 1.1 while it reloads, and the
    // seventh shot has come by 1.3.
    EXPECT_EQ(shotsAt(0.9), 6);
    EXPECT_EQ(shotsAt(1.1), 6);
    EXPECT_EQ(shotsAt(1.3), 7);
}

TEST(Weapon, TakesABulletForEachMuzzleAndChargesOncePerShot) {
    ShipWorld twin(0, 1);
    twin.Hold(Key::J);
    twin.RunFrames();
    // One charge of the double shot's cost, a share of the standard ship's 100, for its two muzzles.
    EXPECT_FLOAT_EQ(twin.Global().PlayerEnergy->Value,
                    100 - 100 * twin.GetAsset<WeaponData>("DoubleShot").energyCost);
    int live = 0;
    for (const Object* shot : twin.GetAsset<GameObjectPool>("DoubleShotPool").spawnedObjs)
        live += shot->IsActive();
    EXPECT_EQ(live, 2);
}

TEST(Weapon, AnExhaustedPoolSkipsTheShotsBullet) {
    ShipWorld world;
    // Marks all copies as in use, so the pool has none to hand out.
    for (Object* shot : world.GetAsset<GameObjectPool>("SingleShotPool").spawnedObjs) shot->SetActive(true);
    world.Hold(Key::J);
    world.RunFrames();
    // The shot is still charged although no bullet appears, and the pool's message is logged once.
    EXPECT_EQ(world.Shots(), 1);
    EXPECT_EQ(world.log.Count("All objects are currently active."), 1);
}

TEST(AbilityController, RunsReadyActiveAndCooldownInRealTime) {
    CombatWorld world(R"(
- name: Pilot
  components: {AbilityController: {ability: TestAbility, abilityActivated: AbilityActivated, abilityReady: AbilityReady}}
)",
                      "Ability: {TestAbility: {activeTime: 0, cooldownTime: 0.5, cancellable: true}}");
    const auto ready = CountRaises(world, "AbilityReady");
    world.RunFrames();
    auto& controller = world.Get<AbilityController>("Pilot");
    const Ability& ability = world.GetAsset<Ability>("TestAbility");
    // Set directly, as there is no player controller here to pass a key on.
    controller.buttonPressed = true;
    world.RunFrames();
    EXPECT_TRUE(ability.isActive);
    // With an active time of 0 the ability lasts until the next frame and then goes into cooldown.
    world.RunFrames();
    EXPECT_FALSE(ability.isActive);
    EXPECT_EQ(controller.state, AbilityController::AbilityState::cooldown);

    // A press during the cooldown is dropped; slow motion does not lengthen it.
    world.clock.scale = 0.1f;
    controller.buttonPressed = true;
    world.RunSeconds(0.45f);
    EXPECT_EQ(*ready, 0);
    // 0.45 + 0.1 passes the 0.5 of the cooldown. The ability is ready but not active, which shows
    // that the early press was not kept.
    world.RunSeconds(0.1f);
    EXPECT_EQ(*ready, 1);
    EXPECT_FALSE(ability.isActive);
}

}  // namespace
}  // namespace Tarnwick
