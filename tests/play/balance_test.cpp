// The balance table: how long a ship that does nothing lasts, how long a held trigger takes to empty each
// ship, how a weak and a strong autopilot fare wave by wave with each weapon, ship and pilot, and whether an
// autopilot that cannot be destroyed gets through thirty waves without a wave that never ends or a pool
// that runs dry, and in how many rounds from a new save each skill banks the first unlock. It plays hours of
// game, so it is off by default; docs/content.md says how to print it.
//
//     build/release/tarnwick-tests --gtest_also_run_disabled_tests --gtest_filter='Balance.*'
//
// TARNWICK_BALANCE_SEEDS sets how many seeds each line plays (default 8), TARNWICK_BALANCE_SECONDS how long
// a round may last (default 900), TARNWICK_BALANCE_JOBS how many processes play at once (default 6), and
// TARNWICK_BALANCE_LOADOUTS how many of the loadouts, from the first, the autopilot tries (default all 13);
// TARNWICK_BALANCE_WAVES how many waves the undying autopilot must pass (default 30).

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <limits>
#include <map>
#include <sstream>

#include "game/framework/global_game_variables.h"
#include "game/framework/pools.h"
#include "game/framework/records/enemies.h"
#include "game/framework/records/loadout.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/variables.h"
#include "play/autopilot.h"

namespace Tarnwick {
namespace {

int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

int Seeds() {
    return Setting("TARNWICK_BALANCE_SEEDS", 8);
}

bool Destroyed() {
    return GlobalGameVariables::Instance().PlayerIsDead->value;
}

constexpr const char* kEndOfRound = "Interface/End Of Round";

bool Shown(PlayWorld& game, std::string_view path) {
    const Object* object = game.FindPath(path);
    return object && object->IsActive();
}

/// Runs `work` for 0 to `count` - 1 in up to TARNWICK_BALANCE_JOBS processes, each with a game of its own,
/// and gives back the line that each returned, in order. A failure in a process comes back as its line.
std::vector<std::string> InParallel(int count, const std::function<std::string(int)>& work) {
    const int jobs = std::clamp(Setting("TARNWICK_BALANCE_JOBS", 6), 1, std::max(count, 1));
    std::fflush(stdout);
    struct Worker {
        pid_t pid;
        int pipe;
    };
    std::vector<Worker> workers;
    for (int worker = 0; worker < jobs; ++worker) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("No pipe for a worker.");
        const pid_t pid = fork();
        if (pid < 0) throw std::runtime_error("No process for a worker.");
        if (pid == 0) {
            close(ends[0]);
            for (int job = worker; job < count; job += jobs) {
                std::string line;
                try {
                    line = work(job);
                } catch (const std::exception& error) {
                    line = fmt::format("failed: {}", error.what());
                }
                std::ranges::replace(line, '\n', ' ');
                line = fmt::format("{} {}\n", job, line);
                for (std::size_t sent = 0; sent < line.size();) {
                    const ssize_t wrote = write(ends[1], line.data() + sent, line.size() - sent);
                    if (wrote <= 0) _exit(1);
                    sent += static_cast<std::size_t>(wrote);
                }
            }
            close(ends[1]);
            _exit(0);
        }
        close(ends[1]);
        workers.push_back({pid, ends[0]});
    }
    std::vector<std::string> lines(static_cast<std::size_t>(count), "failed: the process ended early");
    for (const Worker& worker : workers) {
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = read(worker.pipe, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(got));
        close(worker.pipe);
        waitpid(worker.pid, nullptr, 0);
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            const std::size_t space = line.find(' ');
            const int job = std::atoi(line.substr(0, space).c_str());
            if (job >= 0 && job < count) lines[static_cast<std::size_t>(job)] = line.substr(space + 1);
        }
    }
    return lines;
}

float Median(std::vector<float> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// "median (least–most)", or a dash for none.
std::string Spread(const std::vector<float>& values) {
    if (values.empty()) return "-";
    return fmt::format("{:.0f} ({:.0f}–{:.0f})", Median(values), *std::ranges::min_element(values),
                       *std::ranges::max_element(values));
}

/// A choice on the loadout page, by the shipped lists' order.
struct Loadout {
    const char* kind;
    const char* item;
    int weapon = 0;
    int ship = 0;
    int pilot = 0;
};

// The standard loadout, then one item changed at a time. The first line is in every kind.
constexpr std::array kLoadouts{
    Loadout{"all", "single shot, standard, Xander"},
    Loadout{"weapon", "double shot", 1},
    Loadout{"weapon", "homing missile", 2},
    Loadout{"weapon", "firework", 3},
    Loadout{"weapon", "spray", 4},
    Loadout{"ship", "heavy", 0, 1},
    Loadout{"ship", "light", 0, 2},
    Loadout{"ship", "floaty", 0, 3},
    Loadout{"ship", "tuned", 0, 4},
    Loadout{"pilot", "Roscoe", 0, 0, 1},
    Loadout{"pilot", "Sasha", 0, 0, 2},
    Loadout{"pilot", "Olly", 0, 0, 3},
    Loadout{"pilot", "Gertie", 0, 0, 4},
};

/// Chooses the loadout through the shipped record and the save, as the loadout page shows it first.
void Choose(PlayWorld& game, const Loadout& loadout) {
    GameData& save = GameDataHandler::Instance().gameData;
    save.lastSelectedCharacterInt = loadout.pilot;
    save.lastSelectedWeaponInt = loadout.weapon;
    save.lastSelectedShipInt = loadout.ship;
    const auto& record = game.GetAsset<PlayerLoadoutData>("PlayerLoadout");
    record.selectedCharacterNum->value = loadout.pilot;
    record.selectedWeaponNum->value = loadout.weapon;
    record.selectedShipNum->value = loadout.ship;
}

struct Wave {
    float seconds = 0;
    int stardust = 0;
    float searching = 0;  ///< Seconds in which enemies were alive and none was in view.
};

/// A round as the autopilot played it.
struct Round {
    int wave = 0;  ///< Reached: the one in which the ship was destroyed, or that it was in at the end.
    float seconds = 0;
    int stardust = 0;
    bool destroyed = false;
    std::vector<Wave> waves;  ///< Those finished.
    /// The most copies of each pool in play at once; -1 for a pool that was all in play from the start, as
    /// the ship and the asteroids are, and from which nothing is taken later.
    std::map<std::string, int> peaks;
    int poolWarnings = 0;  ///< A pool that had no copy to give.

    std::string Write() const {
        std::string line = fmt::format("{} {:.1f} {} {} {} {}", wave, seconds, stardust, destroyed ? 1 : 0,
                                       poolWarnings, waves.size());
        for (const Wave& each : waves)
            line += fmt::format(" {:.1f} {} {:.1f}", each.seconds, each.stardust, each.searching);
        for (const auto& [pool, peak] : peaks) line += fmt::format(" {} {}", pool, peak);
        return line;
    }

    static Round Read(const std::string& line) {
        if (line.starts_with("failed")) throw std::runtime_error(line);
        Round round;
        std::istringstream in(line);
        std::size_t count = 0;
        in >> round.wave >> round.seconds >> round.stardust >> round.destroyed >> round.poolWarnings >> count;
        round.waves.resize(count);
        for (Wave& each : round.waves) in >> each.seconds >> each.stardust >> each.searching;
        std::string pool;
        for (int peak; in >> pool >> peak;) round.peaks[pool] = peak;
        return round;
    }
};

/// Plays a round of the loadout with the autopilot at this skill, noting each wave. An undying round makes
/// the ship immune to harm, so that only the waves can end it.
Round PlayRound(const Loadout& loadout, Autopilot::Skill skill, int seed, float limit,
                int untilWave = 1 << 20, bool undying = false) {
    PlayWorld game({.seed = seed, .launch = false});
    Choose(game, loadout);
    game.Pad();
    if (!game.Launch()) throw std::runtime_error("The round did not begin.");
    Autopilot autopilot(game, skill, static_cast<unsigned>(seed));
    const auto& wave = game.GetAsset<IntVariable>("WaveNumber");
    const auto& score = game.GetAsset<IntVariable>("Score");
    const std::vector<GameObjectPool*> pools = game.GetContent().FindAll<GameObjectPool>();
    BoolVariable& invulnerable = *GlobalGameVariables::Instance().PlayerInvulnerable;
    const auto& difficulty = game.GetAsset<Difficulty>("Difficulty");

    Round round;
    int lastWave = wave.value;
    float waveStart = 0;
    int waveScore = 0;
    float searching = 0;
    game.pilot = [&](PlayWorld&) {
        autopilot.Fly();
        if (difficulty.totalActiveEnemyDifficulty > 0 && !autopilot.Seen().Nearest(Seen::Enemy))
            searching += PlayWorld::kFrame;
        if (undying) invulnerable.value = true;
        for (const GameObjectPool* pool : pools) {
            const auto active = std::ranges::count_if(
                pool->spawnedObjs, [](const Ref<Object>& copy) { return copy && copy->IsActive(); });
            const auto [entry, first] = round.peaks.try_emplace(pool->name, 0);
            if (first && active == std::ssize(pool->spawnedObjs)) entry->second = -1;
            if (entry->second >= 0) entry->second = std::max(entry->second, static_cast<int>(active));
        }
    };
    game.PlayUntil(
        [&] {
            if (wave.value != lastWave) {
                if (lastWave > 0)
                    round.waves.push_back({game.Seconds() - waveStart, score.value - waveScore, searching});
                searching = 0;
                lastWave = wave.value;
                waveStart = game.Seconds();
                waveScore = score.value;
            }
            return Destroyed() || wave.value >= untilWave;
        },
        limit);
    round.wave = wave.value;
    round.seconds = game.Seconds();
    round.stardust = score.value;
    round.destroyed = Destroyed();
    round.poolWarnings =
        static_cast<int>(std::ranges::count_if(game.log.problems, [](const std::string& line) {
            return line.find("All objects are currently active") != std::string::npos;
        }));
    return round;
}

TEST(Balance, DISABLED_AnIdleShipIsDestroyedWithinTwoMinutes) {
    const std::vector<std::string> lines = InParallel(Seeds(), [](int job) {
        PlayWorld game({.seed = job + 1});
        game.PlayUntil(Destroyed, 300);
        return fmt::format("{:.0f} {}", game.Seconds(), Destroyed() ? 1 : 0);
    });
    std::vector<float> seconds;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        float after = 0;
        int destroyed = 0;
        in >> after >> destroyed;
        EXPECT_TRUE(destroyed) << line;
        seconds.push_back(destroyed ? after : 300);
    }
    fmt::print("An idle ship is destroyed after {} s over {} seeds.\n", Spread(seconds), seconds.size());
    EXPECT_LE(*std::ranges::max_element(seconds), 120);
}

// With the trigger held from a full charge, every ship's energy runs out with every weapon.
TEST(Balance, DISABLED_HoldingFireRunsTheEnergyOut) {
    constexpr std::array ships{"standard", "heavy", "light", "floaty", "tuned"};
    constexpr std::array weapons{"single shot", "double shot", "homing missile", "firework", "spray"};
    const std::vector<std::string> lines = InParallel(25, [](int job) {
        PlayWorld game({.seed = 1, .launch = false});
        Choose(game, {"", "", job % 5, job / 5});
        game.Pad();
        if (!game.Launch()) throw std::runtime_error("The round did not begin.");
        game.Play(1.2f);
        const float start = game.Seconds();
        game.Pad().West(true);
        const bool empty = game.PlayUntil(
            [] { return GlobalGameVariables::Instance().PlayerEnergyDepleted->value || Destroyed(); }, 60);
        return empty ? fmt::format("{:.1f}", game.Seconds() - start) : "never";
    });
    fmt::print("\nSeconds from a full charge to empty with the trigger held:\n\n| ship |");
    for (const char* weapon : weapons) fmt::print(" {} |", weapon);
    fmt::print("\n|---|---|---|---|---|---|\n");
    for (std::size_t ship = 0; ship < ships.size(); ++ship) {
        fmt::print("| {} |", ships[ship]);
        for (std::size_t weapon = 0; weapon < weapons.size(); ++weapon) {
            const std::string& line = lines[ship * 5 + weapon];
            fmt::print(" {} |", line);
            EXPECT_NE(line, "never") << ships[ship] << ", " << weapons[weapon];
        }
        fmt::print("\n");
    }
}

TEST(Balance, DISABLED_TheAutopilotWaveByWave) {
    const int seeds = Seeds();
    const auto limit = static_cast<float>(Setting("TARNWICK_BALANCE_SECONDS", 900));
    constexpr std::array skills{Autopilot::Skill::Weak, Autopilot::Skill::Strong};
    const auto loadouts = static_cast<std::size_t>(
        std::clamp(Setting("TARNWICK_BALANCE_LOADOUTS", static_cast<int>(kLoadouts.size())), 1,
                   static_cast<int>(kLoadouts.size())));
    const int perSkill = static_cast<int>(loadouts) * seeds;
    const std::vector<std::string> lines = InParallel(2 * perSkill, [&](int job) {
        const Loadout& loadout = kLoadouts[static_cast<std::size_t>(job % perSkill / seeds)];
        return PlayRound(loadout, skills[static_cast<std::size_t>(job / perSkill)], job % seeds + 1, limit)
            .Write();
    });

    for (std::size_t skill = 0; skill < skills.size(); ++skill) {
        const bool weak = skills[skill] == Autopilot::Skill::Weak;
        fmt::print("\n{} autopilot, {} seeds, at most {:.0f} s a round: median (least–most)\n\n",
                   weak ? "Weak" : "Strong", seeds, limit);
        fmt::print(
            "| loadout | wave reached | destroyed | seconds a wave, 1–3 | 4–10 | 11– | stardust a wave, 1–3 "
            "| "
            "4–10 | 11– |\n|---|---|---|---|---|---|---|---|---|\n");
        std::map<std::string, std::vector<std::pair<std::string, float>>> reached;  // by kind
        for (std::size_t line = 0; line < loadouts; ++line) {
            std::vector<float> waves;
            int destroyed = 0;
            std::array<std::vector<float>, 3> seconds, stardust;
            for (int seed = 0; seed < seeds; ++seed) {
                const std::string& text =
                    lines[skill * static_cast<std::size_t>(perSkill) +
                          line * static_cast<std::size_t>(seeds) + static_cast<std::size_t>(seed)];
                const Round round = Round::Read(text);
                waves.push_back(static_cast<float>(round.wave));
                destroyed += round.destroyed;
                for (std::size_t number = 0; number < round.waves.size(); ++number) {
                    const std::size_t band = number < 3 ? 0 : number < 10 ? 1 : 2;
                    seconds[band].push_back(round.waves[number].seconds);
                    stardust[band].push_back(static_cast<float>(round.waves[number].stardust));
                }
            }
            const Loadout& loadout = kLoadouts[line];
            fmt::print("| {} | {} | {} of {} | {} | {} | {} | {} | {} | {} |\n", loadout.item, Spread(waves),
                       destroyed, seeds, Spread(seconds[0]), Spread(seconds[1]), Spread(seconds[2]),
                       Spread(stardust[0]), Spread(stardust[1]), Spread(stardust[2]));
            for (const char* kind : {"weapon", "ship", "pilot"}) {
                if (line == 0 || std::string_view(loadout.kind) == kind)
                    reached[kind].emplace_back(loadout.item, Median(waves));
            }
            if (line == 0 && weak) {
                // A newcomer lasts two or three waves.
                EXPECT_GE(Median(waves), 2);
                EXPECT_LE(Median(waves), 3);
            }
            if (line == 0 && !weak) {
                // A good player passes wave 10, in 30 to 60 seconds a wave up to there, for about 1,250
                // stardust a wave.
                EXPECT_GE(Median(waves), 11);
                for (const auto& band : {seconds[0], seconds[1]}) {
                    EXPECT_GE(Median(band), 30);
                    EXPECT_LE(Median(band), 60);
                }
                std::vector<float> all;
                for (const auto& band : stardust) all.insert(all.end(), band.begin(), band.end());
                fmt::print("Stardust a wave, all waves: {}\n", Spread(all));
                EXPECT_NEAR(Median(all), 1250, 500);
            }
        }
        // No item of a kind reaches less than half or more than twice the median of its kind.
        for (const auto& [kind, items] : reached) {
            std::vector<float> all;
            for (const auto& [item, median] : items) all.push_back(median);
            const float middle = Median(all);
            for (const auto& [item, median] : items) {
                EXPECT_GE(median, middle / 2) << kind << " " << item << (weak ? " weak" : " strong");
                EXPECT_LE(median, middle * 2) << kind << " " << item << (weak ? " weak" : " strong");
            }
        }
    }
}

/// The price of the cheapest item that a new save can buy: the first unlock.
int FirstUnlock(PlayWorld& game) {
    const auto& items = game.GetAsset<PlayerLoadoutData>("PlayerLoadout");
    int cheapest = std::numeric_limits<int>::max();
    const auto lower = [&](const auto& list) {
        for (const auto& item : list)
            if (item->cost > 0) cheapest = std::min(cheapest, item->cost);
    };
    lower(items.characterList->characters);
    lower(items.weaponList->weapons);
    lower(items.shipList->ships);
    return cheapest;
}

// From a new save, the standard loadout's rounds one after another, each begun again with Retry on the
// end-of-round page, until the stardust that the game has banked pays for the first unlock: a newcomer gets
// there within two rounds. A round that ends with the ship destroyed counts what the game over added to the
// save; one whose score already makes up the rest stops there, since what its end banks can only be more.
TEST(Balance, DISABLED_TheFirstUnlockWithinTwoRounds) {
    const int seeds = Seeds();
    const auto limit = static_cast<float>(Setting("TARNWICK_BALANCE_SECONDS", 900));
    constexpr int kMostRounds = 8;
    constexpr std::array skills{Autopilot::Skill::Weak, Autopilot::Skill::Strong};
    const std::vector<std::string> lines = InParallel(2 * seeds, [&](int job) {
        const Autopilot::Skill skill = skills[static_cast<std::size_t>(job / seeds)];
        const int seed = job % seeds + 1;
        PlayWorld game({.seed = seed, .launch = false});
        GameData& save = GameDataHandler::Instance().gameData;
        save = {};
        save.tutorialComplete = true;
        game.Pad();
        const int price = FirstUnlock(game);
        const auto& score = game.GetAsset<IntVariable>("Score");
        const GlobalGameVariables& global = GlobalGameVariables::Instance();
        std::string line;  // what each round that the ship ended banked
        float flown = 0;   // seconds in flight
        for (int round = 1; round <= kMostRounds; ++round) {
            if (round > 1) {
                if (!game.PlayUntil([&] { return Shown(game, kEndOfRound); }, 20))
                    return fmt::format("failed: no end of round after round {}", round - 1);
                game.Play(1);
                game.Click(std::string(kEndOfRound) + "/Holder/Panel/Retry");
                if (!game.PlayUntil([&] { return !global.gameHasStarted; }, 20))
                    return fmt::format("failed: round {} did not end", round - 1);
            }
            if (!game.Launch(20)) return fmt::format("failed: round {} did not begin", round);
            if (score.value != 0)
                return fmt::format("failed: round {} began with a score of {}", round, score.value);
            const int before = save.stardustCollected;
            const float began = game.Seconds();
            {
                Autopilot autopilot(game, skill, static_cast<unsigned>(seed * 100 + round));
                game.PlayUntil([&] { return Destroyed() || before + score.value >= price; }, limit);
            }
            flown += game.Seconds() - began;
            if (!Destroyed()) {
                if (before + score.value < price)
                    return fmt::format("failed: round {} lasted {:.0f} s", round, limit);
                return fmt::format("{} {:.0f} {}", round, flown, line);
            }
            const int earned = score.value;
            if (!game.PlayUntil([&] { return save.stardustCollected != before || Shown(game, kEndOfRound); },
                                20))
                return fmt::format("failed: round {} banked nothing", round);
            if (save.stardustCollected != before + earned)
                return fmt::format("failed: round {} scored {} and banked {}", round, earned,
                                   save.stardustCollected - before);
            line += fmt::format("{} ", earned);
            if (save.stardustCollected >= price) return fmt::format("{} {:.0f} {}", round, flown, line);
        }
        return fmt::format("{} {:.0f} {}", kMostRounds + 1, flown, line);
    });

    const int price = [] {
        PlayWorld game({.launch = false});
        return FirstUnlock(game);
    }();
    fmt::print(
        "\nRounds from a new save until the banked stardust pays the first unlock ({}), {} seeds, "
        "at most {} rounds: median (least–most)\n\n",
        price, seeds, kMostRounds);
    fmt::print(
        "| autopilot | rounds | seconds in flight until then | stardust banked by a round that the ship "
        "ended |\n|---|---|---|---|\n");
    for (std::size_t skill = 0; skill < skills.size(); ++skill) {
        std::vector<float> rounds, seconds, banked;
        for (int seed = 0; seed < seeds; ++seed) {
            const std::string& line =
                lines[skill * static_cast<std::size_t>(seeds) + static_cast<std::size_t>(seed)];
            ASSERT_FALSE(line.starts_with("failed")) << "seed " << seed + 1 << ": " << line;
            std::istringstream in(line);
            int count = 0;
            float flown = 0;
            in >> count >> flown;
            rounds.push_back(static_cast<float>(count));
            seconds.push_back(flown);
            for (int each = 0; in >> each;) banked.push_back(static_cast<float>(each));
        }
        const bool weak = skills[skill] == Autopilot::Skill::Weak;
        fmt::print("| {} | {} | {} | {} |\n", weak ? "weak" : "strong", Spread(rounds), Spread(seconds),
                   Spread(banked));
        EXPECT_LE(Median(rounds), 2) << (weak ? "weak" : "strong");
    }
}

TEST(Balance, DISABLED_ThirtyWavesPassWithoutAStallOrAnEmptyPool) {
    const int seeds = Seeds();
    constexpr float kStall = 300;  // seconds: a wave that takes longer than this is stuck
    const int waves = Setting("TARNWICK_BALANCE_WAVES", 30);
    const Loadout& loadout = kLoadouts.front();
    const std::vector<std::string> lines = InParallel(seeds, [&](int job) {
        return PlayRound(loadout, Autopilot::Skill::Strong, job + 1, static_cast<float>(waves + 1) * kStall,
                         waves + 1, true)
            .Write();
    });
    std::vector<Round> rounds;
    for (const std::string& line : lines) rounds.push_back(Round::Read(line));

    fmt::print("\nAn undying strong autopilot, {} seeds: median (least–most)\n\n", seeds);
    fmt::print("| wave | seconds | stardust | seconds with no enemy in view |\n|---|---|---|---|\n");
    for (std::size_t number = 0; number < static_cast<std::size_t>(waves); ++number) {
        std::vector<float> seconds, stardust, searching;
        for (const Round& round : rounds) {
            if (number >= round.waves.size()) continue;
            seconds.push_back(round.waves[number].seconds);
            stardust.push_back(static_cast<float>(round.waves[number].stardust));
            searching.push_back(round.waves[number].searching);
        }
        fmt::print("| {} | {} | {} | {} |\n", number + 1, Spread(seconds), Spread(stardust),
                   Spread(searching));
    }
    std::map<std::string, int> peaks;
    for (int seed = 1; const Round& round : rounds) {
        EXPECT_FALSE(round.destroyed) << "seed " << seed;
        EXPECT_GT(round.wave, waves) << "seed " << seed << " stalled in wave " << round.wave;
        EXPECT_EQ(round.poolWarnings, 0) << "seed " << seed;
        for (std::size_t number = 0; number < round.waves.size(); ++number)
            EXPECT_LT(round.waves[number].seconds, kStall) << "seed " << seed << ", wave " << number + 1;
        for (const auto& [pool, peak] : round.peaks) {
            const auto [entry, first] = peaks.try_emplace(pool, peak);
            if (!first) entry->second = std::max(entry->second, peak);
        }
        ++seed;
    }
    PlayWorld game({.launch = false});
    fmt::print("\n| pool | most in play | copies |\n|---|---|---|\n");
    for (const auto& [pool, peak] : peaks) {
        const int amount = game.GetAsset<GameObjectPool>(pool).amount;
        fmt::print("| {} | {} | {} |\n", pool, peak < 0 ? "all, from the start" : std::to_string(peak),
                   amount);
        EXPECT_LT(peak, amount) << pool << " ran dry";
    }
}

}  // namespace
}  // namespace Tarnwick
