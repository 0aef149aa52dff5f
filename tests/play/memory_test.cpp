// The memory of fifty short rounds, drawn by the software renderer. It takes a few minutes, so it runs
// only when asked for:
//
//     tarnwick-tests --gtest_also_run_disabled_tests --gtest_filter='Memory.*'

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "play/autopilot.h"

namespace Tarnwick {
namespace {

/// The most that the process has held at once, in megabytes.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// What it holds now.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

TEST(Memory, DISABLED_StaysFlatOverFiftyRounds) {
    PlayWorld game({.seed = 11, .drawn = true});
    Autopilot autopilot(game);
    std::vector<double> resident;
    for (int round = 1; round <= 50; ++round) {
        game.pilot = [&](PlayWorld&) { autopilot.Fly(); };
        game.Play(8);
        // Back to the loadout, as after a round, and off again, with the gamepad let go as a player
        // would: a cancel held into the loadout page would leave it for the title.
        game.pilot = nullptr;
        game.Pad().Release();
        game.LoadScene("game");
        game.Frame();
        ASSERT_TRUE(game.Launch()) << "round " << round;
        // The test's own record of the log would grow with play; only its problems are kept.
        game.log.lines.clear();
        resident.push_back(ResidentMegabytes());
        fmt::print("round {:2}: {:4.0f} MB held, {:4.0f} MB at most\n", round, resident.back(),
                   PeakMegabytes());
    }
    EXPECT_LE(PeakMegabytes(), 250);
    // Flat: once every pool and cache has filled, later rounds hold no more than the tenth did.
    EXPECT_LE(*std::max_element(resident.begin() + 10, resident.end()), resident[9] + 8);
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

}  // namespace
}  // namespace Tarnwick
