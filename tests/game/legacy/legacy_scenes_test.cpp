#include <SDL.h>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/input/input_devices.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "game/combat/energy/energy.h"
#include "game/enemies/behaviour/target_list.h"
#include "game/framework/developer_mode.h"
#include "game/framework/pools.h"
#include "game/framework/stage/stage_data.h"
#include "game/framework/variables.h"
#include "game/legacy/first_generation/enemy_prototype.h"
#include "game/legacy/first_generation/game_manager_old.h"
#include "game/legacy/first_generation/player_old.h"
#include "game/legacy/first_generation/teaser_manager.h"
#include "game/legacy/prototypes/superseded.h"
#include "game/legacy/second_generation/interactive_object.h"
#include "game/legacy/second_generation/player_controller_new.h"
#include "support/drawn_world.h"

namespace Tarnwick {
namespace {

/// A scene of the older generations, played through the devices' own events.
struct LegacyScene : DrawnWorld {
    explicit LegacyScene(const std::string& scene) : DrawnWorld(ShippedContent()) {
        if (!OpenScene(scene)) throw std::runtime_error("The scene did not open.");
        RunFrames();
    }

    void Key(SDL_Scancode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = key;
        SDL_PushEvent(&event);
    }

    void MouseMove(int dx, int dy) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.xrel = dx;
        event.motion.yrel = dy;
        SDL_PushEvent(&event);
    }

    /// Frames with the devices read before each, as the program does.
    void Play(float seconds, const std::function<void()>& eachFrame = {}) {
        for (int frame = RoundToInt(seconds / kFrame); frame > 0; --frame) {
            if (eachFrame) eachFrame();
            devices.Poll();
            RunFrames();
        }
    }

    int ActiveCopies(std::string_view pool) {
        int active = 0;
        for (const Object* copy : ObjectPooler::SharedInstance->GetAllPooledObjects(PoolIndex(pool)))
            active += copy && copy->IsActive();
        return active;
    }

    int PoolIndex(std::string_view pool) {
        const auto& items = ObjectPooler::SharedInstance->itemsToPool;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].objectName == pool) return static_cast<int>(i);
        }
        return 0;
    }

    InputDevices devices{Use<Input>()};
};

TEST(LegacyScenes, FirstGenerationShipFliesAndFiresWhileEnemiesChaseAndShoot) {
    LegacyScene scene("first_generation");
    const Vec3 start = scene.At("Player").Position();
    const Vec3 enemyStart = scene.At("Enemy Group/Enemy A").Position();
    scene.Key(SDL_SCANCODE_W, true);
    scene.Key(SDL_SCANCODE_SPACE, true);
    scene.Key(SDL_SCANCODE_J, true);
    int enemyShots = 0;
    scene.Play(1.5f, [&] {
        for (const Object* copy : ObjectPooler::SharedInstance->GetAllPooledObjects(0)) {
            const Bullet* bullet = copy && copy->IsActive() ? copy->Get<Bullet>() : nullptr;
            enemyShots += bullet && bullet->shotBy == 1;
        }
    });
    scene.Draw();
    EXPECT_GT(glm::distance(scene.At("Player").Position(), start), 2);
    EXPECT_GT(scene.At("Player").Position().y, start.y + 1);
    EXPECT_GT(scene.ActiveCopies("bullet"), 0);
    EXPECT_GT(glm::distance(scene.At("Enemy Group/Enemy A").Position(), enemyStart), 1);
    EXPECT_GT(enemyShots, 0);
    // They keep firing once they have been readied.
    double lastShot = 0;
    for (const char* enemy : {"Enemy A", "Enemy B", "Enemy C"})
        lastShot =
            std::max(lastShot, scene.Get<EnemyPrototype>(fmt::format("Enemy Group/{}", enemy)).nextShot);
    EXPECT_GT(lastShot, 0.8);
    for (SDL_Scancode key : {SDL_SCANCODE_W, SDL_SCANCODE_SPACE, SDL_SCANCODE_J}) scene.Key(key, false);

    // With `--dev` the number keys pick the teaser lightings: 6 is theme 5.
    const int before = scene.Get<TeaserManager>("GameManager").activeTheme;
    ASSERT_NE(before, 5);
    scene.Key(SDL_SCANCODE_6, true);
    scene.Play(0.1f);
    EXPECT_EQ(scene.Get<TeaserManager>("GameManager").activeTheme, before) << "without --dev";
    scene.Key(SDL_SCANCODE_6, false);
    scene.Play(0.1f);
    Use<DeveloperMode>().on = true;
    scene.Key(SDL_SCANCODE_6, true);
    scene.Play(0.1f);
    scene.Draw();
    EXPECT_EQ(scene.Get<TeaserManager>("GameManager").activeTheme, 5);
    const Color ship = scene.GetAsset<Material>("OldPlayerShip").GetColor("_BaseColor");
    EXPECT_NEAR(ship.r, 0xe0 / 255.0f, 0.01);
    EXPECT_NEAR(ship.g, 1, 0.01);
    EXPECT_NEAR(ship.b, 0xd0 / 255.0f, 0.01);
    scene.Key(SDL_SCANCODE_6, false);
}

TEST(LegacyScenes, SecondGenerationShipSteersAndFiresAndTheEnemiesHuntIt) {
    LegacyScene scene("second_generation");
    auto& shots = scene.GetAsset<GameObjectPool>("SingleShotPool");
    const auto activeShots = [&] {
        int active = 0;
        for (const Object* copy : shots.spawnedObjs) active += copy && copy->IsActive();
        return active;
    };
    const Vec3 start = scene.At("Player").Position();
    const Vec3 enemyStart = scene.At("Wave/Enemy A").Position();
    scene.Key(SDL_SCANCODE_D, true);
    scene.Key(SDL_SCANCODE_SPACE, true);
    scene.Play(0.8f);
    scene.Key(SDL_SCANCODE_J, true);
    int mostShots = 0;
    scene.Play(0.6f, [&] { mostShots = std::max(mostShots, activeShots()); });
    scene.Draw();
    // Steering right turns the nose towards +x, and the thrust follows it.
    EXPECT_GT(scene.At("Player").Position().x, start.x + 1);
    EXPECT_GT(mostShots, 0);
    EXPECT_GT(glm::distance(scene.At("Wave/Enemy A").Position(), enemyStart), 1);
    EXPECT_GT(glm::length(scene.Get<RigidBody>("Wave/Asteroid A").velocity), 0.1f);
    for (SDL_Scancode key : {SDL_SCANCODE_D, SDL_SCANCODE_SPACE, SDL_SCANCODE_J}) scene.Key(key, false);
}

// Holding fire drains the ship, and its death reloads the scene. The new ship is readied as it comes in, so
// the trigger still held does not kill it before it has flown.
TEST(LegacyScenes, SecondGenerationShipHeldOnTheTriggerLivesThroughTheReload) {
    LegacyScene scene("second_generation");
    scene.Key(SDL_SCANCODE_J, true);
    for (int frame = 0; frame < 360 && scene.log.Count("Now reloading") == 0; ++frame)
        scene.Play(TestWorld::kFrame);
    ASSERT_EQ(scene.log.Count("Now reloading"), 1);
    scene.Play(0.5f);
    EXPECT_EQ(scene.log.Count("PLAYER JUST DIED"), 1);
    EXPECT_EQ(scene.log.Count("Now reloading"), 1);
    const auto* ship = scene.Find("Player")->Get<PlayerControllerNew>();
    ASSERT_NE(ship, nullptr);
    EXPECT_TRUE(ship->Owner().IsActive());
    EXPECT_GT(ship->energy, 0);
    EXPECT_LT(ship->energy, ship->startEnergy) << "it fires";
    scene.Key(SDL_SCANCODE_J, false);
}

TEST(LegacyScenes, PrototypesFollowTheMouseAndTheOldWeaponsHurtWhatTheyMeet) {
    LegacyScene scene("prototypes");
    const std::array<const char*, 3> mouseShips{"Player Controller 02", "Player Controller No Physics",
                                                "Player Controller Old 01"};
    std::vector<Vec3> starts;
    for (const char* ship : mouseShips) starts.push_back(scene.At(ship).Position());
    const Quat turnStart = scene.At("Turn New").Rotation();
    const Quat spinStart = scene.At("Turn Ship Old/Ship").LocalRotation();
    const Quat testStart = scene.At("Movement Test/Ship").LocalRotation();
    const auto shotsIn = [&] {
        int shots = 0;
        for (const Object* root : scene.Roots()) shots += root->name == "Bullet" && root->IsActive();
        return shots;
    };

    // The weapon slot fires the beam once a frame for as long as the trigger is held; the ship still
    // faces along +x, at the rock.
    auto& laser = scene.Get<WeaponLaser>("Player Controller 02/Ship/Laser");
    auto& rock = scene.Get<Energy>("Beam Rock");
    const float rockBefore = rock.currentEnergy;
    scene.Play(0.4f, [&] { laser.FireWeapon(); });
    laser.FireWeapon();
    scene.Draw();
    EXPECT_TRUE(laser.laserNeedsToBeReset);
    EXPECT_LT(rock.currentEnergy, rockBefore);
    EXPECT_LT(scene.Get<Energy>("Volume Rock").currentEnergy, 1000);
    // Once the trigger is let go, the beam goes out.
    scene.Play(0.1f);
    EXPECT_FALSE(laser.laserNeedsToBeReset);

    // The mouse swings the steering up and to the right, Space thrusts, Left Ctrl fires.
    scene.Key(SDL_SCANCODE_SPACE, true);
    scene.Play(1.5f, [&] { scene.MouseMove(20, -20); });
    scene.Key(SDL_SCANCODE_LCTRL, true);
    scene.Play(0.1f);
    scene.Key(SDL_SCANCODE_LCTRL, false);
    scene.Draw();
    for (std::size_t i = 0; i < mouseShips.size(); ++i) {
        const Vec3 moved = scene.At(mouseShips[i]).Position() - starts[i];
        EXPECT_GT(moved.x, 0.5f) << mouseShips[i];
        EXPECT_GT(moved.y, 0.5f) << mouseShips[i];
    }
    EXPECT_EQ(shotsIn(), 1);
    EXPECT_GT(glm::angle(scene.At("Turn New").Rotation() * glm::inverse(turnStart)), 0.1f);
    EXPECT_GT(glm::angle(scene.At("Turn Ship Old/Ship").LocalRotation() * glm::inverse(spinStart)), 0.1f);
    EXPECT_GT(glm::angle(scene.At("Movement Test/Ship").LocalRotation() * glm::inverse(testStart)), 0.1f);
    // The big enemy, turned towards the middle, shoots as its distance check asks once the beam lines up:
    // the laser plays, and the next waits ten seconds.
    auto& biggie = scene.Get<biggieFakeLaser_temp>("Biggie");
    biggie.Shoot();
    EXPECT_EQ(scene.Get<Animator>("Biggie").CurrentState(), "Base Layer.Laser");
    const double next = biggie.nextShootTime;
    EXPECT_NEAR(next, Time().Now() + 10, 0.01);
    scene.Play(1.2f);
    biggie.Shoot();
    EXPECT_EQ(biggie.nextShootTime, next);
    EXPECT_TRUE(scene.At("Biggie/Direction/Laser").IsActive());
    scene.Draw();
    scene.Key(SDL_SCANCODE_SPACE, false);
}

TEST(LegacyScenes, TestZonePublishesItsBoundsAndTheShipWrapsAtThem) {
    LegacyScene scene("test_zone");
    const auto& stage = scene.GetAsset<SceneVariables>("Stage");
    EXPECT_FLOAT_EQ(stage.stageBoundsLeft, -40);
    EXPECT_FLOAT_EQ(stage.stageBoundsTop, 30);
    EXPECT_FLOAT_EQ(stage.stageBoundsBG[1], 120);

    // Steering left and thrusting carries the ship out at the left edge and in again at the right; Space
    // raises the test responses all the while, and J fires.
    scene.Key(SDL_SCANCODE_A, true);
    scene.Key(SDL_SCANCODE_SPACE, true);
    scene.Key(SDL_SCANCODE_J, true);
    float leftmost = 0;
    bool wrapped = false;
    scene.Play(6, [&] {
        const float x = scene.At("Player").Position().x;
        wrapped |= x > 20 && leftmost < -30;
        leftmost = std::min(leftmost, x);
    });
    scene.Draw();
    EXPECT_TRUE(wrapped);
    EXPECT_GT(scene.ActiveCopies("bullet"), 0);
    EXPECT_GT(scene.log.Count("Sumtn"), 100);
    EXPECT_EQ(scene.GetAsset<VectorVariable>("PlayerPosition").Value, scene.At("Cube").Position());

    // The markers travel with the camera, and the published bounds follow them.
    scene.At("Main Camera").SetPosition({10, 0, -52});
    scene.Play(0.1f);
    EXPECT_FLOAT_EQ(stage.stageBoundsLeft, -30);
    for (SDL_Scancode key : {SDL_SCANCODE_A, SDL_SCANCODE_SPACE, SDL_SCANCODE_J}) scene.Key(key, false);
}

}  // namespace
}  // namespace Tarnwick
