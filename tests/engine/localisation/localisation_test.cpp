/*
 * Checks translations against the English terms, and the choice of language at start. For the
 * first part, MistakesIn builds a world with a language list, one icon and default English terms,
 * runs the full check and returns the messages. For the second, worlds share one storage folder,
 * so that a language set in one can be found again by the next. Following the system's locale must
 * leave nothing behind in that folder, while an explicit choice must last.
 */
#include "engine/localisation/localisation.h"
#include "engine/storage/storage.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

// Both Chinese entries can match a zh locale: the Traditional one lists zh_TW and zh_HK in full,
// the Simplified one only the bare zh.
constexpr const char* kLanguages = R"(
Language:
  LanguageEnglish: {code: en, englishName: English, locales: [en]}
  LanguageGerman: {code: de, englishName: German, locales: [de]}
  LanguageChineseSimplified: {code: zh-Hans, englishName: Chinese (Simplified), locales: [zh]}
  LanguageChineseTraditional: {code: zh-Hant, englishName: Chinese (Traditional), locales: [zh_TW, zh_HK]}
)";

/// The mistakes that checking this content finds.
std::vector<std::string> MistakesIn(Files files) {
    files.emplace("assets/languages.yaml", kLanguages);
    files.emplace("art/icons/icons_Stardust.svg", "<svg/>");
    // emplace does not replace an existing key, so a test that brings its own locale/en.yaml keeps
    // it and these terms serve only the others.
    files.emplace("locale/en.yaml", R"(
UI.Collect: 'Collect {num} <sprite name="icons_Stardust">'
UI.Title: '<size=40px>Tarnwick'
)");
    World world(AllTypes(), ContentSource{{}, std::move(files)});
    world.LoadAssets();
    world.GetContent().CheckEverything();
    return world.GetContent().Mistakes();
}

}  // namespace

TEST(LocalisationCheck, FindsWhatATranslationLostOrAdded) {
    struct Case {
        const char* german;
        const char* mistake;  ///< Empty if there should be none.
    };
    // Tokens are compared without regard to their order, as the first case moves the icon ahead of
    // the number. Their content does count: {anzahl} for {num}, or 30px for 40px, is a mistake.
    // The messages list the tokens sorted, with the icon before the number.
    for (const Case& check : {
             Case{R"(
UI.Collect: '<sprite name="icons_Stardust"> {num} sammeln'
UI.Title: '<size=40px>Tarnwick'
)",
                  ""},
             Case{R"(UI.Collect: '{num} sammeln <sprite name="icons_Stardust">')",
                  "'UI.Title' is not translated"},
             Case{R"(
UI.Collect: '{anzahl} sammeln <sprite name="icons_Stardust">'
UI.Title: '<size=40px>Tarnwick'
)",
                  "'UI.Collect' has the tokens <sprite name=\"icons_Stardust\"> {anzahl}, where English has "
                  "<sprite name=\"icons_Stardust\"> {num}"},
             Case{R"(
UI.Collect: '{num} sammeln <sprite name="icons_Stardust">'
UI.Title: '<size=30px>Tarnwick'
)",
                  "'UI.Title' has the tokens <size=30px>"},
             Case{R"(
UI.Collect: '{num} sammeln <sprite name="icons_Sternenstaub">'
UI.Title: '<size=40px>Tarnwick'
)",
                  "shows the icon 'icons_Sternenstaub', which art/icons does not have"},
             Case{R"(
UI.Collect: '{num} sammeln <sprite name="icons_Stardust">'
UI.Title: '<size=40px>Tarnwick'
UI.Extra: 'Mehr'
)",
                  "there is no term 'UI.Extra'"},
         }) {
        SCOPED_TRACE(check.german);
        // Only German gets a file here. The two Chinese languages have none, and the first case
        // proves that this is not a mistake in itself.
        const auto mistakes = MistakesIn({{"locale/de.yaml", check.german}});
        if (!*check.mistake) {
            EXPECT_TRUE(mistakes.empty()) << mistakes.front();
            continue;
        }
        // Without this, the loop below would pass on an empty list without checking anything.
        ASSERT_FALSE(mistakes.empty());
        for (const std::string& mistake : mistakes)
            EXPECT_NE(mistake.find("locale/de.yaml"), std::string::npos) << mistake;
        // One case may give several messages, such as an unknown icon that also differs from the
        // English token. It is enough that one contains the expected part, while the loop above
        // holds all of them to the German file.
        EXPECT_TRUE(std::ranges::any_of(mistakes, [&](const std::string& mistake) {
            return mistake.find(check.mistake) != std::string::npos;
        }));
    }
}

// Three translations have UI.Title and English does not. The fault lies in English, so it must be
// named once, at the first file that has the term, and not three times.
TEST(LocalisationCheck, ATermMissingFromEnglishIsReportedOnce) {
    const char* const translated = "UI.Collect: '{num}'\nUI.Title: 'Tarnwick'\n";
    const auto mistakes = MistakesIn({{"locale/en.yaml", "UI.Collect: 'Collect {num}'\n"},
                                      {"locale/de.yaml", translated},
                                      {"locale/zh-Hans.yaml", translated},
                                      {"locale/zh-Hant.yaml", translated}});
    EXPECT_EQ(mistakes,
              std::vector<std::string>{
                  "content/locale/de.yaml:2: there is no term 'UI.Title' in content/locale/en.yaml"});
}

TEST(LocalisationCheck, FindsAnUnknownIconInEnglishToo) {
    // The icon is the only fault: no translation is given, and the one icon in the art folder is
    // icons_Stardust.
    const auto mistakes =
        MistakesIn({{"locale/en.yaml", R"(UI.Collect: '<sprite name="icons_Gold"> {num}')"}});
    ASSERT_EQ(mistakes.size(), 1u);
    EXPECT_NE(mistakes[0].find("'icons_Gold'"), std::string::npos) << mistakes[0];
}

TEST(Localisation, FollowsTheSystemUntilTheChoiceIsRemembered) {
    // Shared by all worlds below, and so the only way for one to affect the next.
    TemporaryFolder folder;
    struct Case {
        const char* systemLocale;
        const char* language;
    };
    // German comes first on purpose. If following the system stored its result, the later cases
    // would all come out German. An Austrian locale falls back on its language part, zh_TW matches
    // in full, zh_CN matches by zh, and a language that is not listed gives English.
    for (const Case& check : {
             Case{"de_AT.UTF-8", "German"},
             Case{"zh_TW.UTF-8", "Chinese (Traditional)"},
             Case{"zh_CN.UTF-8", "Chinese (Simplified)"},
             Case{"fr_FR.UTF-8", "English"},
             Case{"C", "English"},
             Case{"", "English"},
         }) {
        World world(AllTypes(), ContentSource{{}, {{"assets/languages.yaml", kLanguages}}});
        // Storage and the language list are in place before Localisation is added, as the language
        // is asked for right away.
        world.AddService<Storage>(folder.path);
        world.LoadAssets();
        EXPECT_EQ(world.AddService<Localisation>(check.systemLocale).CurrentLanguage(), check.language)
            << check.systemLocale;
    }

    {
        // The block ends this world, and its services with it, before the next one opens the same
        // folder.
        World world(AllTypes(), ContentSource{{}, {{"assets/languages.yaml", kLanguages}}});
        world.AddService<Storage>(folder.path);
        world.LoadAssets();
        // The choice differs from what de_DE would give, so the last check can tell a remembered
        // choice from the system's language.
        world.AddService<Localisation>("de_DE.UTF-8").SetLanguage("Chinese (Simplified)");
    }
    // The next start, in a fresh world as after a restart, keeps the choice over the system's language.
    World world(AllTypes(), ContentSource{{}, {{"assets/languages.yaml", kLanguages}}});
    world.AddService<Storage>(folder.path);
    world.LoadAssets();
    EXPECT_EQ(world.AddService<Localisation>("de_DE.UTF-8").CurrentLanguage(), "Chinese (Simplified)");
}

}  // namespace Tarnwick
