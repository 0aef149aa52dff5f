/*
 * Checks the loadout shop and the settings pages, each in a small scene of its own. ShopWorld
 * links a test loadout to the game's global state, and its tests follow a purchase from choosing
 * an item through the dialogs to the balance, the selection and the save file. SettingsWorld does
 * the same for the settings components, whose changes must show up in the preferences, the
 * component or screen state and the labels. Save data, preferences and the current loadout are
 * reached through singletons, so tests set the balance or switch they depend on before acting.
 */
#include "engine/input/input.h"
#include "engine/localisation/localisation.h"
#include "engine/platform/screen.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/web_browser.h"
#include "game/framework/events/game_event_listener.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/records/items.h"
#include "game/framework/save/file_data_handler.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/save/player_preferences.h"
#include "game/interface/loadout/loadout_manager.h"
#include "game/interface/menus/ui_button_custom.h"
#include "game/interface/rounds/end_of_round.h"
#include "game/interface/settings/settings_manager.h"
#include "game/interface/settings/ui_menu_graphics.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

// Returned by reference, so a test can set the balance and later read what the shop did to it.
GameData& Save() {
    return GameDataHandler::Instance().gameData;
}

PlayerPreferences& Prefs() {
    return PlayerPrefsHandler::Instance().playerPrefs;
}

std::string Shown(TestWorld& world, std::string_view path) {
    return world.Get<Text>(path).GetText();
}

TEST(StardustText, PlacesTheIconAsEachLanguageDoes) {
    // The expected layouts fall into three groups: icon, one space, amount; amount directly
    // followed by the icon; and amount, two spaces, icon. A language not known to the function
    // yields an empty text instead of a default layout.
    const std::string tag = R"(<sprite name="icons_StardustSmall">)";
    const std::vector<std::pair<std::string, std::string>> cases{{"English", tag + " 120"},
                                                                 {"Turkish", tag + " 120"},
                                                                 {"Chinese (Traditional)", tag + " 120"},
                                                                 {"Russian", "120" + tag},
                                                                 {"Portuguese (Brazil)", "120" + tag},
                                                                 {"German", "120  " + tag},
                                                                 {"French", "120  " + tag},
                                                                 {"Klingon", ""}};
    for (const auto& [language, expected] : cases) {
        EXPECT_EQ(StardustText(language, 120, "icons_StardustSmall"), expected) << language;
    }
}

// The loadout shop, with two of the library's pilots (Roscoe costs 1500) and one record that is none of them.
constexpr std::string_view kShopAssets = R"(
CharacterData:
  Stranger: {characterName: Items.Pilot.Roscoe, cost: 10}
CharacterListPlayer:
  TestPilots: {characters: [Xander, Roscoe]}
WeaponListPlayer:
  TestWeapons:
ShipListPlayer:
  TestShips:
IntVariable:
  TestPilot:
  TestWeapon:
  TestShip:
PlayerLoadoutData:
  TestLoadout: {characterList: TestPilots, selectedCharacterNum: TestPilot, weaponList: TestWeapons,
                selectedWeaponNum: TestWeapon, shipList: TestShips, selectedShipNum: TestShip}
GameEvent:
  TestStardustChanged:
)";

constexpr std::string_view kShop = R"(
- template: save_system
- name: EventSystem
  components: {EventSystem: }
- name: Canvas
  components: {Canvas: }
  children:
    - name: Shop
      components:
        LoadoutManager:
          imageCharacterRoscoe: Pages/Characters/Roscoe
          UILockRoscoe: Pages/Characters/Roscoe/Lock
          menuLoadout: Pages/Loadout
          menuCharacter: Pages/Characters
          fullscreenOverlay: Pages/Overlay
          updateStardustUI: TestStardustChanged
          menuUnlock: Pages/Unlock
          menuUnlock_backButton_UIButtonCustom: Pages/Unlock/Back
          headerLockedText: Pages/Unlock/Header
          unlockItemText: Pages/Unlock/Question
          menuNotEnoughStardust: Pages/Short
          menuNotEnoughStardust_backButton_UIButtonCustom: Pages/Short/Back
          headerNotEnoughStardustText: Pages/Short/Header
          remainderNotEnoughStardustText: Pages/Short/Remainder
      children:
        - name: Pages
          children:
            - name: Loadout
              active: false
              children:
                - name: Stardust
                  components: {Text: {font: FontRegular}, StardustDisplay: {text: .}}
            - name: Characters
              children:
                - name: Roscoe
                  components: {Image: {color: "#555555"}, Button: }
                  children: [{name: Lock, components: {Image: }}]
            - {name: Overlay, active: false}
            - name: Unlock
              active: false
              children:
                - {name: Header, components: {Text: {font: FontRegular}}}
                - {name: Question, components: {Text: {font: FontRegular}}}
                - {name: Back, components: {Button: , UIButtonCustom: {isBackButton: true}}}
            - name: Short
              active: false
              children:
                - {name: Header, components: {Text: {font: FontRegular}}}
                - {name: Remainder, components: {Text: {font: FontRegular}}}
                - {name: Back, components: {Button: , UIButtonCustom: {isBackButton: true}}}
)";

// A world holding the shop scene and its own loadout records. TestPilots lists Xander at index 0
// and Roscoe at index 1, and those positions are the values the selection variable takes. Stranger
// carries Roscoe's name but belongs to no list, and costs only 10. The weapon and ship lists are
// empty, as these tests deal with pilots alone.
struct ShopWorld : TestWorld {
    ShopWorld()
        : TestWorld(ShippedContent({{"scenes/test.yaml", std::string(kShop)},
                                    {"assets/test_shop.yaml", std::string(kShopAssets)}})) {
        // The record can be looked up only after the base class has loaded the assets, and it is
        // set before the first frames so that the shop finds it when it starts.
        GlobalGameVariables::Instance().playerData = &GetAsset<PlayerLoadoutData>("TestLoadout");
        RunFrames(2);
    }

    LoadoutManager& Shop() { return Get<LoadoutManager>("Canvas/Shop"); }
    // Reads the page's own active flag; the name is the one under Pages in the scene.
    bool Open(std::string_view page) { return At(fmt::format("Canvas/Shop/Pages/{}", page)).IsActiveSelf(); }
};

TEST(LoadoutManager, OpensTheDialogThatTheBalanceAllows) {
    ShopWorld world;
    auto& roscoe = world.GetAsset<CharacterData>("Roscoe");
    // One short of Roscoe's price of 1500, the highest balance that must still be refused.
    Save().stardustCollected = 1499;
    world.Shop().SelectCharacter(&roscoe);
    EXPECT_TRUE(world.Open("Short"));
    EXPECT_TRUE(world.Open("Overlay"));
    EXPECT_FALSE(world.Open("Unlock"));
    // The text is translated, so only the price is looked for and not the whole sentence.
    EXPECT_NE(Shown(world, "Canvas/Shop/Pages/Short/Remainder").find("1500"), std::string::npos);
    // Its back button returns to the item page.
    EXPECT_EQ(world.Get<UIButtonCustom>("Canvas/Shop/Pages/Short/Back").menuToOpen.Get(),
              &world.At("Canvas/Shop/Pages/Characters"));

    // The first dialog is closed by hand, so the second choice starts without it.
    world.At("Canvas/Shop/Pages/Short").SetActive(false);
    // A balance equal to the price is enough; the purchase would leave exactly zero.
    Save().stardustCollected = 1500;
    world.Shop().SelectCharacter(&roscoe);
    EXPECT_TRUE(world.Open("Unlock"));
    EXPECT_NE(Shown(world, "Canvas/Shop/Pages/Unlock/Question").find("Roscoe"), std::string::npos);
    EXPECT_NE(Shown(world, "Canvas/Shop/Pages/Unlock/Header").find("1500"), std::string::npos);
}

TEST(LoadoutManager, APurchaseChargesOnceSavesAndSelectsTheItem) {
    ShopWorld world;
    auto& roscoe = world.GetAsset<CharacterData>("Roscoe");
    // Leaves 1800 - 1500 = 300 after one purchase. The remainder is below the price but above
    // zero, so a second charge would show in the balance.
    Save().stardustCollected = 1800;
    world.Shop().SelectCharacter(&roscoe);
    // Looking at a locked pilot does not make it the one flown.
    EXPECT_EQ(world.GetAsset<IntVariable>("TestPilot").value, 0);

    // Buys the item picked by the last SelectCharacter call; the method takes no argument, so
    // choosing must come first.
    world.Shop().UnlockItem();
    world.Shop().UnlockItem();  // A second confirmation, as from a double press.
    EXPECT_EQ(Save().stardustCollected, 300);
    EXPECT_TRUE(Save().isUnlocked_Character_Roscoe);
    // Roscoe's index in TestPilots. The purchase selects the pilot too, and the next line checks
    // that the save remembers the choice.
    EXPECT_EQ(world.GetAsset<IntVariable>("TestPilot").value, 1);
    EXPECT_EQ(Save().lastSelectedCharacterInt, 1);
    // The scene gives the card a dark grey tint, so white shows that the purchase redrew it as
    // owned.
    EXPECT_EQ(world.Get<Image>("Canvas/Shop/Pages/Characters/Roscoe").color, (Color{1, 1, 1, 1}));
    EXPECT_FALSE(world.At("Canvas/Shop/Pages/Characters/Roscoe/Lock").IsActiveSelf());
    // The purchase ends on the loadout page, with both the dialog and the pilot page closed.
    EXPECT_TRUE(world.Open("Loadout"));
    EXPECT_FALSE(world.Open("Unlock"));
    EXPECT_FALSE(world.Open("Characters"));
    // The display was on a closed page until now, so it must show the new balance when that page
    // opens.
    EXPECT_EQ(Shown(world, "Canvas/Shop/Pages/Loadout/Stardust"), R"(<sprite name="icons_Stardust"> 300)");

    // A second handler reads the file from disk, so the check does not rest on the data held in
    // memory.
    FileDataHandler file(Use<Storage>().DataFolder(), "save.json", false);
    // Must stop the test on failure, since the next line reads through the optional, which has to
    // hold a value.
    ASSERT_TRUE(file.Load().has_value());
    EXPECT_EQ(file.Load()->stardustCollected, 300);
}

TEST(LoadoutManager, BuysNothingThatCannotBeAffordedOrIsNotInTheLibrary) {
    ShopWorld world;
    // Whatever opened the dialog, a confirmation never takes the balance below zero.
    Save().stardustCollected = 100;
    // At 100 against a price of 1500 the purchase is confirmed directly, without the unlock dialog
    // having been offered. UnlockItem has to check the balance itself.
    world.Shop().SelectCharacter(&world.GetAsset<CharacterData>("Roscoe"));
    world.Shop().UnlockItem();
    EXPECT_EQ(Save().stardustCollected, 100);
    EXPECT_FALSE(Save().isUnlocked_Character_Roscoe);

    // A record that is not one of the library's counts as locked, and cannot be bought.
    world.Shop().SelectCharacter(&world.GetAsset<CharacterData>("Stranger"));
    // The price of 10 is within the balance of 100, so the unlock dialog opens. Only the missing
    // place in the library stops the purchase; otherwise the balance would fall to 90.
    EXPECT_TRUE(world.Open("Unlock"));
    world.Shop().UnlockItem();
    EXPECT_EQ(Save().stardustCollected, 100);

    // An owned one goes straight back to the loadout page and is selected.
    world.Shop().SelectCharacter(&world.GetAsset<CharacterData>("Xander"));
    EXPECT_TRUE(world.Open("Loadout"));
    EXPECT_EQ(Save().stardustCollected, 100);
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

// A world for the settings scene above, with the event that the audio page raises when music goes
// off. The HUD page names its elements through .., so Elements must stay its sibling. The grid has
// four columns but only three buttons, all in the first column and all inactive to begin with.
struct SettingsWorld : TestWorld {
    SettingsWorld()
        : TestWorld(ShippedContent({{"scenes/test.yaml", std::string(kSettings)},
                                    {"assets/test_settings.yaml", "GameEvent: {TestMusicOff: }"}})) {
        // The components need these frames to start before a test uses them.
        RunFrames(2);
    }
    UIMenuGraphics& Graphics() { return Get<UIMenuGraphics>("Canvas/Graphics"); }
};

TEST(UIMenuResolution, KeepsEachSizeOnceAndShowsColumnsByCount) {
    const std::vector<IVec2> display{{1280, 720}, {1920, 1080}, {1920, 1080}, {1280, 720}};
    // Neighbouring repeats collapse into one, while a size that returns later is kept: four
    // entries become three, with 1280 by 720 both first and last.
    EXPECT_EQ(UIMenuResolution::Condense(display),
              (std::vector<IVec2>{{1280, 720}, {1920, 1080}, {1280, 720}}));

    // Each further ten sizes open one more column: 9 show one, 10 show two, 20 show three and 30
    // show all four. The values just below each step, 19 and 29, make sure that a column does not
    // open early.
    for (const auto& [count, shown] :
         std::vector<std::pair<int, std::array<bool, 4>>>{{9, {true, false, false, false}},
                                                          {10, {true, true, false, false}},
                                                          {19, {true, true, false, false}},
                                                          {20, {true, true, true, false}},
                                                          {29, {true, true, true, false}},
                                                          {30, {true, true, true, true}}}) {
        // A fresh world for every row, so columns closed for one count cannot affect the next.
        SettingsWorld world;
        std::vector<IVec2> sizes;
        // Every width is different, which keeps the count equal to the number of sizes passed in.
        for (int i = 0; i < count; ++i) sizes.emplace_back(800 + i, 600);
        // Opened beforehand so that BuildGrid has to close the unneeded columns, not merely leave
        // them closed.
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
    // Buttons are filled in list order, so the second size lands on R1 and its button is switched
    // on.
    world.Get<UIMenuResolution>("Canvas/Grid").BuildGrid({{1024, 768}, {1280, 720}});
    EXPECT_TRUE(world.At("Canvas/Grid/Column0/R1").IsActiveSelf());
    auto& second = world.Get<UIButtonResolution>("Canvas/Grid/Column0/R1");
    EXPECT_EQ(second._resolution, Vec2(1280, 720));
    const Navigation& navigation = world.Get<Button>("Canvas/Grid/Column0/R1").navigation;
    // The link is set by the grid and not worked out from positions, because Back is outside the
    // columns.
    EXPECT_EQ(navigation.mode, NavigationMode::Explicit);
    EXPECT_EQ(navigation.selectOnUp.Get(), &world.Get<Button>("Canvas/Back"));

    // One press must carry the size through to the preferences, the graphics page named in the
    // grid's uiMenuGraphics, and the label on that page.
    second.SetResolution();
    EXPECT_EQ(Prefs().screenWidth, 1280);
    EXPECT_EQ(world.Graphics().currentResolution.width, 1280);
    EXPECT_EQ(Shown(world, "Canvas/Graphics/Size"), "1280 x 720");
}

TEST(UIMenuGraphics, StepsWrapAndAHeldStickRepeatsEachInterval) {
    SettingsWorld world;
    UIMenuGraphics& graphics = world.Graphics();
    // Three fixed sizes, so that the last index is 2 whatever display runs the test.
    graphics.resolutions = {{800, 600}, {1024, 768}, {1280, 720}};
    graphics.currentResolutionNum = 2;
    // UpdateResolution wraps in both directions: 2 goes up to 0, and 0 goes back down to 2.
    graphics.UpdateResolution(1);
    EXPECT_EQ(graphics.currentResolutionNum, 0);
    graphics.UpdateResolution(-1);
    EXPECT_EQ(graphics.currentResolutionNum, 2);
    // ResolutionUp does not wrap. At the last index it changes nothing, and the label still shows
    // that size.
    graphics.ResolutionUp();
    EXPECT_EQ(graphics.currentResolutionNum, 2);
    EXPECT_EQ(Shown(world, "Canvas/Graphics/Size"), "1280 x 720");

    graphics.currentResolutionNum = 0;
    InputPlayer& player = Use<Input>().Player(0);
    // Steps time one frame at a time for the given number of seconds and polls ChangeResolution
    // after each, with the stick's position unchanged throughout.
    const auto holdFor = [&](float axis, float seconds) {
        player.SetVirtual("UIHorizontal", axis);
        for (float t = 0; t < seconds; t += TestWorld::kFrame) {
            world.RunFrames();
            graphics.ChangeResolution();
        }
    };
    // Sits exactly on the threshold, which must be exceeded: after 1.5 seconds the index is still
    // 0, while 0.11 below is enough to move it.
    holdFor(0.1f, 1.5f);
    EXPECT_EQ(graphics.currentResolutionNum, 0);
    holdFor(0.11f, 1.5f);  // Once at once, and again after a second.
    EXPECT_EQ(graphics.currentResolutionNum, 2);
    // The release makes the next push count as a new one. Only about 0.7 seconds separate the last
    // step from the end of the final push, less than the repeat interval, yet the index moves from
    // 2 to 0.
    holdFor(0, 0.1f);
    holdFor(0.5f, 0.1f);
    EXPECT_EQ(graphics.currentResolutionNum, 0);
}

TEST(UIMenuGraphics, ADisplayWithoutSizesOffersThePresentOne) {
    SettingsWorld world;
    UIMenuGraphics& graphics = world.Graphics();
    // Emptied first, so the single entry checked below can only come from TakeResolutions.
    graphics.resolutions.clear();
    graphics.TakeResolutions({}, {1366, 768});
    // Stops the test if the list is still empty, because the steps below rely on an entry being
    // there.
    ASSERT_EQ(graphics.resolutions.size(), 1u);
    EXPECT_EQ(graphics.currentResolution.width, 1366);
    // The one entry is both first and last, so a step returns to it.
    graphics.UpdateResolution(1);
    EXPECT_EQ(graphics.currentResolution.height, 768);
}

TEST(UIMenuGraphics, TheSwitchesChangeTheScreenAndTheirLabels) {
    SettingsWorld world;
    UIMenuGraphics& graphics = world.Graphics();
    // Both switches are compared with the value found at the start, so the test holds whichever
    // way they were set.
    const bool vsync = Prefs().vsyncEnabled;
    graphics.ToggleVSYNC();
    EXPECT_EQ(Prefs().vsyncEnabled, !vsync);
    EXPECT_EQ(Use<Screen>().HasVSync(), !vsync);
    EXPECT_EQ(Shown(world, "Canvas/Graphics/VSync"), OnOffText(!vsync));
    // The second press must undo the first on the screen too, which also leaves vertical sync as
    // it was.
    graphics.ToggleVSYNC();
    EXPECT_EQ(Use<Screen>().HasVSync(), vsync);

    const bool fullscreen = Prefs().fullscreenEnabled;
    graphics.ToggleFullscreen();
    EXPECT_EQ(Prefs().fullscreenEnabled, !fullscreen);
    EXPECT_EQ(Shown(world, "Canvas/Graphics/Fullscreen"), OnOffText(!fullscreen));
    // Returns fullscreen to its starting value.
    graphics.ToggleFullscreen();
}

TEST(SettingsPages, HudSwitchesAndSoundSwitchesKeepTheSettings) {
    SettingsWorld world;
    auto& hud = world.Get<SettingsManager>("Canvas/Hud");
    hud.UIToggleAllOff();
    for (const char* element : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
        EXPECT_FALSE(world.At(fmt::format("Canvas/Elements/{}", element)).IsActiveSelf()) << element;
    }
    // Any one preference still on makes the whole expression true and fails the check, so all
    // eight must be off.
    EXPECT_FALSE(Prefs().UICharacter || Prefs().UIScore || Prefs().UIEnergy || Prefs().UIWave ||
                 Prefs().UIObjectives || Prefs().UIEnergyCritical || Prefs().UIAbility || Prefs().UIWaveBig);
    // From everything off, one flip must bring back element B, which the scene ties to the score,
    // and store the change.
    hud.FlipScore();
    EXPECT_TRUE(world.At("Canvas/Elements/B").IsActiveSelf());
    EXPECT_TRUE(Prefs().UIScore);
    hud.UIToggleAllOn();
    EXPECT_TRUE(Prefs().UIWaveBig);

    auto& audio = world.Get<UIMenuAudio>("Canvas/Audio");
    // Set on by hand, because the event checked below belongs to switching music off.
    Prefs().musicOn = true;
    int raised = 0;
    Object& listening = world.CreateObject("Listening");
    auto& listener = listening.Add<GameEventListener>();
    // The entry starts with no responses; the counter is added to it next, and Register follows
    // once the entry is complete.
    listener.gameEventListeners.push_back({&world.GetAsset<GameEvent>("TestMusicOff"), {}});
    listener.gameEventListeners.back().responses.Add(&listening, [&] { ++raised; });
    listener.Register();
    audio.ToggleMusicButton();
    EXPECT_FALSE(Prefs().musicOn);
    EXPECT_EQ(raised, 1);
    // The expected word is looked up in the current language, under the key the fullscreen switch
    // uses for "off".
    EXPECT_EQ(Shown(world, "Canvas/Audio/Music"),
              Use<Localisation>().Translate("UI.SettingsMenu.GraphicsMenu.Fullscreen.Off"));
    audio.ToggleMusicButton();
    EXPECT_TRUE(Prefs().musicOn);
}

TEST(UIMenuURL, OpensOnlyWebAddressesAndHidesWithoutOne) {
    // An address counts only with an http or https scheme, in any case, and a host after it. File
    // and script addresses fail, as do those with a space or a quote in them.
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
    // One object without an address, one with a web address and one with a file address, to check
    // hiding and opening through the component itself.
    TestWorld world(ShippedContent({{"scenes/test.yaml", R"(
- {name: Empty, components: {UIMenuURL: }}
- {name: Site, components: {UIMenuURL: {targetURL: "https://example.org"}}}
- {name: Local, components: {UIMenuURL: {targetURL: "file:///tmp/x"}}}
)"}}));
    std::vector<std::string> opened;
    // Stands in for the real browser and keeps what it is given. The recorder refers to the local
    // list, so the list has to outlive any call made through it.
    Use<WebBrowser>().opener = [&](const std::string& address) {
        opened.push_back(address);
        return true;
    };
    world.RunFrames();
    EXPECT_FALSE(world.At("Empty").IsActiveSelf());
    world.Get<UIMenuURL>("Site").OpenURL();
    world.Get<UIMenuURL>("Local").OpenURL();
    // Both objects were asked to open their address, but only the web one got through, unchanged.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org"});
}

}  // namespace
}  // namespace Tarnwick
