#include "game/framework/variables.h"
#include "play/autopilot.h"
#include "play/play_world.h"
#include "support/mix_recorder.h"

namespace Tarnwick {
namespace {

// The game as it is played, at the settings' default +10 dB on both buses: the music, the ship, its shots
// and the enemies', hits, deaths and stardust, as the autopilot meets them.
TEST(RoundMix, FiveMinutesOfPlayStayBelowFullScaleWithoutTheLimiter) {
    PlayWorld game({.seed = 3});
    Autopilot autopilot(game);
    game.pilot = [&](PlayWorld&) { autopilot.Fly(); };
    MixRecorder mix(game, [&] { game.Frame(); });
    mix.StartTape();
    const MixLevels round = mix.Record(300);
    mix.SaveTape("round");
    RecordProperty("peak", fmt::format("{:.1f}", round.peak));
    // Wave 3 or beyond, where all kinds of enemy and the mines are met.
    const int wave = game.GetAsset<IntVariable>("WaveNumber").value;
    RecordProperty("wave", wave);
    EXPECT_GE(wave, 3);
    EXPECT_LT(round.peak, 0);
    EXPECT_GT(round.level, -35);
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

}  // namespace
}  // namespace Tarnwick
