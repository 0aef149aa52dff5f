/*
 * Plays the pilots' abilities in a small scene built from shipped content, and checks what each
 * does to the ship, to its surroundings and to shared state such as time and tuning values. A test
 * opens the scene for a pilot, presses the ability and steps the world until the effect, and often
 * its end, can be seen. Many expected values are read from the ability assets, so tuning those
 * does not by itself break a test. The focus tests share a fixture that has already slowed time
 * before their bodies run.
 */
#include <deque>

#include "engine/audio/audio_system.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/abilities/ability_blink.h"
#include "game/combat/abilities/ability_charge.h"
#include "game/combat/abilities/ability_controller.h"
#include "game/combat/abilities/ability_focus.h"
#include "game/combat/abilities/ability_octomines.h"
#include "game/combat/abilities/ability_scene.h"
#include "game/combat/abilities/ability_shield.h"
#include "game/combat/bullets/base_bullet.h"
#include "game/combat/damage/take_damage.h"
#include "game/combat/movement/thrust.h"
#include "game/combat/movement/turn_ship.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/framework/events/game_event.h"
#include "game/framework/events/game_event_listener.h"
#include "game/framework/object_details.h"
#include "game/framework/pools.h"

namespace Tarnwick {
namespace {

// The ship and its parts are looked up on each call, so the helpers stay right after a scene is
// opened or reloaded, but they need a scene holding a Player Ship. Members are built in the order
// written, so the world exists before the global variables are asked for.
struct Abilities : testing::Test {
    TestWorld world{ShippedContent(AbilityFiles())};
    GlobalGameVariables& global = GlobalGameVariables::Instance();

    Object& Ship() { return world.At("Player Ship"); }
    RigidBody& Body() { return *Ship().Get<RigidBody>(); }
    AbilityController& Controller() { return *Ship().Get<AbilityController>(); }
    bool Invulnerable() { return global.PlayerInvulnerable->value; }
    float ShipEnergy() { return Ship().Get<Energy>()->currentEnergy; }

    /// Counts the raisings of an event from now on.
    int& Count(std::string_view event) {
        int& count = counts.emplace_back(0);
        auto& listener = world.CreateObject(fmt::format("{} Counter", event)).Add<GameEventListener>();
        GameEventListeners& entry = listener.gameEventListeners.emplace_back();
        entry.gameEventSO = &world.GetAsset<GameEvent>(event);
        // The response keeps a reference to the counter, so the counter must stay where it is for
        // as long as events can be raised.
        entry.responses.Add(&listener, [&count] { ++count; });
        // Registering comes last, once the entry names its event and its response; the component
        // was added with an empty list.
        listener.Register();
        return count;
    }
    // A deque, because adding at its end leaves references to earlier counters valid; a growing
    // vector would move them while listeners still point there.
    std::deque<int> counts;
};

TEST_F(Abilities, BlinkJumpsAheadUnseenAndUntouchableAndKeepsTheVelocity) {
    OpenAbilityScene(world, Pilot::Sasha);
    const auto& blink = world.GetAsset<AbilityBlink>("Blink");
    // The sideways and downward velocity differs from the way the ship faces, so the jump cannot
    // be mistaken for ordinary drift. Drag is off so that the velocity can be compared afterwards.
    Body().velocity = {4, -2, 0};
    Body().drag = 0;
    PressAbility(world);
    const Vec3 start = Ship().Position();

    EXPECT_TRUE(blink.isActive);
    EXPECT_TRUE(Invulnerable());
    EXPECT_TRUE(Body().isKinematic);
    EXPECT_FALSE(Ship().Get<PlayerController>()->canShoot);
    for (const MeshRenderer* mesh : blink.blinkManager->meshes) EXPECT_FALSE(mesh->IsEnabled());

    // The body stops being kinematic on arrival, which marks the end of the jump; the limit keeps
    // a stuck blink from running on.
    world.RunUntil([&] { return !Body().isKinematic; }, 1);
    // Straight up the facing, whatever the ship was doing.
    EXPECT_NEAR(Ship().Position().x, start.x, 0.01f);
    EXPECT_NEAR(Ship().Position().y - start.y, blink.blinkDistance, 0.01f);
    // As it was when the blink began, a physics step after it was set.
    EXPECT_NEAR(Body().velocity.x, 4, 0.05f);
    EXPECT_NEAR(Body().velocity.y, -2, 0.025f);
    EXPECT_FALSE(Invulnerable());
    EXPECT_TRUE(Ship().Get<PlayerController>()->canShoot);
    for (const MeshRenderer* mesh : blink.blinkManager->meshes) EXPECT_TRUE(mesh->IsEnabled());
    // The ability itself ends somewhat after the arrival, so a few more frames pass before the
    // cooldown is expected.
    world.RunFrames(30);
    EXPECT_FALSE(blink.isActive);
    EXPECT_EQ(Controller().state, AbilityController::AbilityState::cooldown);
}

TEST_F(Abilities, ChargeFlingsTheShipAndHitsAndKnocksBackWhatItMeets) {
    OpenAbilityScene(world, Pilot::Gertie);
    const auto& charge = world.GetAsset<AbilityCharge>("Charge");
    // Either side of the ship's path, so that its own body misses them.
    Object& tough = AddTarget(world, {-1.8f, 4, 0}, 10);
    // Its energy equals the charge's damage, so one hit finishes it, while the other target
    // survives with what is left of its 10.
    Object& weak = AddTarget(world, {1.8f, 7, 0}, charge.chargeDamage);
    int& hits = Count("EnemyHitWithChargeAbility");
    int& kills = Count("EnemyKilledWithChargeAbility");
    PressAbility(world);
    EXPECT_TRUE(Invulnerable());
    EXPECT_GT(Body().velocity.y, charge.chargeSpeed * 0.9f);

    world.RunSeconds(0.3f);
    EXPECT_EQ(tough.Get<Energy>()->currentEnergy, 10 - charge.chargeDamage);
    const Vec3 thrown = tough.Get<RigidBody>()->velocity;
    EXPECT_GT(glm::length(thrown), 5);
    // This target stands to the left of the path, so being pushed away gives it a negative x.
    EXPECT_LT(thrown.x, -3) << "away from the ship";
    EXPECT_FALSE(weak.IsActive()) << "its energy was used up";
    // A kill counts as a hit too: two targets were met, and one of them died.
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(kills, 1);

    world.RunSeconds(0.5f);
    EXPECT_FALSE(Invulnerable());
    EXPECT_FALSE(charge.chargeManager->isActive);
    EXPECT_FALSE(charge.chargeManager->chargeHitVisualGO->IsActiveSelf());
}

// Starts each test with focus fully eased in and the ship drifting to the right at 6.
struct Focused : Abilities {
    void SetUp() override {
        OpenAbilityScene(world, Pilot::Roscoe);
        // Without drift drag the 6 units a second last, so distances can be worked out from the
        // speed alone.
        Ship().Get<Thrust>()->thrustSettings->driftDragVariable->Value = 0;
        Body().velocity = {6, 0, 0};
        PressAbility(world);
        // The extra tenth of a second carries the test past the end of the easing.
        world.RunSeconds(focus.changeSpeedDuration + 0.1f);
    }

    ThrustSettings& Settings() { return *Ship().Get<Thrust>()->thrustSettings; }
    WeaponData& Gun() { return *focus.weaponData; }
    FramingTransposer& Framing() {
        return world.Get<FramingTransposer>("Virtual Camera - Game Cam Thursting");
    }
    int ViewPriority() { return world.Get<VirtualCamera>("Virtual Camera - Game Cam Thursting").priority; }

    /// Time, the ship's handling, the gun and the camera are the designer's again.
    void ExpectRestored() {
        EXPECT_FALSE(focus.isActive);
        EXPECT_FALSE(global.gameTimeIsSlowed);
        EXPECT_FLOAT_EQ(world.clock.scale, 1);
        // Focus scales the physics step together with the time scale, so the two have to be
        // restored together.
        EXPECT_FLOAT_EQ(world.clock.step, global.defaultFixedDeltaTime);
        EXPECT_FLOAT_EQ(global.gameplayTimeScale, 1);
        EXPECT_FLOAT_EQ(Settings().maxSpeed, Settings().maxSpeedOriginal);
        EXPECT_FLOAT_EQ(Settings().thrustMax, Settings().thrustMaxOriginal);
        EXPECT_FLOAT_EQ(Settings().thrustIncrement, Settings().thrustIncrementOriginal);
        EXPECT_FLOAT_EQ(Gun().rateOfFire, Gun().rateOfFireOriginal);
    }

    AbilityFocus& focus = world.GetAsset<AbilityFocus>("Focus");
};

TEST_F(Focused, TheWorldSlowsWhileTheShipKeepsItsRealPaceAndAllComesBack) {
    const float slow = focus.slowdownFactor;
    EXPECT_TRUE(focus.isActive);
    EXPECT_FLOAT_EQ(world.clock.scale, slow);
    EXPECT_FLOAT_EQ(world.clock.step, global.defaultFixedDeltaTime * slow);
    // The turn speed falls with the cube of the factor: a factor of 0.5 would give 0.125.
    EXPECT_FLOAT_EQ(Ship().Get<TurnShip>()->slowMotionTurnSpeed, slow * slow * slow);
    EXPECT_FLOAT_EQ(Gun().rateOfFire, Gun().rateOfFireOriginal * slow);
    // Speed is per game second, so it is divided by the factor. With a factor of 0.5 the ship
    // would need 12 a game second to cover 6 in a real one.
    EXPECT_FLOAT_EQ(Settings().maxSpeed, Settings().maxSpeedOriginal / slow);
    EXPECT_FLOAT_EQ(Framing().cameraDistance, focus.cameraZoomDistance);
    EXPECT_FLOAT_EQ(Framing().xDamping, focus.damping);
    EXPECT_EQ(ViewPriority(), 10) << "focus eases the game camera's framing and leaves the cameras' order";

    // Six units a real second still, though game time crawls; a drifting target crawls with it.
    Object& target = AddTarget(world, {0, 10, 0});
    target.Get<RigidBody>()->velocity = {6, 0, 0};
    const float shipFrom = Ship().Position().x, targetFrom = target.Position().x;
    // This counts real seconds, which is why the target, untouched by focus, covers just 6 × slow
    // in it.
    world.RunSeconds(1);
    // The last frame of the easing sets the speed for a time scale a little above the end.
    EXPECT_NEAR(Ship().Position().x - shipFrom, 6, 0.75f);
    EXPECT_NEAR(target.Position().x - targetFrom, 6 * slow, 0.2f);

    int afterimages = 0;
    for (const Object* root : world.Roots()) afterimages += root->name.ends_with("Afterimage") ? 1 : 0;
    EXPECT_GE(afterimages, 3);

    // The cooldown state begins as focus ends, but the values ease back after that, so the easing
    // has to be waited out as well.
    world.RunUntil([&] { return Controller().state == AbilityController::AbilityState::cooldown; }, 5);
    world.RunSeconds(focus.changeSpeedDuration + 0.1f);
    ExpectRestored();
    EXPECT_FLOAT_EQ(Ship().Get<TurnShip>()->slowMotionTurnSpeed, 1);
    EXPECT_FLOAT_EQ(Framing().cameraDistance, 40);
    EXPECT_EQ(ViewPriority(), 10) << "the scene's own";
}

TEST_F(Focused, LeavingTheSceneMidFocusStartsTheNextRoundFromTheDesignersValues) {
    ASSERT_FLOAT_EQ(world.clock.scale, focus.slowdownFactor);
    // Loads a scene in the middle of focus, so the ease back gets no chance to run and the reset
    // has to come from elsewhere.
    world.LoadScene("abilities");
    world.RunFrames();
    ExpectRestored();

    // The next round's ship takes the real values for its own.
    world.Get<PlayerController>("Player Ship").EnableAllControls(true);
    EXPECT_FLOAT_EQ(focus.originalMaxSpeed, Settings().maxSpeedOriginal);
    EXPECT_FLOAT_EQ(focus.rateOfFireOriginal, Gun().rateOfFireOriginal);
    PressAbility(world);
    world.RunSeconds(focus.changeSpeedDuration + 0.1f);
    // Had the slowed values been taken as the originals, this second focus would divide by the
    // factor twice and the ship would be too fast.
    EXPECT_FLOAT_EQ(Settings().maxSpeed, Settings().maxSpeedOriginal / focus.slowdownFactor);
}

TEST_F(Focused, FromTheDeathOnTheGameOverAloneSetsTheTimeScale) {
    // Dying half way into the ease back.
    Controller().activeTime = 0;
    world.RunFrames(2);
    world.RunSeconds(focus.changeSpeedDuration / 2);
    // Both bounds matter: the scale must have left the slow value without reaching 1, or the death
    // would not fall within the ease back.
    ASSERT_GT(world.clock.scale, focus.slowdownFactor);
    ASSERT_LT(world.clock.scale, 1);

    global.PlayerIsDead->value = true;
    world.clock.scale = 0.5f;  // what the game-over sequence chose
    world.RunSeconds(1);
    EXPECT_FLOAT_EQ(world.clock.scale, 0.5f);
    // The step is the full default although the scale is 0.5, so from the death on focus no longer
    // ties the two together.
    EXPECT_FLOAT_EQ(world.clock.step, global.defaultFixedDeltaTime);
    // The time scale is left alone, but the handling, the gun and the camera still return to their
    // own values.
    EXPECT_FLOAT_EQ(Settings().maxSpeed, Settings().maxSpeedOriginal);
    EXPECT_FLOAT_EQ(Gun().rateOfFire, Gun().rateOfFireOriginal);
    EXPECT_FLOAT_EQ(Framing().cameraDistance, 40);
    EXPECT_EQ(ViewPriority(), 10) << "the scene's own";
}

TEST_F(Abilities, ShieldAbsorbsPushesAndBreaksAfterWhichTheShipCanBeHurt) {
    OpenAbilityScene(world, Pilot::Xander);
    auto& shield = world.GetAsset<AbilityShield>("Shield");
    int& breaks = Count("ShieldBroken");
    const float full = ShipEnergy();
    PressAbility(world);
    Object& bubble = *shield.shield;
    ASSERT_TRUE(bubble.IsActive());
    EXPECT_TRUE(Invulnerable());

    Ship().Get<TakeDamage>()->Damage(5);
    // Compared exactly: the shield turns the whole blow away and does not merely soften it.
    EXPECT_EQ(ShipEnergy(), full);

    // What touches the bubble leaves at the ship's own speed.
    Body().velocity = {0, 7, 0};
    Body().drag = 0;
    Object& rock = AddTarget(world, Ship().Position() + Vec3(2.5f, 0.2f, 0));
    world.RunFrames(2);
    // The rock sits almost straight to the right while the ship moves upward. A large x therefore
    // means that the ship's speed of 7 was turned outward and not simply passed on.
    EXPECT_GT(rock.Get<RigidBody>()->velocity.x, 5);
    // Stops the ship so that the shot, aimed at where it is now, meets the bubble.
    Body().velocity = kZero;

    // An enemy's shot uses up its share of the bubble's energy.
    const float bubbleEnergy = shield.energy->currentEnergy;
    Object& shot = *world.GetAsset<GameObjectPool>("SingleShotPool")
                        .GetNextInactivePooledObject(Ship().Position() - Vec3(5, 0, 0), kNoRotation);
    shot.Get<BaseBullet>()->shotByTag = &world.GetAsset<ObjectType>("Enemy_Tag");
    shot.Get<RigidBody>()->velocity = {30, 0, 0};
    // From 5 units away at a speed of 30 the shot needs about 0.17 seconds, well within the limit.
    ASSERT_TRUE(world.RunUntil([&] { return shield.energy->currentEnergy < bubbleEnergy; }, 1));

    // This amount was noted before the shot landed, so it is more than the bubble has left and is
    // sure to break it.
    bubble.Get<TakeDamage>()->Damage(bubbleEnergy);
    world.RunFrames(2);
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(bubble.IsActive());
    EXPECT_FALSE(Invulnerable());
    EXPECT_FALSE(shield.isActive);
    EXPECT_EQ(Controller().state, AbilityController::AbilityState::cooldown);
    EXPECT_TRUE(world.Find("Shards")) << "the burst";

    Ship().Get<TakeDamage>()->Damage(5);
    // The same 5 points that did nothing before now count in full, so it was the shield that held
    // them off.
    EXPECT_EQ(ShipEnergy(), full - 5);
}

TEST_F(Abilities, OctominesHuntAndKillEnemiesAndSpareThePlayer) {
    OpenAbilityScene(world, Pilot::Olly);
    const auto& octomines = world.GetAsset<AbilityOctomines>("Octomines");
    Object& enemy = AddTarget(world, {7, 3, 0}, 2);
    const float full = ShipEnergy();
    int& kills = Count("OctomineHitEnemy");
    PressAbility(world);
    world.RunSeconds(0.5f);

    int out = 0;
    // The pool's list also holds mines that are not in use, so the active ones are counted and not
    // the list's length.
    for (const Object* mine : octomines.octominePool->spawnedObjs) out += mine->IsActive() ? 1 : 0;
    EXPECT_EQ(out, octomines.octominesCount);
    ASSERT_TRUE(world.RunUntil([&] { return !enemy.IsActive(); }, 4)) << "hunted down";
    // One enemy gives one raising, however many mines were out.
    EXPECT_EQ(kills, 1);
    // The mines left over have no target now, and these two seconds give them time to turn on the
    // player if they could.
    world.RunSeconds(2);
    EXPECT_EQ(ShipEnergy(), full);
    EXPECT_FALSE(global.PlayerIsDead->value);

    // The rest give up after half the cooldown.
    world.RunSeconds(octomines.cooldownTime * 0.5f);
    for (const Object* mine : octomines.octominePool->spawnedObjs) EXPECT_FALSE(mine->IsActive());
}

TEST_F(Abilities, OctominesHuntAWaveEnemy) {
    OpenAbilityScene(world, Pilot::Olly);
    Object& enemy =
        *world.GetAsset<GameObjectPool>("SmallFryPool").GetNextInactivePooledObject({-8, -4, 0}, kNoRotation);
    // The spawn callback is called by hand here, so that the pooled enemy is set up before its
    // first frame.
    enemy.Get<IOnObjectSpawn>()->OnObjectSpawn();
    world.RunFrames();
    PressAbility(world);
    EXPECT_TRUE(world.RunUntil([&] { return !enemy.IsActive(); }, 5));
}

}  // namespace
}  // namespace Tarnwick
