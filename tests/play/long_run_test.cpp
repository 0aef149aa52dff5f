// An hour of the game, or as much game time as TARNWICK_LONG_RUN says in seconds: the autopilot flies
// round after round, with every pilot, weapon and ship, and between rounds goes through the end of the
// round, the loadout, the pause page and the title in turn. Run it under the sanitizers, alone:
//
//     TARNWICK_LONG_RUN=3600 build/sanitize/tarnwick-tests --gtest_filter='LongRun.*'
//         --gtest_also_run_disabled_tests
//
// It prints what it did; the leak check speaks when the program ends.

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "engine/physics/rigid_body.h"
#include "engine/ui/event_system.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/records/loadout.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/variables.h"
#include "play/autopilot.h"

namespace Tarnwick {
namespace {

bool Shown(PlayWorld& game, std::string_view path) {
    const Object* object = game.FindPath(path);
    return object && object->IsActive();
}

/// Every item owned, so that each round can fly another loadout.
void OwnEverything() {
    GameData& save = GameDataHandler::Instance().gameData;
    for (bool* flag :
         {&save.isUnlocked_Character_Xander, &save.isUnlocked_Character_Roscoe,
          &save.isUnlocked_Character_Sasha, &save.isUnlocked_Character_Olly,
          &save.isUnlocked_Character_Gertie, &save.isUnlocked_Weapon_SingleShot,
          &save.isUnlocked_Weapon_DoubleShot, &save.isUnlocked_Weapon_HomingMissile,
          &save.isUnlocked_Weapon_Firework, &save.isUnlocked_Weapon_Spray, &save.isUnlocked_Ship_Standard,
          &save.isUnlocked_Ship_Heavy, &save.isUnlocked_Ship_Light, &save.isUnlocked_Ship_Floaty,
          &save.isUnlocked_Ship_Tuned}) {
        *flag = true;
    }
}

/// The loadout of round `round`: the pilots, weapons and ships each in turn, out of step with each other.
void ChooseLoadout(PlayWorld& game, int round) {
    GameData& save = GameDataHandler::Instance().gameData;
    const auto& loadout = game.GetAsset<PlayerLoadoutData>("PlayerLoadout");
    save.lastSelectedCharacterInt = loadout.selectedCharacterNum->value = round % 5;
    save.lastSelectedWeaponInt = loadout.selectedWeaponNum->value = (round / 2) % 5;
    save.lastSelectedShipInt = loadout.selectedShipNum->value = (round / 3) % 5;
}

bool Finite(Vec3 value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

TEST(LongRun, DISABLED_AnHourOfRoundsThroughDeathsRetriesAndMenus) {
    const char* length = std::getenv("TARNWICK_LONG_RUN");
    const double seconds = length && *length ? std::atof(length) : 3600;
    const auto began = std::chrono::steady_clock::now();

    PlayWorld game({.seed = 11, .launch = false});
    const GlobalGameVariables& global = GlobalGameVariables::Instance();
    OwnEverything();
    Autopilot autopilot(game);
    int rounds = 0, deaths = 0, pauses = 0, restarts = 0, titles = 0, nans = 0, frames = 0;
    std::vector<std::string> problems;
    const auto flying = [&](bool on) {
        if (on) {
            game.pilot = [&](PlayWorld&) { autopilot.Fly(); };
        } else {
            game.pilot = nullptr;
            game.Pad().Release();
        }
    };
    const auto check = [&] {
        ++frames;
        if (!std::isfinite(game.clock.scale)) ++nans;
        if (global.PlayerTransform && !Finite(global.PlayerTransform->Position())) ++nans;
        if (!std::isfinite(global.PlayerEnergy->Value)) ++nans;
        for (const std::string& problem : game.log.problems) {
            if (problems.size() < 20) problems.push_back(problem);
        }
        game.log.problems.clear();
        game.log.lines.clear();  // an hour of them would fill the memory that is being watched
    };
    const auto play = [&](float time) {
        for (int frame = 0; frame < static_cast<int>(time * 60); ++frame) {
            game.Frame();
            check();
        }
    };
    const auto until = [&](const std::function<bool()>& condition, float time) {
        for (int frame = 0; frame < static_cast<int>(time * 60) && !condition(); ++frame) {
            game.Frame();
            check();
        }
        return condition();
    };
    const auto click = [&](std::string_view path) {
        if (!game.FindPath(path)) return;
        game.Click(path);
        for (int frame = 0; frame < 3; ++frame) check();
    };
    const auto launch = [&] {
        flying(false);
        ChooseLoadout(game, rounds);
        // Every other round a careless pilot, who hardly dodges and fires wide until the energy is gone.
        const bool careless = rounds % 2 == 1;
        autopilot.lookAhead = careless ? 0.05f : 1.2f;
        autopilot.safeDistance = careless ? 0.0f : 3.5f;
        autopilot.shotClearance = careless ? 0.0f : 2;
        autopilot.aimTolerance = careless ? 35 : 12;
        autopilot.fireFrom = careless ? 0.05f : 0.95f;
        autopilot.fireTo = careless ? 0.0f : 0.75f;
        EXPECT_TRUE(until([&] { return SelectedName() == "Launch"; }, 20)) << "no loadout page";
        EXPECT_TRUE(game.Launch()) << "round " << rounds << " did not begin";
        ++rounds;
        flying(true);
    };

    launch();
    while (game.clock.Now() < seconds && !HasFatalFailure()) {
        // Fly until the ship is destroyed, pausing now and then, and now and then leaving from the pause
        // page.
        const double roundBegan = game.clock.Now();
        bool left = false;
        while (!global.PlayerIsDead->value && game.clock.Now() < seconds) {
            play(20);
            if (global.PlayerIsDead->value || !global.GameCanBePaused->value) continue;
            flying(false);
            game.TapKey(Key::Escape);
            play(0.5f);
            ++pauses;
            const bool leave = game.clock.Now() - roundBegan > 240;
            if (leave) {  // a long round, given up
                click("Interface/Pause/Holder/Panel/Restart");
                ++restarts;
                left = true;
                break;
            }
            click("Interface/Pause/Holder/Panel/Resume");
            flying(true);
        }
        if (game.clock.Now() >= seconds) break;
        if (!left) {
            ++deaths;
            flying(false);
            EXPECT_TRUE(until([&] { return Shown(game, "Interface/End Of Round"); }, 20))
                << "no end of round";
            play(1);
            switch (rounds % 3) {
                case 0:
                    click("Interface/End Of Round/Holder/Panel/Retry");
                    break;
                case 1:
                    click("Interface/End Of Round/Holder/Panel/ChangeLoadout");
                    break;
                default:
                    click("Interface/End Of Round/Holder/Panel/MainMenu");
                    EXPECT_TRUE(until([&] { return SelectedName() == "Play"; }, 20)) << "no title";
                    ++titles;
                    play(0.5f);
                    click("Menu Canvas/Main Menu/Holder/Panel/Play");
            }
        }
        EXPECT_TRUE(until([&] { return !global.gameHasStarted; }, 20)) << "the round did not end";
        launch();
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    fmt::print(
        "game time {:.0f} s, real time {:.0f} s, {} frames; {} rounds, {} deaths, {} restarts, {} visits to "
        "the "
        "title, {} pauses; {} problems, {} NaNs; peak memory {} MB\n",
        game.clock.Now(), real, frames, rounds, deaths, restarts, titles, pauses, problems.size(), nans,
        usage.ru_maxrss / 1024);
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    EXPECT_EQ(nans, 0);
    EXPECT_GT(deaths, 0);
}

}  // namespace
}  // namespace Tarnwick
