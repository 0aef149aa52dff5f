#include <cmath>
#include <deque>

#include "engine/camera/virtual_camera.h"
#include "game/combat/abilities/ability_blink.h"
#include "game/combat/abilities/ability_charge.h"
#include "game/combat/abilities/ability_controller.h"
#include "game/combat/abilities/ability_focus.h"
#include "game/combat/abilities/ability_octomines.h"
#include "game/combat/abilities/ability_shield.h"
#include "game/combat/bullets/base_bullet.h"
#include "game/combat/energy/energy.h"
#include "game/combat/mines/proxy_mine_controller.h"
#include "game/combat/movement/thrust.h"
#include "game/combat/player/player_controller.h"
#include "game/enemies/behaviour/enemy_controller.h"
#include "game/framework/events/game_event.h"
#include "game/framework/events/game_event_listener.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/object_details.h"
#include "game/framework/pools.h"
#include "game/framework/records/loadout.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/variables.h"
#include "game/presentation/audio/audio_object.h"
#include "play/autopilot.h"

namespace Tarnwick {
namespace {

/// The pilots, in the order of the shipped list.
enum class Pilot { Xander, Roscoe, Sasha, Olly, Gertie };

/// Chooses the loadout through the shipped record and the save, whose choice the loadout page shows first,
/// before the round takes the ship from its pool.
void ChooseLoadout(PlayWorld& game, int pilot, int weapon = 0, int ship = 0) {
    GameData& save = GameDataHandler::Instance().gameData;
    save.lastSelectedCharacterInt = pilot;
    save.lastSelectedWeaponInt = weapon;
    save.lastSelectedShipInt = ship;
    const auto& loadout = game.GetAsset<PlayerLoadoutData>("PlayerLoadout");
    loadout.selectedCharacterNum->value = pilot;
    loadout.selectedWeaponNum->value = weapon;
    loadout.selectedShipNum->value = ship;
}

/// A round of the game scene flown by one pilot: the ship sits still, facing up, with the controls on.
struct PilotRound {
    explicit PilotRound(Pilot pilot, bool drawn = false)
        : game({.seed = 5, .drawn = drawn, .size = {960, 540}, .launch = false}) {
        ChooseLoadout(game, static_cast<int>(pilot));
        game.Pad();  // plugged in before the round
        if (!game.Launch()) throw std::runtime_error("The round did not begin.");
        game.Play(1.2f);  // the controls are handed over a moment after play begins
    }

    Object& Ship() {
        if (!global.PlayerTransform) throw std::runtime_error("The ship is not in play.");
        return *global.PlayerTransform->Parent();
    }
    RigidBody& Body() { return *Ship().Get<RigidBody>(); }
    float ShipEnergy() { return Ship().Get<Energy>()->currentEnergy; }
    bool Invulnerable() { return global.PlayerInvulnerable->value; }
    AbilityController& Controller() { return *Ship().Get<AbilityController>(); }

    /// Takes the play field's asteroids away. The stage lays them out anywhere, the ship's start included,
    /// and a rock in the way stops the ship, takes an octomine or a hazard mine, and its burst hurts the
    /// ship.
    void ClearAsteroids() {
        for (Object* rock : game.GetAsset<GameObjectPool>("Pool_Asteroid").spawnedObjs)
            rock->SetActive(false);
    }

    /// Holds the waves off, so that nothing comes the ship's way.
    void HoldTheWaves() { game.At("WaveManager").SetActive(false); }

    /// The ability button on the gamepad, tapped.
    void PressAbility() {
        game.Pad().East(true);
        game.Frame();
        game.Pad().East(false);
        game.Frame();
    }

    /// A small fry of the waves, brought in at `offset` from the ship; one not `armed` never fires.
    Object& Enemy(Vec3 offset, float energy = 0, bool armed = true) {
        Object& enemy = *game.GetAsset<GameObjectPool>("SmallFryPool")
                             .GetNextInactivePooledObject(Ship().Position() + offset, kNoRotation);
        enemy.Get<IOnObjectSpawn>()->OnObjectSpawn();
        game.Frame();
        if (energy > 0) enemy.Get<Energy>()->currentEnergy = energy;
        if (!armed) enemy.Get<EnemyController>()->hasWeapon = false;
        return enemy;
    }

    /// An enemy's shot at the ship, from `offset`.
    void ShootAtShip(Vec3 offset) {
        Object& shot = *game.GetAsset<GameObjectPool>("SingleShotPool")
                            .GetNextInactivePooledObject(Ship().Position() + offset, kNoRotation);
        shot.Get<BaseBullet>()->shotByTag = &game.GetAsset<ObjectType>("Enemy_Tag");
        shot.Get<RigidBody>()->velocity = -Normalised(offset) * 30.0f;
    }

    /// Counts the raisings of an event from now on.
    int& Count(std::string_view event) {
        int& count = counts.emplace_back(0);
        auto& listener = game.CreateObject(fmt::format("{} Counter", event)).Add<GameEventListener>();
        GameEventListeners& entry = listener.gameEventListeners.emplace_back();
        entry.gameEventSO = &game.GetAsset<GameEvent>(event);
        entry.responses.Add(&listener, [&count] { ++count; });
        listener.Register();
        return count;
    }

    PlayWorld game;
    GlobalGameVariables& global = GlobalGameVariables::Instance();
    std::deque<int> counts;
};

TEST(Pilots, SashasBlinkJumpsTheShipAheadAndKeepsItsVelocity) {
    PilotRound round(Pilot::Sasha);
    const auto& blink = round.game.GetAsset<AbilityBlink>("Blink");
    round.game.Pad().RightTrigger(1);
    round.game.Play(0.8f);
    round.game.Pad().RightTrigger(0);
    round.game.Play(0.1f);
    const Vec3 before = round.Ship().Position();
    const Vec3 velocity = round.Body().velocity;
    ASSERT_GT(velocity.y, 2) << "under way";

    round.PressAbility();
    EXPECT_TRUE(round.Invulnerable()) << "out of reach while it jumps";
    round.game.Play(0.4f);
    EXPECT_EQ(round.Controller().state, AbilityController::AbilityState::cooldown);
    const float drift = velocity.y * (0.4f + 2.0f / 60);
    EXPECT_GT(round.Ship().Position().y - before.y - drift, blink.blinkDistance * 0.6f);
    EXPECT_NEAR(round.Ship().Position().x, before.x, 0.5f);
    const Vec3 after = round.Body().velocity;
    EXPECT_GT(glm::dot(Normalised(after), Normalised(velocity)), 0.98f) << "the same way";
    EXPECT_NEAR(glm::length(after), glm::length(velocity), glm::length(velocity) * 0.25f);
    EXPECT_FALSE(round.Invulnerable());
    EXPECT_TRUE(round.game.log.problems.empty()) << round.game.log.problems.front();
}

TEST(Pilots, GertiesChargeDamagesAndKnocksBackWhatItMeets) {
    PilotRound round(Pilot::Gertie);
    const auto& charge = round.game.GetAsset<AbilityCharge>("Charge");
    // Either side of the ship's path, so that its own body misses them.
    Object& tough = round.Enemy({-1.8f, 4, 0}, 50);
    Object& weak = round.Enemy({1.8f, 6, 0}, charge.chargeDamage);
    int& hits = round.Count("EnemyHitWithChargeAbility");
    round.PressAbility();
    EXPECT_TRUE(round.Invulnerable());
    EXPECT_GT(round.Body().velocity.y, charge.chargeSpeed * 0.8f);

    round.game.Play(0.3f);
    EXPECT_EQ(tough.Get<Energy>()->currentEnergy, 50 - charge.chargeDamage);
    const Vec3 thrown = tough.Get<RigidBody>()->velocity;
    EXPECT_GT(glm::length(thrown), 5);
    EXPECT_LT(thrown.x, -2) << "away from the ship";
    EXPECT_FALSE(weak.IsActive()) << "its energy was used up";
    EXPECT_EQ(hits, 2);
    round.game.Play(0.6f);
    EXPECT_FALSE(round.Invulnerable());
    EXPECT_TRUE(round.game.log.problems.empty()) << round.game.log.problems.front();
}

TEST(Pilots, RoscoesFocusSlowsTheWorldButNotTheShipAndRestoresEverything) {
    PilotRound round(Pilot::Roscoe);
    round.ClearAsteroids();  // a rock on the way would make the pace at full speed a crawl, as would an enemy
    round.HoldTheWaves();
    const auto& focus = round.game.GetAsset<AbilityFocus>("Focus");
    const auto& gameCamera = round.game.Get<VirtualCamera>("Cameras/Virtual Camera - Game Cam Thursting");
    const auto& thrustCamera = round.game.Get<VirtualCamera>("Cameras/Thrust Camera");
    const auto& framing = round.game.Get<FramingTransposer>("Cameras/Virtual Camera - Game Cam Thursting");
    const CameraBrain& brain = round.game.Get<CameraBrain>("Cameras/Main Camera");
    const Object& view = round.game.At("Cameras/Main Camera");
    const float distance = framing.cameraDistance;
    const int priority = gameCamera.priority;
    const auto pace = [&] {  // real seconds
        const Vec3 from = round.Ship().Position();
        round.game.Play(0.5f);
        return glm::length(round.Ship().Position() - from) / 0.5f;
    };
    // The share of its speed that the ship keeps over half a real second of coasting. Game time and speed
    // in game units scale alike, so the share is the same in real terms.
    const auto coast = [&] {
        round.game.Pad().RightTrigger(0);
        round.game.Frame();
        const float from = glm::length(round.Body().velocity);
        round.game.Play(0.5f);
        return glm::length(round.Body().velocity) / from;
    };
    round.game.Pad().RightTrigger(1);
    round.game.Play(3);  // at full speed
    const float full = pace();
    EXPECT_EQ(brain.ActiveVirtualCamera(), &thrustCamera);
    const float kept = coast();
    ASSERT_LT(kept, 0.9f) << "the drift drag slows the ship";
    round.game.Pad().RightTrigger(1);
    round.game.Play(2);

    round.PressAbility();
    round.game.Play(0.5f);  // eased in
    EXPECT_NEAR(round.game.clock.scale, focus.slowdownFactor, 1e-4);
    EXPECT_TRUE(round.global.gameTimeIsSlowed);
    EXPECT_NEAR(pace(), full, full * 0.2f) << "the ship keeps its real-time pace";
    // Thrusting still, the thrust camera keeps the view; focus eases the game camera's framing, which takes
    // over as the ship coasts.
    round.game.Play(1);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &thrustCamera);
    EXPECT_NEAR(framing.cameraDistance, focus.cameraZoomDistance, 1e-3);
    const ThrustSettings& thrust = *round.Ship().Get<Thrust>()->thrustSettings;
    EXPECT_FLOAT_EQ(round.Body().drag, thrust.thrustDragVariable->Value)
        << "the thrust's own drag, each step";
    // The drift drag holds the coasting ship in game time, which crawls: in real time it keeps more of its
    // speed than at full pace.
    EXPECT_GT(coast(), kept + 0.05f);
    EXPECT_FLOAT_EQ(round.Body().drag, thrust.driftDragVariable->Value);
    round.game.Play(1.5f);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &gameCamera);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_NEAR(round.Ship().Position().z - view.Position().z, focus.cameraZoomDistance, 0.5f)
        << "the view draws back while coasting";

    ASSERT_TRUE(round.game.PlayUntil([&] { return !focus.isActive && round.game.clock.scale == 1; }, 20))
        << focus.isActive << " " << round.game.clock.scale;
    EXPECT_FALSE(round.global.gameTimeIsSlowed);
    EXPECT_FLOAT_EQ(framing.cameraDistance, distance);
    EXPECT_FLOAT_EQ(round.global.gameplayTimeScale, 1);
    const ThrustSettings& settings = *round.Ship().Get<Thrust>()->thrustSettings;
    EXPECT_FLOAT_EQ(settings.maxSpeed, settings.maxSpeedOriginal);
    EXPECT_FLOAT_EQ(settings.thrustMax, settings.thrustMaxOriginal);
    round.game.Play(0.1f);
    EXPECT_FLOAT_EQ(round.Body().drag, settings.driftDragVariable->Value);
    EXPECT_EQ(gameCamera.priority, priority);

    // The thrust camera takes the view again.
    round.game.Pad().RightTrigger(1);
    round.game.Play(0.3f);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &thrustCamera);
    EXPECT_FLOAT_EQ(round.Body().drag, settings.thrustDragVariable->Value);
    EXPECT_TRUE(round.game.log.problems.empty()) << round.game.log.problems.front();
}

TEST(Pilots, XandersShieldAbsorbsPushesAndBreaksAfterWhichTheShipCanBeHurt) {
    PilotRound round(Pilot::Xander);
    auto& shield = round.game.GetAsset<AbilityShield>("Shield");
    int& breaks = round.Count("ShieldBroken");
    const float full = round.ShipEnergy();
    round.PressAbility();
    ASSERT_TRUE(shield.shield && shield.shield->IsActive());
    EXPECT_TRUE(round.Invulnerable());

    // What the bubble runs into is pushed away at the ship's speed.
    round.game.Pad().RightTrigger(1);
    round.game.Play(0.6f);
    round.game.Pad().RightTrigger(0);
    Object* rock = nullptr;
    for (Object* asteroid : round.game.GetAsset<GameObjectPool>("Pool_Asteroid").spawnedObjs) {
        if (asteroid->IsActive()) rock = asteroid;
    }
    ASSERT_TRUE(rock);
    rock->SetPosition(round.Ship().Position() + Vec3(0.3f, 3.2f, 0));
    rock->Get<RigidBody>()->velocity = kZero;
    round.game.Play(0.3f);
    EXPECT_GT(rock->Get<RigidBody>()->velocity.y, 2);

    // Shots use up the bubble until it breaks; the ship is untouched.
    for (int shot = 0; shot < 20 && breaks == 0; ++shot) {
        round.ShootAtShip({-6, 0.3f * static_cast<float>(shot % 3), 0});
        round.game.Play(0.25f);
    }
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(round.ShipEnergy(), full);
    round.game.Play(0.1f);
    EXPECT_FALSE(shield.shield->IsActive());
    EXPECT_FALSE(shield.isActive);
    EXPECT_FALSE(round.Invulnerable());
    EXPECT_EQ(round.Controller().state, AbilityController::AbilityState::cooldown);

    round.ShootAtShip({-6, 0, 0});
    round.game.Play(0.4f);
    EXPECT_LT(round.ShipEnergy(), full) << "mortal again";
    EXPECT_TRUE(round.game.log.problems.empty()) << round.game.log.problems.front();
}

TEST(Pilots, OllysOctominesHuntAndKillEnemiesAndSpareThePlayer) {
    PilotRound round(Pilot::Olly);
    round.ClearAsteroids();  // only the enemies are to take the mines
    const auto& octomines = round.game.GetAsset<AbilityOctomines>("Octomines");
    // Unarmed, so that what hurts the ship can only be the ability's own.
    Object& first = round.Enemy({9, 5, 0}, 0, false);
    Object& second = round.Enemy({-9, 6, 0}, 0, false);
    int& kills = round.Count("OctomineHitEnemy");
    const float full = round.ShipEnergy();
    round.PressAbility();
    round.game.Play(0.5f);
    int out = 0;
    for (const Object* mine : octomines.octominePool->spawnedObjs) out += mine->IsActive() ? 1 : 0;
    EXPECT_EQ(out, octomines.octominesCount);

    EXPECT_TRUE(round.game.PlayUntil([&] { return !first.IsActive() && !second.IsActive(); }, 5));
    EXPECT_GE(kills, 2);
    EXPECT_EQ(round.ShipEnergy(), full) << "none of them touched the ship";
    // The rest give up after half the cooldown (while the first wave comes in).
    round.game.Play(octomines.cooldownTime * 0.5f);
    for (const Object* mine : octomines.octominePool->spawnedObjs) EXPECT_FALSE(mine->IsActive());
    EXPECT_FALSE(round.global.PlayerIsDead->value);
    EXPECT_TRUE(round.game.log.problems.empty()) << round.game.log.problems.front();
}

}  // namespace
}  // namespace Tarnwick

namespace Tarnwick {
namespace {

TEST(HazardMines, ComeFromTheSecondWaveHuntTheShipBeepAndBurst) {
    PilotRound round(Pilot::Xander);
    Autopilot autopilot(round.game);
    round.game.pilot = [&](PlayWorld&) { autopilot.Fly(); };
    const auto& wave = round.game.GetAsset<IntVariable>("WaveNumber");
    auto& mines = round.game.GetAsset<GameObjectPool>("ProxyMinePool");
    const auto liveMine = [&]() -> ProxyMineController* {
        for (Object* mine : mines.spawnedObjs) {
            if (mine->IsActive()) return mine->Get<ProxyMineController>();
        }
        return nullptr;
    };
    int minesInFirstWave = 0;
    ASSERT_TRUE(round.game.PlayUntil(
        [&] {
            minesInFirstWave += wave.value < 2 && liveMine();
            return wave.value >= 2;
        },
        240))
        << "wave " << wave.value;
    EXPECT_EQ(minesInFirstWave, 0);

    ASSERT_TRUE(round.game.PlayUntil([&] { return liveMine() != nullptr; }, 20)) << "a mine in wave 2";
    ProxyMineController& mine = *liveMine();
    round.ClearAsteroids();  // so that the mine meets the ship and not a rock on the way
    int& follows = round.Count("MineFollowsPlayer");
    // Fly at it, and wait there.
    bool beeped = false;
    float closest = 100;
    round.game.pilot = [&](PlayWorld& game) {
        if (mine.Owner().IsActive())
            closest = std::min(closest, glm::length(mine.Owner().Position() - round.Ship().Position()));
        const Vec3 offset = mine.Owner().Position() - round.Ship().Position();
        const bool far = glm::length(offset) > 6;
        game.Pad().Stick(far ? Vec2{Normalised(offset)} : Vec2{0});
        game.Pad().RightTrigger(far ? 0.6f : 0);
        game.Pad().West(false);
        beeped |= mine.proxyMineBeepAudio && mine.proxyMineBeepAudio->IsPlaying();
    };
    EXPECT_TRUE(round.game.PlayUntil([&] { return !mine.Owner().IsActive(); }, 30));
    EXPECT_GT(follows, 0) << "it took up the hunt";
    EXPECT_TRUE(beeped);
    int bursts = 0;
    for (Object* burst : round.game.GetAsset<GameObjectPool>("MineExplosionPool").spawnedObjs)
        bursts += burst->IsActive();
    EXPECT_GT(bursts, 0);
    EXPECT_LT(closest, 2.5f) << "it ran into the ship";
    EXPECT_TRUE(round.game.log.problems.empty()) << round.game.log.problems.front();
}

}  // namespace
}  // namespace Tarnwick

namespace Tarnwick {
namespace {

bool Finite(Vec3 value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

/// Every weapon and every ship, for one pilot: a short fight against a few small fry, the ability used in
/// it, with nothing going wrong.
class Loadouts : public testing::TestWithParam<Pilot> {};

TEST_P(Loadouts, EachWeaponAndShipFightsWithTheAbility) {
    for (int weapon = 0; weapon < 5; ++weapon) {
        for (int ship = 0; ship < 5; ++ship) {
            SCOPED_TRACE(fmt::format("weapon {}, ship {}", weapon, ship));
            PlayWorld game({.seed = 3 + weapon * 5 + ship, .launch = false});
            ChooseLoadout(game, static_cast<int>(GetParam()), weapon, ship);
            game.Pad();
            ASSERT_TRUE(game.Launch());
            game.Play(1.1f);
            const GlobalGameVariables& global = GlobalGameVariables::Instance();
            ASSERT_TRUE(global.PlayerTransform);
            Object& body = *global.PlayerTransform->Parent();
            for (const Vec3 offset : {Vec3{6, 4, 0}, Vec3{-5, 6, 0}, Vec3{2, -7, 0}}) {
                Object* enemy = game.GetAsset<GameObjectPool>("SmallFryPool")
                                    .GetNextInactivePooledObject(body.Position() + offset, kNoRotation);
                ASSERT_TRUE(enemy);
                enemy->Get<IOnObjectSpawn>()->OnObjectSpawn();
            }
            Autopilot autopilot(game);
            int broken = 0;
            game.pilot = [&](PlayWorld&) {
                autopilot.Fly();
                const auto* rb = body.Get<RigidBody>();
                broken += !Finite(body.Position()) || !Finite(rb->velocity) ||
                          !std::isfinite(body.Get<Energy>()->currentEnergy) ||
                          !std::isfinite(game.clock.scale);
            };
            game.Play(0.8f);
            game.Pad().East(true);  // the ability, whatever the autopilot thinks
            game.Frame();
            game.Pad().East(false);
            const auto state = body.Get<AbilityController>()->state;
            EXPECT_NE(state, AbilityController::AbilityState::ready) << "the ability went off";
            game.Play(2);
            EXPECT_EQ(broken, 0) << "a value that is not a number";
            EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
        }
    }
}

std::string PilotName(const testing::TestParamInfo<Pilot>& info) {
    constexpr std::array names{"Xander", "Roscoe", "Sasha", "Olly", "Gertie"};
    return names[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Pilots, Loadouts,
                         testing::Values(Pilot::Xander, Pilot::Roscoe, Pilot::Sasha, Pilot::Olly,
                                         Pilot::Gertie),
                         PilotName);

}  // namespace
}  // namespace Tarnwick

namespace Tarnwick {
namespace {

/// How much of the middle of the picture, where the ship is, changed between two pictures.
float ChangeNearTheShip(const Bitmap& before, const Bitmap& after) {
    int changed = 0, all = 0;
    for (int y = before.size.y / 4; y < before.size.y * 3 / 4; y += 2) {
        for (int x = before.size.x / 4; x < before.size.x * 3 / 4; x += 2) {
            const Rgba a = before.At(x, y), b = after.At(x, y);
            const int difference = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            changed += difference > 60;
            ++all;
        }
    }
    return static_cast<float>(changed) / static_cast<float>(all);
}

// Set TARNWICK_TEST_PICTURES to keep the pictures.
TEST(GameLook, EachPilotsAbilityShowsInPlay) {
    struct Case {
        Pilot pilot;
        const char* name;
        float after;  ///< Seconds from the press to the picture.
    };
    for (const Case& each : {Case{Pilot::Xander, "shield", 0.4f}, Case{Pilot::Roscoe, "focus", 1.2f},
                             Case{Pilot::Sasha, "blink", 0.2f}, Case{Pilot::Olly, "octomines", 0.45f},
                             Case{Pilot::Gertie, "charge", 0.15f}}) {
        SCOPED_TRACE(each.name);
        PilotRound round(each.pilot, true);
        round.Enemy({7, 6, 0});
        round.Enemy({-6, 5, 0});
        round.Enemy({0.5f, 9, 0});
        round.game.Play(0.3f);
        const Bitmap before = round.game.Screenshot(fmt::format("ability_{}_before", each.name));
        round.PressAbility();
        EXPECT_NE(round.Controller().state, AbilityController::AbilityState::ready);
        if (each.pilot == Pilot::Roscoe) {  // a turn under way leaves a trail of afterimages
            round.game.Pad().RightTrigger(1);
            round.game.Pad().Stick({1, 0});
        }
        round.game.Play(each.after);
        const Bitmap after = round.game.Screenshot(fmt::format("ability_{}", each.name));
        EXPECT_GT(ChangeNearTheShip(before, after), 0.01f);
        EXPECT_TRUE(round.game.log.problems.empty()) << round.game.log.problems.front();
    }
}

}  // namespace
}  // namespace Tarnwick
