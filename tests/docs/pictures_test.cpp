#include "play/autopilot.h"
#include "support/drawn_world.h"

// The pictures of the documentation, made by scripts/screenshots. Left out of the ordinary run: they take
// a while and say nothing that the play tests do not.

namespace Tarnwick {
namespace {

void Save(PlayWorld& game, std::string_view name) {
    game.Screenshot(name);
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

TEST(DocsPictures, DISABLED_Title) {
    PlayWorld game({.scene = "title", .drawn = true});
    game.Play(3);
    Save(game, "title");
}

// The developers' loadout, which picks the weapon and the theme before a round.
TEST(DocsPictures, DISABLED_LoadoutDebug) {
    PlayWorld game({.scene = "loadout_debug", .drawn = true});
    game.Play(2);
    Save(game, "loadout_debug");
}

// Each seed gives the round its own look.
TEST(DocsPictures, DISABLED_Play) {
    for (const auto& [seed, seconds] : {std::pair{2, 13.0f}, {3, 10.0f}, {5, 13.0f}}) {
        PlayWorld game({.seed = seed, .drawn = true});
        Autopilot autopilot(game);
        game.Play(seconds);
        Save(game, fmt::format("play_{}", seed));
    }
}

TEST(DocsPictures, DISABLED_Ability) {
    PlayWorld game({.seed = 4, .drawn = true});
    Autopilot autopilot(game);
    game.Play(8);
    game.TapKey(Key::K);
    game.Play(0.4f);
    Save(game, "ability");
}

}  // namespace
}  // namespace Tarnwick
