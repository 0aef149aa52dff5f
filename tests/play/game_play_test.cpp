#include <map>
#include <set>

#include "engine/camera/virtual_camera.h"
#include "game/combat/bullets/base_bullet.h"
#include "game/combat/damage/death.h"
#include "game/enemies/behaviour/enemy_controller.h"
#include "game/enemies/behaviour/weapon_laser_enemy.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/object_details.h"
#include "game/framework/records/enemies.h"
#include "game/framework/stage/stage_data.h"
#include "game/framework/variables.h"
#include "play/autopilot.h"

namespace Tarnwick {
namespace {

/// Counts asteroids and enemies that moved more than a few units in one frame while in view. They wrap
/// round the stage out of view. (Shots and stardust are reused from their pools wherever they are, so they
/// may well move on in one frame.)
class JumpsInView {
public:
    void Note(const Sight& sight) {
        std::map<const Object*, Vec3> inView;
        for (const Sighting& thing : sight.things) {
            if ((thing.what != Seen::Asteroid && thing.what != Seen::Enemy) || !thing.object) continue;
            inView[thing.object] = thing.position;
            const auto before = lastInView.find(thing.object);
            if (before != lastInView.end() && glm::length(thing.position - before->second) > 5) ++count;
        }
        lastInView = std::move(inView);
    }

    int count = 0;

private:
    std::map<const Object*, Vec3> lastInView;
};

/// Notes, frame by frame, what the round brought: each kind of enemy seen, attacking and destroyed, the
/// waves, the score, and whether the live difficulty total matched the enemies in play.
class RoundRecord {
public:
    struct Kind {
        int seen = 0;
        int attacks = 0;
        int destroyed = 0;
    };

    void Note(PlayWorld& game, const Sight& sight) {
        jumpsInView.Note(sight);

        const GlobalGameVariables& global = GlobalGameVariables::Instance();
        const Vec3 ship = global.PlayerPosition->Value;

        std::set<const Object*> aliveNow;
        int difficulty = 0;
        std::vector<EnemyController*> enemies;
        Collect(game, enemies);
        for (EnemyController* enemy : enemies) {
            const std::string& kind = enemy->enemyData->enemyName;
            aliveNow.insert(&enemy->Owner());
            difficulty += enemy->GetDifficulty();
            if (!alive.count(&enemy->Owner())) ++kinds[kind].seen;
            const bool near = glm::length(enemy->Owner().Position() - ship) < 3.5f;
            const auto* laser =
                enemy->weapon ? dynamic_cast<const WeaponLaserEnemy*>(enemy->weapon.Get()) : nullptr;
            if ((laser && laser->laserIsActive) || (near && !enemy->hasWeapon)) {
                if (!attacking.count(&enemy->Owner())) ++kinds[kind].attacks;
                attacking.insert(&enemy->Owner());
            } else {
                attacking.erase(&enemy->Owner());
            }
        }
        for (const auto& [object, kind] : alive) {
            if (!aliveNow.count(object)) {
                const Death* death = lastDeaths[object];
                if (death && !death->active) ++kinds[kind].destroyed;
            }
        }
        alive.clear();
        lastDeaths.clear();
        for (EnemyController* enemy : enemies) {
            alive[&enemy->Owner()] = enemy->enemyData->enemyName;
            lastDeaths[&enemy->Owner()] = enemy->death;
        }

        // Hostile shots, each counted once for the kind that fired it.
        std::vector<Ref<BaseBullet>> bullets;
        for (Object* root : game.Roots()) root->CollectInChildren(bullets);
        for (BaseBullet* bullet : bullets) {
            if (!bullet->IsLive() || shots.count(bullet)) continue;
            shots.insert(bullet);
            Object* shooter = bullet->shotByGameObject;
            const EnemyController* enemy = shooter ? shooter->GetInParents<EnemyController>() : nullptr;
            if (enemy) ++kinds[enemy->enemyData->enemyName].attacks;
        }
        std::erase_if(shots, [&](BaseBullet* bullet) { return !bullet->IsLive(); });

        const Difficulty& total = *global.gameDifficulty;
        if (total.totalActiveEnemyDifficulty != difficulty) ++difficultyMismatches;
        mostDifficulty = std::max(mostDifficulty, difficulty);
        ++frames;
        if (frames % 60 == 0) trace.push_back(ship);
    }

    std::map<std::string, Kind> kinds;
    int difficultyMismatches = 0;  ///< Frames in which the live total was not that of the enemies in play.
    int mostDifficulty = 0;
    JumpsInView jumpsInView;
    int frames = 0;
    std::vector<Vec3> trace;  ///< The ship, once a second.

private:
    static void Collect(World& world, std::vector<EnemyController*>& found) {
        std::vector<Ref<EnemyController>> all;
        for (Object* root : world.Roots()) root->CollectInChildren(all);
        for (EnemyController* enemy : all) {
            if (enemy->IsLive()) found.push_back(enemy);
        }
    }

    std::map<const Object*, std::string> alive;
    std::map<const Object*, Ref<Death>> lastDeaths;
    std::set<const Object*> attacking;
    std::set<BaseBullet*> shots;
};

struct Round {
    explicit Round(int seed) : game({.seed = seed}), autopilot(game) {
        game.pilot = [this](PlayWorld&) {
            autopilot.Fly();
            record.Note(game, autopilot.Seen());
        };
    }

    int Wave() const { return wave->value; }

    /// What happened, for when a check fails.
    std::string Summary() const {
        std::string text = fmt::format(
            "after {:.0f} s: wave {}, score {}, ship {}, {} dodges; ", game.Seconds(), Wave(), score->value,
            GlobalGameVariables::Instance().PlayerIsDead->value ? "destroyed" : "flying", autopilot.dodges);
        for (const auto& [kind, seen] : record.kinds)
            text += fmt::format("{}: {} seen, {} attacks, {} destroyed; ", kind, seen.seen, seen.attacks,
                                seen.destroyed);
        return text;
    }

    PlayWorld game;
    Autopilot autopilot;
    RoundRecord record;
    IntVariable* wave = &game.GetAsset<IntVariable>("WaveNumber");
    IntVariable* score = &game.GetAsset<IntVariable>("Score");
};

TEST(GamePlay, TheAutopilotMeetsEveryKindOfEnemyThroughSeveralWaves) {
    Round round(11);
    const bool reached = round.game.PlayUntil(
        [&] {
            for (const auto& [kind, seen] : round.record.kinds) {
                if (seen.destroyed == 0 || seen.attacks == 0) return false;
            }
            return round.record.kinds.size() == 5 && round.Wave() >= 5;
        },
        600);
    EXPECT_TRUE(reached) << round.Summary();

    for (const auto& [kind, seen] : round.record.kinds) {
        EXPECT_GT(seen.seen, 0) << kind;
        EXPECT_GT(seen.attacks, 0) << kind;
        EXPECT_GT(seen.destroyed, 0) << kind;
    }
    EXPECT_EQ(round.record.kinds.size(), 5u);
    EXPECT_GT(round.score->value, 0) << "stardust reaches the score";
    EXPECT_EQ(round.record.difficultyMismatches, 0);
    EXPECT_GE(round.record.mostDifficulty, 10);
    EXPECT_EQ(round.record.jumpsInView.count, 0);
    EXPECT_TRUE(round.game.log.problems.empty()) << round.game.log.problems.front();
}

// The stage's bounds ride with the view. A ship that outruns its view past a bound is taken across to the
// opposite one, and the wrap leaves the main camera where it is; the view then follows the ship there.
TEST(GamePlay, AShipThatOutrunsTheViewIsTakenToTheOppositeBound) {
    PlayWorld game({.seed = 5, .launch = false});
    game.Pad();
    ASSERT_TRUE(game.Launch());
    game.Play(1.2f);  // the controls are handed over a moment after play begins
    const GlobalGameVariables& global = GlobalGameVariables::Instance();
    const SceneVariables& stage = *global.Scene;
    const Object& view = game.At("Cameras/Main Camera");
    const auto damp = [&](float seconds) {
        for (const char* camera : {"Cameras/Virtual Camera - Game Cam Thursting", "Cameras/Thrust Camera"}) {
            auto& framing = game.Get<FramingTransposer>(camera);
            framing.xDamping = framing.yDamping = seconds;
        }
    };
    Sight sight;
    JumpsInView jumps;
    bool wrapped = false;
    float landedAbove = 0;  // how far above the bottom bound the ship came in
    float viewStep = 0;     // how far the view moved in the frame of the wrap
    const auto fly = [&](float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            const Vec3 viewFrom = view.Position();
            const float shipFrom = global.PlayerPosition->Value.y;
            game.Frame();
            sight.Look(game);
            jumps.Note(sight);
            if (!wrapped && global.PlayerPosition->Value.y < shipFrom - 20) {
                wrapped = true;
                landedAbove = global.PlayerPosition->Value.y - stage.stageBoundsBottom;
                viewStep = glm::length(view.Position() - viewFrom);
            }
        }
    };

    damp(30);                    // a view far slower than the ship
    game.Pad().RightTrigger(1);  // straight up, the way the ship faces
    fly(6);
    ASSERT_TRUE(wrapped) << "the ship outran the view past the top bound";
    EXPECT_NEAR(landedAbove, 0, 1.5f) << "it came in at the bottom bound";
    EXPECT_LT(viewStep, 1) << "the wrap left the view where it was";

    damp(0.6f);  // the view's own pace again
    game.Pad().RightTrigger(0);
    fly(4);
    const Vec3 ship = global.PlayerPosition->Value;
    EXPECT_LT(glm::length(Vec2(ship - view.Position())), 6) << "the view has caught the ship up";
    EXPECT_EQ(jumps.count, 0);
    EXPECT_FALSE(global.PlayerIsDead->value);
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

TEST(GamePlay, TheSameSeedAndInputGiveTheSameRound) {
    const auto play = [](int seed) {
        Round round(seed);
        round.game.Play(45);
        return std::tuple{round.record.trace, round.score->value, round.Wave()};
    };
    const auto first = play(3);
    EXPECT_EQ(first, play(3));
    EXPECT_NE(std::get<0>(first), std::get<0>(play(4)));
}

}  // namespace
}  // namespace Tarnwick
