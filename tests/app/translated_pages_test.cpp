#include "engine/localisation/localisation.h"
#include "play/page_tour.h"

namespace Tarnwick {
namespace {

/// Each language, with the name of its button on the language page.
const std::pair<const char*, const char*> kLanguages[] = {{"English", "English"},
                                                          {"French", "French"},
                                                          {"German", "German"},
                                                          {"Spanish", "Spanish"},
                                                          {"Portuguese (Brazil)", "PortugueseBrazil"},
                                                          {"Russian", "Russian"},
                                                          {"Turkish", "Turkish"},
                                                          {"Japanese", "Japanese"},
                                                          {"Chinese (Simplified)", "ChineseSimplified"},
                                                          {"Chinese (Traditional)", "ChineseTraditional"}};

class TranslatedPages
    : public testing::TestWithParam<std::tuple<std::pair<const char*, const char*>, PageScreen>> {};

// Every page, from the press-start screen to the end of a round and the tutorial, in every language and on
// every shape of screen: no glyph missing, no term or token left raw, every text in its box and in the
// picture, none overlapping another, a panel or the planet. English is the page sizes' own tour.
TEST_P(TranslatedPages, EveryPageIsWholeAndInItsPlace) {
    const auto& [language, screen] = GetParam();
    PlayWorld game({.scene = "title",
                    .drawn = PicturesWanted(),
                    .size = screen.size,
                    .launch = false,
                    .phone = screen.phone});
    Use<Localisation>().SetLanguage(language.first);
    TourEveryPage(game, [&](std::string_view page) {
        Picture(game, fmt::format("{}_{}", language.second, screen.name), page);
        ExpectReadable(game, page);
    });
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedPages,
                         testing::Combine(testing::ValuesIn(std::begin(kLanguages) + 1, std::end(kLanguages)),
                                          testing::ValuesIn(kPageScreens)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param).second,
                                                std::get<1>(info.param).name);
                         });

/// The pages that a player passes on the way to the language page and back: the main menu, or the pause
/// page in play; the settings; the language page. Taps lead from each to the next.
struct Way {
    explicit Way(bool inPlay) : inPlay(inPlay), canvas(inPlay ? "Interface/" : "Menu Canvas/") {}

    /// From the main menu or from play to the language page.
    void ToLanguagePage(PlayWorld& game, bool fromMenu = false) const {
        if (!fromMenu && inPlay) {
            game.TapKey(Key::Escape);
            game.Play(0.5f);
        }
        game.Play(1);
        game.Tap(inPlay ? "Interface/Pause/Holder/Panel/Settings"
                        : "Menu Canvas/Main Menu/Holder/Panel/Settings");
        game.Play(0.5f);
        game.Tap(canvas + "Settings/Menu/Holder/Panel/Language");
        game.Play(0.5f);
    }

    void Back(PlayWorld& game, std::string_view page) const {
        game.Tap(fmt::format("{}Settings/{}/Holder/Panel/Back", canvas, page));
        game.Play(0.5f);
    }

    /// What the language page, the settings and the menu show, from the language page back to the menu.
    std::vector<std::map<std::string, std::string>> BackToTheMenu(PlayWorld& game) const {
        std::vector<std::map<std::string, std::string>> shown{TextsOnScreen(game)};
        Back(game, "Language");
        shown.push_back(TextsOnScreen(game));
        Back(game, "Menu");
        shown.push_back(TextsOnScreen(game));
        return shown;
    }

    bool inPlay;
    std::string canvas;
};

void ExpectTheSame(const std::map<std::string, std::string>& shown,
                   const std::map<std::string, std::string>& expected) {
    EXPECT_FALSE(expected.empty());
    for (const auto& [path, text] : expected) {
        const auto found = shown.find(path);
        if (found == shown.end()) {
            ADD_FAILURE() << path << " is not on the screen";
        } else {
            EXPECT_EQ(found->second, text) << path;
        }
    }
}

// Choosing a language on its page puts the page into it by the next frame, and the settings and the menu
// behind it too, each reading as in a game started in that language; in the title and in play.
TEST(LanguagePage, ChoosingALanguageChangesWhatIsOnTheScreenAtOnce) {
    const std::pair<const char*, const char*> chosen[] = {kLanguages[2], kLanguages[5], kLanguages[7],
                                                          kLanguages[8], kLanguages[9], kLanguages[0]};
    for (const bool inPlay : {false, true}) {
        SCOPED_TRACE(inPlay ? "in play" : "in the title");
        const Way way(inPlay);
        const PlayWorld::Options options{.scene = inPlay ? "game" : "title", .seed = 3, .launch = inPlay};

        std::map<std::string, std::vector<std::map<std::string, std::string>>> expected;
        for (const auto& [language, button] : chosen) {
            PlayWorld game(options);
            Use<Localisation>().SetLanguage(language);
            ASSERT_TRUE(game.OpenScene(options.scene));
            if (inPlay) {
                ASSERT_TRUE(game.Launch());
            }
            way.ToLanguagePage(game);
            expected[language] = way.BackToTheMenu(game);
        }

        PlayWorld game(options);
        way.ToLanguagePage(game);
        for (const auto& [language, button] : chosen) {
            SCOPED_TRACE(language);
            const std::map<std::string, std::string> before = TextsOnScreen(game);
            game.Tap(way.canvas + "Settings/Language/Holder/Panel/" + button);  // chosen as the finger lifts
            game.Frame();
            EXPECT_NE(TextsOnScreen(game), before);
            const auto shown = way.BackToTheMenu(game);
            for (std::size_t page = 0; page < shown.size(); ++page)
                ExpectTheSame(shown[page], expected[language][page]);
            way.ToLanguagePage(game, true);
        }
        EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
    }
}

}  // namespace
}  // namespace Tarnwick
