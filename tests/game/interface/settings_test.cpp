/*
 * Checks the settings pages' behaviour in a small scene: the resolution grid, the graphics
 * switches, the HUD and music switches, and the link button. The tests call the page components
 * directly, then compare three places that must agree: the stored preferences, the component or
 * screen state, and the text shown. SettingsWorld loads the scene and runs its first frames before
 * a test touches it. Preferences come from a singleton, so a test reads the starting value or sets
 * it where the outcome depends on it.
 */
#include "engine/input/input.h"
#include "engine/localisation/localisation.h"
#include "engine/platform/screen.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/web_browser.h"
#include "game/framework/events/game_event_listener.h"
#include "game/framework/save/player_preferences.h"
#include "game/interface/rounds/end_of_round.h"
#include "game/interface/settings/settings_manager.h"
#include "game/interface/settings/ui_menu_graphics.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

// Returned by reference, so tests both read and change the live preferences through it.
PlayerPreferences& Prefs() {
    return PlayerPrefsHandler::Instance().playerPrefs;
}

std::string Shown(TestWorld& world, std::string_view path) {
    return world.Get<Text>(path).GetText();
}

// The settings pages, built from the shipped templates' parts in a small scene.
constexpr std::string_view kSettings = R"(
- name: EventSystem
  components: {EventSystem: }
- name: Canvas
  components: {Canvas: }
  children:
    - name: Graphics
      components:
        UIMenuGraphics: {textVSYNC: VSync, textFullscreen: Fullscreen, textResolutions: Size}
      children:
        - {name: VSync, components: {Text: {font: FontRegular}}}
        - {name: Fullscreen, components: {Text: {font: FontRegular}}}
        - {name: Size, components: {Text: {font: FontRegular}}}
    - name: Audio
      components:
        UIMenuAudio: {musicText: Music, sfxText: Sounds, toggleMusicOff: TestMusicOff}
      children:
        - {name: Music, components: {Text: {font: FontRegular}}}
        - {name: Sounds, components: {Text: {font: FontRegular}}}
    - name: Hud
      components:
        SettingsManager:
          UICharacter: {UIGameObject: ../Elements/A}
          UIScore: {UIGameObject: ../Elements/B}
          UIEnergy: {UIGameObject: ../Elements/C}
          UIWave: {UIGameObject: ../Elements/D}
          UIObjectives: {UIGameObject: ../Elements/E}
          UIEnergyCritical: {UIGameObject: ../Elements/F}
          UIAbility: {UIGameObject: ../Elements/G}
          UIWaveBig: {UIGameObject: ../Elements/H}
    - name: Elements
      children: [{name: A}, {name: B}, {name: C}, {name: D}, {name: E}, {name: F}, {name: G}, {name: H}]
    - name: Grid
      components:
        UIMenuResolution:
          columns: [Column0, Column1, Column2, Column3]
          resGameObjects: [Column0/R0, Column0/R1, Column0/R2]
          uiMenuGraphics: ../Graphics
      children:
        - name: Column0
          children:
            - {name: R0, active: false, components: {Button: , UIButtonResolution: {backButton: /Canvas/Back}}}
            - {name: R1, active: false, components: {Button: , UIButtonResolution: {backButton: /Canvas/Back}}}
            - {name: R2, active: false, components: {Button: , UIButtonResolution: {backButton: /Canvas/Back}}}
        - {name: Column1}
        - {name: Column2}
        - {name: Column3}
    - {name: Back, components: {Button: }}
)";

// A world holding the scene above, plus the TestMusicOff event that its audio page raises. Paths
// in the scene are relative to the object that holds the component, with .. for its parent; those
// starting with a slash begin at the scene's root. The elements A to H stand for the HUD parts in
// the order the SettingsManager lists them.
struct SettingsWorld : TestWorld {
    SettingsWorld()
        : TestWorld(ShippedContent({{"scenes/test.yaml", std::string(kSettings)},
                                    {"assets/test_settings.yaml", "GameEvent: {TestMusicOff: }"}})) {
        // Lets the components start before a test calls them.
        RunFrames(2);
    }
    UIMenuGraphics& Graphics() { return Get<UIMenuGraphics>("Canvas/Graphics"); }
};

TEST(UIMenuResolution, KeepsEachSizeOnceAndShowsColumnsByCount) {
    // Only a size equal to the one just before it is dropped. The second 1920 by 1080 goes, while
    // the last 1280 by 720 stays because another size lies between it and the first.
    const std::vector<IVec2> display{{1280, 720}, {1920, 1080}, {1920, 1080}, {1280, 720}};
    EXPECT_EQ(UIMenuResolution::Condense(display),
              (std::vector<IVec2>{{1280, 720}, {1920, 1080}, {1280, 720}}));

    // Column n appears once there are at least n times ten sizes, and the first is always shown.
    // So 19 sizes show columns 0 and 1, and the twentieth brings in column 2. The rows sit on both
    // sides of each threshold.
    for (const auto& [count, shown] :
         std::vector<std::pair<int, std::array<bool, 4>>>{{9, {true, false, false, false}},
                                                          {10, {true, true, false, false}},
                                                          {19, {true, true, false, false}},
                                                          {20, {true, true, true, false}},
                                                          {29, {true, true, true, false}},
                                                          {30, {true, true, true, true}}}) {
        SettingsWorld world;
        std::vector<IVec2> sizes;
        // The widths run upwards from 800, so no two sizes are equal and none can be merged before
        // counting. The scene has just three size buttons, so building must also cope with more
        // sizes than buttons.
        for (int i = 0; i < count; ++i) sizes.emplace_back(800 + i, 600);
        // All four columns are opened first, so a column found closed afterwards was closed by
        // BuildGrid.
        for (const char* column : {"Column0", "Column1", "Column2", "Column3"}) {
            world.At(fmt::format("Canvas/Grid/{}", column)).SetActive(true);
        }
        world.Get<UIMenuResolution>("Canvas/Grid").BuildGrid(sizes);
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(world.At(fmt::format("Canvas/Grid/Column{}", column)).IsActiveSelf(), shown[column])
                << count << " sizes, column " << column;
        }
    }
}

TEST(UIMenuResolution, FillsItsButtonsAndLeadsUpAndDownToTheBackButton) {
    SettingsWorld world;
    // Two sizes go to the first two buttons in order, so R1 gets 1280 by 720. It is inactive in
    // the scene, and being active now shows that the grid switched it on.
    world.Get<UIMenuResolution>("Canvas/Grid").BuildGrid({{1024, 768}, {1280, 720}});
    EXPECT_TRUE(world.At("Canvas/Grid/Column0/R1").IsActiveSelf());
    auto& second = world.Get<UIButtonResolution>("Canvas/Grid/Column0/R1");
    EXPECT_EQ(second._resolution, Vec2(1280, 720));
    const Navigation& navigation = world.Get<Button>("Canvas/Grid/Column0/R1").navigation;
    EXPECT_EQ(navigation.mode, NavigationMode::Explicit);
    // Moving up from a size button leads to the back button, which lies outside the grid; the link
    // must be set explicitly to get there.
    EXPECT_EQ(navigation.selectOnUp.Get(), &world.Get<Button>("Canvas/Back"));

    // Choosing a size has to reach the stored preference, the graphics page that the grid points
    // to, and that page's label.
    second.SetResolution();
    EXPECT_EQ(Prefs().screenWidth, 1280);
    EXPECT_EQ(world.Graphics().currentResolution.width, 1280);
    EXPECT_EQ(Shown(world, "Canvas/Graphics/Size"), "1280 x 720");
}

TEST(UIMenuGraphics, StepsWrapAndAHeldStickRepeatsEachInterval) {
    SettingsWorld world;
    UIMenuGraphics& graphics = world.Graphics();
    // The list is replaced by three known sizes, so the indexes below do not depend on the display
    // the test runs on.
    graphics.resolutions = {{800, 600}, {1024, 768}, {1280, 720}};
    graphics.currentResolutionNum = 2;
    // Stepping past either end wraps: from 2 one step up gives 0, and from 0 one step down gives
    // 2.
    graphics.UpdateResolution(1);
    EXPECT_EQ(graphics.currentResolutionNum, 0);
    graphics.UpdateResolution(-1);
    EXPECT_EQ(graphics.currentResolutionNum, 2);
    // ResolutionUp, unlike UpdateResolution, stops at the last size, so the index stays 2.
    graphics.ResolutionUp();
    EXPECT_EQ(graphics.currentResolutionNum, 2);
    EXPECT_EQ(Shown(world, "Canvas/Graphics/Size"), "1280 x 720");

    graphics.currentResolutionNum = 0;
    InputPlayer& player = Use<Input>().Player(0);
    // Holds the axis at one value and calls ChangeResolution once per frame, with time passing in
    // between. The value stays set after the call returns, until the next holdFor changes it.
    const auto holdFor = [&](float axis, float seconds) {
        player.SetVirtual("UIHorizontal", axis);
        for (float t = 0; t < seconds; t += TestWorld::kFrame) {
            world.RunFrames();
            graphics.ChangeResolution();
        }
    };
    // A push of exactly 0.1 does not count as held, however long it lasts; 0.11 does.
    holdFor(0.1f, 1.5f);
    EXPECT_EQ(graphics.currentResolutionNum, 0);
    holdFor(0.11f, 1.5f);  // Once at once, and again after a second.
    EXPECT_EQ(graphics.currentResolutionNum, 2);
    // Letting go ends the wait between repeats. The last step was about half a second ago, so
    // without the release the next push would still fall inside the one-second interval. Instead
    // it steps at once, from 2 round to 0.
    holdFor(0, 0.1f);
    holdFor(0.5f, 0.1f);
    EXPECT_EQ(graphics.currentResolutionNum, 0);
}

TEST(UIMenuGraphics, ADisplayWithoutSizesOffersThePresentOne) {
    SettingsWorld world;
    UIMenuGraphics& graphics = world.Graphics();
    graphics.resolutions.clear();
    // With no sizes reported, the present one becomes the only entry in the list.
    graphics.TakeResolutions({}, {1366, 768});
    ASSERT_EQ(graphics.resolutions.size(), 1u);
    EXPECT_EQ(graphics.currentResolution.width, 1366);
    // With a single entry a step wraps onto itself, so the size must not change.
    graphics.UpdateResolution(1);
    EXPECT_EQ(graphics.currentResolution.height, 768);
}

TEST(UIMenuGraphics, TheSwitchesChangeTheScreenAndTheirLabels) {
    SettingsWorld world;
    UIMenuGraphics& graphics = world.Graphics();
    // The starting value is read rather than assumed, and the second toggle at the end restores
    // it.
    const bool vsync = Prefs().vsyncEnabled;
    graphics.ToggleVSYNC();
    EXPECT_EQ(Prefs().vsyncEnabled, !vsync);
    EXPECT_EQ(Use<Screen>().HasVSync(), !vsync);
    EXPECT_EQ(Shown(world, "Canvas/Graphics/VSync"), OnOffText(!vsync));
    graphics.ToggleVSYNC();
    EXPECT_EQ(Use<Screen>().HasVSync(), vsync);

    const bool fullscreen = Prefs().fullscreenEnabled;
    graphics.ToggleFullscreen();
    EXPECT_EQ(Prefs().fullscreenEnabled, !fullscreen);
    EXPECT_EQ(Shown(world, "Canvas/Graphics/Fullscreen"), OnOffText(!fullscreen));
    // Puts fullscreen back as it was found.
    graphics.ToggleFullscreen();
}

TEST(SettingsPages, HudSwitchesAndSoundSwitchesKeepTheSettings) {
    SettingsWorld world;
    auto& hud = world.Get<SettingsManager>("Canvas/Hud");
    hud.UIToggleAllOff();
    // Every element must be hidden, and the label in the failure message tells which one was not.
    for (const char* element : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
        EXPECT_FALSE(world.At(fmt::format("Canvas/Elements/{}", element)).IsActiveSelf()) << element;
    }
    // Joined with "or", so one preference left on is enough to fail.
    EXPECT_FALSE(Prefs().UICharacter || Prefs().UIScore || Prefs().UIEnergy || Prefs().UIWave ||
                 Prefs().UIObjectives || Prefs().UIEnergyCritical || Prefs().UIAbility || Prefs().UIWaveBig);
    // Score is tied to element B in the scene, so flipping it must show B again and store the
    // switch, starting from everything off.
    hud.FlipScore();
    EXPECT_TRUE(world.At("Canvas/Elements/B").IsActiveSelf());
    EXPECT_TRUE(Prefs().UIScore);
    hud.UIToggleAllOn();
    EXPECT_TRUE(Prefs().UIWaveBig);

    auto& audio = world.Get<UIMenuAudio>("Canvas/Audio");
    // Starting from on makes the first press the one that turns music off and raises the event.
    Prefs().musicOn = true;
    int raised = 0;
    Object& listening = world.CreateObject("Listening");
    auto& listener = listening.Add<GameEventListener>();
    listener.gameEventListeners.push_back({&world.GetAsset<GameEvent>("TestMusicOff"), {}});
    listener.gameEventListeners.back().responses.Add(&listening, [&] { ++raised; });
    // Registered only once its event and response are in place, so the single raise below is
    // counted.
    listener.Register();
    audio.ToggleMusicButton();
    EXPECT_FALSE(Prefs().musicOn);
    EXPECT_EQ(raised, 1);
    // The sound label shares its "off" text with the fullscreen switch, hence the graphics key.
    EXPECT_EQ(Shown(world, "Canvas/Audio/Music"),
              Use<Localisation>().Translate("UI.SettingsMenu.GraphicsMenu.Fullscreen.Off"));
    audio.ToggleMusicButton();
    EXPECT_TRUE(Prefs().musicOn);
}

TEST(UIMenuURL, OpensOnlyWebAddressesAndHidesWithoutOne) {
    for (const auto& [address, web] :
         std::vector<std::pair<std::string, bool>>{{"https://example.org/tarnwick", true},
                                                   {"HTTP://example.org", true},
                                                   {"https://", false},
                                                   {"file:///etc/passwd", false},
                                                   {"javascript:alert(1)", false},
                                                   {"https://a.org/ b", false},
                                                   {"https://a.org/\"; rm -rf ~", false},
                                                   {"", false}}) {
        EXPECT_EQ(UIMenuURL::IsWebAddress(address), web) << address;
    }
    TestWorld world(ShippedContent({{"scenes/test.yaml", R"(
- {name: Empty, components: {UIMenuURL: }}
- {name: Site, components: {UIMenuURL: {targetURL: "https://example.org"}}}
- {name: Local, components: {UIMenuURL: {targetURL: "file:///tmp/x"}}}
)"}}));
    std::vector<std::string> opened;
    // The opener is replaced by one that only records the address, so no browser starts. It holds
    // a reference to the list above, which must exist for as long as the opener may be called.
    Use<WebBrowser>().opener = [&](const std::string& address) {
        opened.push_back(address);
        return true;
    };
    world.RunFrames();
    // An object without an address hides itself once frames run.
    EXPECT_FALSE(world.At("Empty").IsActiveSelf());
    world.Get<UIMenuURL>("Site").OpenURL();
    world.Get<UIMenuURL>("Local").OpenURL();
    // Exactly one entry: the file address was asked for as well, but never reached the opener.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org"});
}

}  // namespace
}  // namespace Tarnwick
