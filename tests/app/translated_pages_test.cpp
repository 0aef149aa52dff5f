#include <cstdlib>
#include <filesystem>

#include "engine/localisation/localisation.h"
#include "engine/localisation/localised_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/save/game_data_handler.h"
#include "support/page_world.h"

namespace Tarnwick {
namespace {

const std::vector<const char*> kLanguages{"English",
                                          "French",
                                          "German",
                                          "Spanish",
                                          "Portuguese (Brazil)",
                                          "Russian",
                                          "Turkish",
                                          "Japanese",
                                          "Chinese (Simplified)",
                                          "Chinese (Traditional)"};

/// A world that has chosen the language before it shows `page` over a plain sky.
std::unique_ptr<TestWorld> PageIn(const char* language, std::string_view page, IVec2 screen) {
    std::unique_ptr<TestWorld> world = ScreenWorld(PageScene(page, "", "page"), screen);
    Use<Localisation>().SetLanguage(language);
    if (!world->OpenScene("page")) throw std::runtime_error("The page has mistakes; see the log.");
    return world;
}

/// Every text shows all its characters, a translated one fits its box, and each stays in the picture and
/// overlaps no other.
void ExpectReadable(TestWorld& world, IVec2 screen) {
    std::vector<Ref<Text>> texts;
    world.At("Canvas").CollectInChildren(texts);
    std::vector<std::pair<std::string, Rect>> shown;
    for (const Ref<Text>& text : texts) {
        if (!text->IsLive() || text->GetText().empty()) continue;
        const std::string what = fmt::format("{} ({})", text->Owner().name, text->GetText());
        EXPECT_EQ(text->Laid().MissingGlyphs(), 0) << what;
        if (text->Owner().Get<LocalisedText>()) {
            EXPECT_FALSE(text->Laid().Overflows()) << what;
        }
        const Rect bounds = text->Rectangle().ScreenBounds();
        EXPECT_TRUE(bounds.min.x >= -0.5f && bounds.min.y >= -0.5f && bounds.Max().x <= screen.x + 0.5f &&
                    bounds.Max().y <= screen.y + 0.5f)
            << what;
        for (const auto& [name, other] : shown) {
            const bool apart = bounds.Max().x <= other.min.x + 0.5f || other.Max().x <= bounds.min.x + 0.5f ||
                               bounds.Max().y <= other.min.y + 0.5f || other.Max().y <= bounds.min.y + 0.5f;
            EXPECT_TRUE(apart) << what << " overlaps " << name;
        }
        shown.emplace_back(what, bounds);
    }
}

/// Draws the page when pictures are wanted, and names the picture after the language and the page.
void Show(TestWorld& world, std::string_view language, std::string_view page) {
    const char* folder = std::getenv("TARNWICK_TEST_PICTURES");
    if (!folder) return world.RunFrames();
    static_cast<DrawnWorld&>(world).Draw();
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    for (int number = 1; number < 100; ++number) {
        const std::filesystem::path drawn = fmt::format("{}/{}_{}.png", folder, test, number);
        if (std::filesystem::exists(drawn))
            std::filesystem::rename(drawn, fmt::format("{}/{}_{}_{}.png", folder, test, language, page));
    }
}

}  // namespace

TEST(TranslatedPages, EveryLanguageFitsTheMenusSettingsAndLoadout) {
    constexpr IVec2 kScreen{1280, 720};
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        {
            auto world = PageIn(language, "ui/main_menu", kScreen);
            world->RunSeconds(0.5f);
            Show(*world, language, "main_menu");
            ExpectReadable(*world, kScreen);
        }
        {
            auto world = PageIn(language, "ui/settings/settings", kScreen);
            for (const char* page : {"Menu", "Graphics", "Audio", "Language", "HUD", "Controls", "Reset"}) {
                SCOPED_TRACE(page);
                for (Object* child : world->At("Canvas/Page").Children())
                    child->SetActive(child->name == page);
                world->RunSeconds(0.5f);
                world->screenSize = kScreen;
                Show(*world, language, page);
                ExpectReadable(*world, kScreen);
            }
        }
        {
            auto world = PageIn(language, "ui/loadout/loadout", kScreen);
            GameDataHandler::Instance().gameData.stardustCollected = 2000;
            world->RunSeconds(0.5f);
            Show(*world, language, "loadout");
            ExpectReadable(*world, kScreen);
        }
        for (const char* page : {"ui/pause", "ui/end_of_round"}) {
            SCOPED_TRACE(page);
            auto world = PageIn(language, page, kScreen);
            world->RunSeconds(0.5f);
            Show(*world, language, std::string_view(page).substr(3));
            ExpectReadable(*world, kScreen);
        }
    }
}

}  // namespace Tarnwick
