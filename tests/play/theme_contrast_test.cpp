#include <fstream>

#include "game/framework/variables.h"
#include "play/autopilot.h"
#include "play/look_measure.h"
#include "play/page_tour.h"

namespace Tarnwick {
namespace {

constexpr int kThemes = 8;

/// Texts must reach this contrast against what lies behind them, as the accessibility guidelines ask of
/// ordinary text.
constexpr float kLeastContrast = 4.5f;

/// What flies must stand this far (CIEDE2000) from the nearest colours of the sky and of the planet.
constexpr float kLeastDistance = 20;

const PlayWorld::Options kDrawn{
    .scene = "title", .seed = 3, .drawn = true, .size = {960, 540}, .launch = false};

class ThemeLook : public testing::TestWithParam<int> {};

/// A round in the theme, two seconds after it has begun.
bool LaunchInTheme(PlayWorld& game, int theme) {
    ChooseTheme(game, theme);
    if (!game.OpenScene("game") || !game.Launch()) return false;
    game.Play(2);
    return true;
}

// Set TARNWICK_TEST_PICTURES to keep the pictures.
TEST_P(ThemeLook, TheHudReadsAndWhatFliesStandsOutFromTheSkyAndThePlanet) {
    PlayWorld game(kDrawn);
    ASSERT_TRUE(LaunchInTheme(game, GetParam()));
    const std::string theme = ThemeName(game);

    for (const TextContrast& text : MeasureTexts(game, "hud_" + theme)) {
        if (text.pixels == 0) continue;
        EXPECT_GE(text.lowest, kLeastContrast) << theme << ": " << text.path << " \"" << text.text << "\"";
    }
    const std::vector<ObjectDistance> objects = MeasureObjects(game, "objects_" + theme);
    ASSERT_GE(objects.size(), 5u);
    for (const ObjectDistance& object : objects) {
        SCOPED_TRACE(fmt::format("{}: {} (sky {:.1f}, planet {:.1f}, {} pixels)", theme, object.what,
                                 object.fromSky, object.fromPlanet, object.pixels));
        EXPECT_GT(object.pixels, 10);
        EXPECT_GE(object.fromSky, kLeastDistance);
        EXPECT_GE(object.fromPlanet, kLeastDistance);
    }
}

// The main menu lies over the game's own sky, with the planet and the asteroids.
TEST_P(ThemeLook, TheMainMenuReads) {
    PlayWorld game(kDrawn);
    ChooseTheme(game, GetParam());
    game.GetAsset<BoolVariable>("ShowTitleScreen").value = true;
    ASSERT_TRUE(game.OpenScene("title"));
    ASSERT_TRUE(game.PlayUntil([&] { return game.At("Title Canvas/Title Screen").IsActive(); }, 5));
    game.Play(1.5f);
    game.Tap("Title Canvas/Title Screen/Tap Area");
    ASSERT_TRUE(game.PlayUntil([] { return SelectedName() == "Play"; }, 5));
    game.Play(1.5f);
    const std::string theme = ThemeName(game);
    const std::vector<TextContrast> texts = MeasureTexts(game, "main_menu_" + theme);
    EXPECT_GE(texts.size(), 3u);
    for (const TextContrast& text : texts) {
        if (text.pixels == 0) continue;
        EXPECT_GE(text.lowest, kLeastContrast) << theme << ": " << text.path << " \"" << text.text << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, ThemeLook, testing::Range(0, kThemes));

std::string Hex(Color c) {
    const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b));
}

/// Write the measurements of one theme for tools/contrast/measure, which puts the table together: the texts
/// of every page, and what flies. TARNWICK_CONTRAST names the folder.
class ThemeTable : public testing::TestWithParam<int> {};

const char* TableFolder() {
    return std::getenv("TARNWICK_CONTRAST");
}

TEST_P(ThemeTable, DISABLED_Texts) {
    if (!TableFolder()) GTEST_SKIP() << "TARNWICK_CONTRAST names no folder";
    PlayWorld game(kDrawn);
    ChooseTheme(game, GetParam());
    std::ofstream texts;
    TourEveryPage(game, [&](std::string_view page) {
        const std::string theme = ThemeName(game);
        if (!texts.is_open()) texts.open(fmt::format("{}/{}_texts.tsv", TableFolder(), theme));
        for (const TextContrast& text : MeasureTexts(game, fmt::format("{}_{}", theme, page))) {
            std::string shown = text.text;
            std::ranges::replace(shown, '\t', ' ');
            std::ranges::replace(shown, '\n', ' ');
            texts << page << '\t' << text.path << '\t' << shown << '\t' << Hex(text.fill) << '\t'
                  << fmt::format("{:.2f}\t{:.2f}\t{}", text.lowest, text.typical, text.pixels) << '\n';
        }
    });
}

TEST_P(ThemeTable, DISABLED_Objects) {
    if (!TableFolder()) GTEST_SKIP() << "TARNWICK_CONTRAST names no folder";
    PlayWorld game(kDrawn);
    ASSERT_TRUE(LaunchInTheme(game, GetParam()));
    const std::string theme = ThemeName(game);
    std::ofstream objects(fmt::format("{}/{}_objects.tsv", TableFolder(), theme));
    for (const ObjectDistance& object : MeasureObjects(game, theme + "_objects")) {
        objects << object.what << '\t' << Hex(object.colour) << '\t'
                << fmt::format("{:.1f}\t{:.1f}\t{}", object.fromSky, object.fromPlanet, object.pixels)
                << '\n';
    }
}

/// Pictures of a fight in one theme, every other frame, to look at the shots, the hits and the kills.
TEST_P(ThemeTable, DISABLED_Fight) {
    if (!PicturesWanted()) GTEST_SKIP() << "TARNWICK_TEST_PICTURES names no folder";
    PlayWorld game(kDrawn);
    ChooseTheme(game, GetParam());
    ASSERT_TRUE(game.OpenScene("game"));
    ASSERT_TRUE(game.Launch());
    Autopilot autopilot(game);
    game.Play(4);
    for (int picture = 0; picture < 30; ++picture) {
        // Firing all the while, on the keyboard beside the autopilot's gamepad.
        game.Key(Key::J, true);
        game.Frame();
        game.Screenshot(fmt::format("fight_{}_{:02}", ThemeName(game), picture));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, ThemeTable, testing::Range(0, kThemes));

}  // namespace
}  // namespace Tarnwick
