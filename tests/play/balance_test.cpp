// The balance table: how long a ship that does nothing lasts, and how a weak and a strong autopilot fare
// wave by wave (seconds and stardust). It plays minutes of game per seed, so it is off by default:
//
//     build/release/tarnwick-tests --gtest_also_run_disabled_tests --gtest_filter='Balance.*'
//
// TARNWICK_BALANCE_SEEDS sets how many seeds (default 8), TARNWICK_BALANCE_SECONDS how long the autopilot
// may play (default 420).

#include <cstdlib>

#include "game/framework/global_game_variables.h"
#include "game/framework/variables.h"
#include "play/autopilot.h"

namespace Tarnwick {
namespace {

int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

bool Destroyed() {
    return GlobalGameVariables::Instance().PlayerIsDead->value;
}

TEST(Balance, DISABLED_AnIdleShipIsDestroyedWithinTwoMinutes) {
    const int seeds = Setting("TARNWICK_BALANCE_SEEDS", 8);
    float longest = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        PlayWorld game({.seed = seed});
        game.PlayUntil(Destroyed, 300);
        fmt::print("idle seed {}: {} after {:.0f} s\n", seed, Destroyed() ? "destroyed" : "flying",
                   game.Seconds());
        longest = Destroyed() ? std::max(longest, game.Seconds()) : 300;
    }
    EXPECT_LE(longest, 120);
}

/// Plays a round with the autopilot set up as `skill` does, and prints a line for the round and one for
/// each wave finished.
void PlayRounds(const char* name, const std::function<void(Autopilot&)>& skill) {
    const int seeds = Setting("TARNWICK_BALANCE_SEEDS", 8);
    const auto limit = static_cast<float>(Setting("TARNWICK_BALANCE_SECONDS", 420));
    for (int seed = 1; seed <= seeds; ++seed) {
        PlayWorld game({.seed = seed});
        Autopilot autopilot(game);
        skill(autopilot);
        game.pilot = [&](PlayWorld&) { autopilot.Fly(); };
        const auto& wave = game.GetAsset<IntVariable>("WaveNumber");
        const auto& score = game.GetAsset<IntVariable>("Score");
        int lastWave = wave.value;
        float waveStart = 0;
        int waveScore = 0;
        std::string waves;
        game.PlayUntil(
            [&] {
                if (wave.value != lastWave) {
                    if (lastWave > 0)
                        waves += fmt::format(" w{}:{:.0f}s/{}", lastWave, game.Seconds() - waveStart,
                                             score.value - waveScore);
                    lastWave = wave.value;
                    waveStart = game.Seconds();
                    waveScore = score.value;
                }
                return Destroyed();
            },
            limit);
        fmt::print("{} seed {}: wave {} {} after {:.0f} s, stardust {};{}\n", name, seed, wave.value,
                   Destroyed() ? "destroyed" : "flying", game.Seconds(), score.value, waves);
    }
}

TEST(Balance, DISABLED_TheAutopilotWaveByWave) {
    PlayRounds("strong", [](Autopilot&) {});
    // Sees threats late, keeps little clearance and fires wide of the mark.
    PlayRounds("weak", [](Autopilot& pilot) {
        pilot.lookAhead = 0.35f;
        pilot.safeDistance = 1.5f;
        pilot.shotClearance = 0.5f;
        pilot.aimTolerance = 35;
        pilot.fireTo = 0.4f;
    });
}

}  // namespace
}  // namespace Tarnwick
