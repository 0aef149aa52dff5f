/*
 * Lays out the game's menu, settings, loadout, HUD, pause, round-end and credits pages at three
 * screen shapes, and checks that their texts stay on the screen and clear of one another. A layout
 * test builds a world from one scene, sets the save data or shared variables it needs, lets some
 * time run, then hands the page to DrawAt and ExpectReadable. Save data and preferences are
 * reached through singletons rather than through the world. Two further tests check values instead
 * of layout: which HUD parts the preferences hide, and what the round-end page shows and its
 * buttons set.
 */
#include <cstdlib>
#include <filesystem>

#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/records/items.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/save/player_preferences.h"
#include "game/framework/variables.h"
#include "game/interface/loadout/loadout_manager.h"
#include "game/interface/menus/ui_button_custom.h"
#include "game/interface/tweens/animation_controller.h"
#include "support/page_world.h"

namespace Tarnwick {
namespace {

/// Draws the page, and keeps the picture under the screen's size.
void DrawAt(TestWorld& world, IVec2 screen, std::string_view label = "") {
    // Pictures are wanted only when this variable names a folder. Without it nothing is drawn, but
    // frames still run, so changes made just before the call can take effect before the texts are
    // measured.
    const char* folder = std::getenv("TARNWICK_TEST_PICTURES");
    if (!folder) return world.RunFrames();
    // The cast is unchecked: whenever the folder is set, the world passed in must really be a
    // DrawnWorld.
    static_cast<DrawnWorld&>(world).Draw();
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    // A drawn picture is looked for under the running test's name and a number from 1 to 99, then
    // renamed by label and size: MainMenu_1.png at 1280 by 720 becomes MainMenu_1280x720.png. The
    // label keeps several pages of one test apart, as in SettingsAudio_1024x768.png.
    for (int number = 1; number < 100; ++number) {
        const std::filesystem::path drawn = fmt::format("{}/{}_{}.png", folder, test, number);
        if (!std::filesystem::exists(drawn)) continue;
        std::filesystem::rename(drawn,
                                fmt::format("{}/{}{}_{}x{}.png", folder, test, label, screen.x, screen.y));
    }
}

// Three different shapes: 16:9, the narrower 4:3, and an extra-wide one of about 2.37 to 1.
const std::vector<IVec2> kScreens{{1280, 720}, {1024, 768}, {2560, 1080}};

/// Every text on the page (or on the dialog at `root`, over it) lies inside the picture, and none overlaps
/// another.
void ExpectReadable(TestWorld& world, IVec2 screen, std::string_view root = "Canvas") {
    std::vector<Ref<Text>> texts;
    world.At(root).CollectInChildren(texts);
    std::vector<std::pair<std::string, Rect>> shown;
    for (const Ref<Text>& text : texts) {
        // Hidden and empty texts show nothing, so they may lie anywhere, even under another text.
        if (!text->IsLive() || text->GetText().empty()) continue;
        const Rect bounds = text->Rectangle().ScreenBounds();
        // Half a pixel of slack on each side absorbs rounding in the layout; a text reaching to
        // -0.4 passes, one at -0.6 fails.
        EXPECT_GE(bounds.min.x, -0.5f) << text->Owner().name;
        EXPECT_GE(bounds.min.y, -0.5f) << text->Owner().name;
        EXPECT_LE(bounds.Max().x, screen.x + 0.5f) << text->Owner().name;
        EXPECT_LE(bounds.Max().y, screen.y + 0.5f) << text->Owner().name;
        // Each text is compared only with those accepted before it, so a pair is tested once and
        // never against itself.
        for (const auto& [name, other] : shown) {
            // Two boxes are apart if either one ends before the other begins, across or down. With
            // the half-pixel slack, a box ending at 100.4 is apart from one starting at 100, but
            // one ending at 101 is not unless they are separated vertically.
            const bool apart = bounds.Max().x <= other.min.x + 0.5f || other.Max().x <= bounds.min.x + 0.5f ||
                               bounds.Max().y <= other.min.y + 0.5f || other.Max().y <= bounds.min.y + 0.5f;
            EXPECT_TRUE(apart) << text->Owner().name << " (" << text->GetText() << ") overlaps " << name;
        }
        shown.emplace_back(text->Owner().name, bounds);
    }
}

TEST(InterfacePages, MainMenu) {
    for (const IVec2 screen : kScreens) {
        // A new world for each size, so the layout is built for that size rather than adjusted
        // from the last one.
        auto made = ScreenWorld(PageScene("ui/main_menu"), screen);
        TestWorld& world = *made;
        world.RunSeconds(0.5f);
        DrawAt(world, screen);
        ExpectReadable(world, screen);
        EXPECT_FALSE(world.At("Canvas/Page/Holder/Panel/Website").IsActiveSelf());
        // Play must already be selected without any pointer input, so that a keyboard or gamepad
        // has a place to start from.
        EXPECT_EQ(EventSystem::Current()->CurrentSelected(), &world.At("Canvas/Page/Holder/Panel/Play"));
    }
}

/// Opens one page of a set and leaves the rest closed, as its buttons would.
void OpenOnly(TestWorld& world, std::string_view set, std::string_view page) {
    // Every child whose name differs is switched off, including children that are not pages, so a
    // caller that needs such a helper must switch it on again afterwards.
    for (Object* child : world.At(set).Children()) child->SetActive(child->name == page);
    world.RunSeconds(0.5f);
}

TEST(InterfacePages, Settings) {
    for (const IVec2 screen : kScreens) {
        auto made = ScreenWorld(PageScene("ui/settings/settings"), screen);
        TestWorld& world = *made;
        for (const char* page :
             {"Menu", "Graphics", "Resolutions", "Audio", "Language", "HUD", "Controls", "Reset"}) {
            OpenOnly(world, "Canvas/Page", page);
            world.screenSize =
                screen;  // The graphics page applies its resolution, which a test's screen keeps.
            DrawAt(world, screen, page);
            SCOPED_TRACE(page);
            ExpectReadable(world, screen);
            // Each page has to select something when it opens, or navigation without a pointer
            // would have no starting point.
            EXPECT_NE(EventSystem::Current()->CurrentSelected(), nullptr);
        }
    }
}

TEST(InterfacePages, Loadout) {
    for (const IVec2 screen : kScreens) {
        auto made = ScreenWorld(PageScene("ui/loadout/loadout"), screen);
        TestWorld& world = *made;
        GameData& data = GameDataHandler::Instance().gameData;
        // The balance is chosen to reach both dialogs below: it covers Roscoe's price, but not
        // Gertie's.
        data.stardustCollected = 2000;
        data.isUnlocked_Weapon_Spray = true;
        world.RunSeconds(0.5f);
        // The balance was written straight into the save data, so the display is told to read it
        // again before it is measured.
        world.Get<StardustDisplay>("Canvas/Page/Menu/Stardust").UpdateStardustCollectedUI();
        world.RunFrames();
        DrawAt(world, screen, "Menu");
        ExpectReadable(world, screen);

        for (const char* page : {"Characters", "Weapons", "Ships"}) {
            OpenOnly(world, "Canvas/Page", page);
            // The manager is a child of the same set as the pages, so OpenOnly has just switched
            // it off.
            world.At("Canvas/Page/LoadoutManager").SetActive(true);
            DrawAt(world, screen, page);
            SCOPED_TRACE(page);
            ExpectReadable(world, screen);
        }

        auto& shop = world.Get<LoadoutManager>("Canvas/Page/LoadoutManager");
        OpenOnly(world, "Canvas/Page", "Characters");
        world.At("Canvas/Page/LoadoutManager").SetActive(true);
        shop.SelectCharacter(&world.GetAsset<CharacterData>("Roscoe"));
        world.RunSeconds(0.5f);
        DrawAt(world, screen, "Unlock");
        // Only the dialog's own texts are compared, because the page beneath it stays in place and
        // its texts may lie under the dialog's.
        ExpectReadable(world, screen, "Canvas/Page/Unlock");
        EXPECT_EQ(EventSystem::Current()->CurrentSelected(),
                  &world.At("Canvas/Page/Unlock/Holder/Panel/Confirm"));

        // Backing out returns to the pilots with Roscoe's card still there to choose.
        world.Get<UIButtonCustom>("Canvas/Page/Unlock/Holder/Panel/Back").OnButtonDownOpenMenu();
        // The effects of the button are read only after two frames have run.
        world.RunFrames(2);
        EXPECT_FALSE(world.At("Canvas/Page/Overlay").IsActiveSelf());
        EXPECT_TRUE(world.At("Canvas/Page/Characters").IsActiveSelf());

        shop.SelectCharacter(&world.GetAsset<CharacterData>("Gertie"));
        world.RunSeconds(0.5f);
        DrawAt(world, screen, "NotEnough");
        ExpectReadable(world, screen, "Canvas/Page/NotEnough");
    }
}

TEST(InterfacePages, Hud) {
    for (const IVec2 screen : kScreens) {
        auto made = ScreenWorld(PageScene("ui/hud"), screen);
        TestWorld& world = *made;
        world.GetAsset<IntVariable>("Score").value = 0;
        world.RunFrames(2);
        // The warning and the banner are brought up together, so the check covers the HUD at its
        // most crowded here, with the banner's animation 0.8 seconds in.
        world.At("Canvas/Page/Frame/Critical/Warning").SetActive(true);
        world.Get<AnimationController>("Canvas/Page/Frame/Banner/Text").StartTime();
        world.RunSeconds(0.8f);
        DrawAt(world, screen);
        ExpectReadable(world, screen);
    }
}

TEST(InterfacePages, HudFollowsTheSettings) {
    TestWorld world(PageScene("ui/hud"));
    // Both switches go off before the first frames run, so the HUD meets them as it starts. Energy
    // is left alone and shows that the rest of the HUD stays visible.
    PlayerPreferences& prefs = PlayerPrefsHandler::Instance().playerPrefs;
    prefs.UIScore = false;
    prefs.UIAbility = false;
    world.RunFrames(2);
    EXPECT_FALSE(world.At("Canvas/Page/Frame/ScoreUI").IsActiveSelf());
    EXPECT_FALSE(world.At("Canvas/Page/Frame/Ability").IsActiveSelf());
    EXPECT_TRUE(world.At("Canvas/Page/Frame/Energy").IsActiveSelf());
    // The preferences live in a singleton, so the switches are put back on by hand.
    prefs.UIScore = true;
    prefs.UIAbility = true;
}

TEST(InterfacePages, PauseEndOfRoundAndCredits) {
    for (const IVec2 screen : kScreens) {
        for (const char* page : {"pause", "end_of_round", "credits"}) {
            auto made = ScreenWorld(PageScene(fmt::format("ui/{}", page)), screen);
            TestWorld& world = *made;
            GameDataHandler::Instance().gameData.highscore = 1840;
            world.GetAsset<IntVariable>("Score").value = 615;
            world.RunFrames(2);
            // The round-end page is closed first so that the next line opens it afresh, after the
            // score has been set.
            if (std::string_view(page) == "end_of_round") world.At("Canvas/Page").SetActive(false);
            world.At("Canvas/Page").SetActive(true);
            // Written after the page is activated, so this scale wins over any the page sets as it
            // opens. Credits run at eight times the speed.
            world.clock.scale = std::string_view(page) == "credits" ? 8 : 1;
            world.RunSeconds(std::string_view(page) == "credits" ? 1.5f : 0.5f);
            DrawAt(world, screen, page);
            SCOPED_TRACE(page);
            // For the credits only the part under Holder is checked; the other pages are checked
            // as a whole.
            ExpectReadable(world, screen,
                           std::string_view(page) == "credits" ? "Canvas/Page/Holder" : "Canvas");
            EXPECT_NE(EventSystem::Current()->CurrentSelected(), nullptr);
        }
    }
}

TEST(InterfacePages, EndOfRoundShowsTheRoundAndTheBest) {
    TestWorld world(PageScene("ui/end_of_round"));
    // The best is higher than the round's score, so the two values cannot be mistaken for each
    // other and the best has no reason to change.
    GameDataHandler::Instance().gameData.highscore = 1840;
    world.GetAsset<IntVariable>("Score").value = 615;
    world.RunFrames(2);
    EXPECT_EQ(world.Get<Text>("Canvas/Page/Scores/Best/Value").GetText(), "1840");
    // Reopening the page makes it show the score that was set after the world was built.
    world.At("Canvas/Page").SetActive(false);
    world.At("Canvas/Page").SetActive(true);
    EXPECT_EQ(world.Get<Text>("Canvas/Page/Scores/Score/Value").GetText(), "615");
    // Retry comes first because it sets the flag; the later check on ChangeLoadout then proves
    // that the button clears it, rather than finding it false from the start.
    world.Get<Button>("Canvas/Page/Holder/Panel/Retry").Press();
    EXPECT_TRUE(GlobalGameVariables::Instance().skipChangeLoadoutMenu);
    world.Get<Button>("Canvas/Page/Holder/Panel/ChangeLoadout").Press();
    EXPECT_FALSE(GlobalGameVariables::Instance().skipChangeLoadoutMenu);
}

}  // namespace
}  // namespace Tarnwick
