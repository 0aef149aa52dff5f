/*
 * Checks the loadout shop from selection to purchase, the placing of the currency icon in text,
 * and the translation of the item texts. The shop tests lay a small scene and a small library over
 * the shipped content, set a balance in the shared save data, and then call the manager directly.
 * SelectCharacter opens a page according to ownership and balance, and UnlockItem acts on the item
 * selected last, so the selection has to come first. Results are read from the pages switched on,
 * the texts shown, the save data in memory and the save file on disk.
 */
#include "engine/localisation/language.h"
#include "engine/localisation/localisation.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/records/items.h"
#include "game/framework/records/loadout.h"
#include "game/framework/save/file_data_handler.h"
#include "game/framework/save/game_data_handler.h"
#include "game/interface/loadout/loadout_manager.h"
#include "game/interface/menus/ui_button_custom.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

// Returns a reference into the same save data the shop works on, so a balance written through it
// is the one the shop checks and charges.
GameData& Save() {
    return GameDataHandler::Instance().gameData;
}

std::string Shown(TestWorld& world, std::string_view path) {
    return world.Get<Text>(path).GetText();
}

TEST(StardustText, PlacesTheIconAsEachLanguageDoes) {
    // Where the icon stands, written with {} for it.
    const std::vector<std::pair<std::string, std::string>> cases{{"English", "{} 120"},
                                                                 {"Turkish", "{} 120"},
                                                                 {"Chinese (Traditional)", "{} 120"},
                                                                 {"Russian", "120{}"},
                                                                 {"Portuguese (Brazil)", "120{}"},
                                                                 {"German", "120  {}"},
                                                                 {"French", "120  {}"},
                                                                 {"Klingon", ""}};
    // The pattern is known only at run time, hence fmt::runtime. An unknown language has an empty
    // pattern, which leaves the argument unused, so the function must return an empty string for
    // it.
    for (const auto& [language, expected] : cases) {
        EXPECT_EQ(StardustText(language, 120, "icons_StardustSmall"),
                  fmt::format(fmt::runtime(expected), R"(<sprite name="icons_StardustSmall">)"))
            << language;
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

// Paths in the manager are relative to Shop. Of the pages only Characters starts switched on, so
// any other page found open was opened by the manager. Roscoe's picture starts dark grey with its
// lock showing, which lets a purchase be seen in both.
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

struct ShopWorld : TestWorld {
    ShopWorld()
        : TestWorld(ShippedContent({{"scenes/test.yaml", std::string(kShop)},
                                    {"assets/test_shop.yaml", std::string(kShopAssets)}})) {
        // The library is set before the two frames run, so it is in place while the scene's
        // objects update. With it only Xander and Roscoe are on offer, and the weapon and ship
        // lists are empty.
        GlobalGameVariables::Instance().playerData = &GetAsset<PlayerLoadoutData>("TestLoadout");
        RunFrames(2);
    }

    LoadoutManager& Shop() { return Get<LoadoutManager>("Canvas/Shop"); }
    // Reads the page's own switch, which does not depend on whether its parents are active.
    bool Open(std::string_view page) { return At(fmt::format("Canvas/Shop/Pages/{}", page)).IsActiveSelf(); }
};

TEST(LoadoutManager, OpensTheDialogThatTheBalanceAllows) {
    ShopWorld world;
    auto& roscoe = world.GetAsset<CharacterData>("Roscoe");
    // One short of Roscoe's price of 1500, so the shortage page has to open and not the purchase
    // dialog.
    Save().stardustCollected = 1499;
    world.Shop().SelectCharacter(&roscoe);
    EXPECT_TRUE(world.Open("Short"));
    EXPECT_TRUE(world.Open("Overlay"));
    EXPECT_FALSE(world.Open("Unlock"));
    // The wording depends on the language, so only the price is looked for.
    EXPECT_NE(Shown(world, "Canvas/Shop/Pages/Short/Remainder").find("1500"), std::string::npos);
    // Its back button returns to the item page.
    EXPECT_EQ(world.Get<UIButtonCustom>("Canvas/Shop/Pages/Short/Back").menuToOpen.Get(),
              &world.At("Canvas/Shop/Pages/Characters"));

    // The shortage page is closed by hand, as nothing has pressed its back button. A balance equal
    // to the price, 1500 against 1500, must then be enough.
    world.At("Canvas/Shop/Pages/Short").SetActive(false);
    Save().stardustCollected = 1500;
    world.Shop().SelectCharacter(&roscoe);
    EXPECT_TRUE(world.Open("Unlock"));
    EXPECT_NE(Shown(world, "Canvas/Shop/Pages/Unlock/Question").find("Roscoe"), std::string::npos);
    EXPECT_NE(Shown(world, "Canvas/Shop/Pages/Unlock/Header").find("1500"), std::string::npos);
}

TEST(LoadoutManager, APurchaseChargesOnceAndSaves) {
    ShopWorld world;
    auto& roscoe = world.GetAsset<CharacterData>("Roscoe");
    Save().stardustCollected = 1800;
    world.Shop().SelectCharacter(&roscoe);
    // Looking at a locked pilot does not make it the one flown.
    EXPECT_EQ(world.GetAsset<IntVariable>("TestPilot").value, 0);

    // 1800 - 1500 leaves 300. A second charge would leave -1200.
    world.Shop().UnlockItem();
    world.Shop().UnlockItem();  // A second confirmation, as from a double press.
    EXPECT_EQ(Save().stardustCollected, 300);
    EXPECT_TRUE(Save().isUnlocked_Character_Roscoe);
    // Which item is flown is the round sequence's to record, as the scene wires it.
    EXPECT_EQ(world.GetAsset<IntVariable>("TestPilot").value, 0);
    EXPECT_EQ(Save().lastSelectedCharacterInt, 0);
    // No frame runs after the purchase, so UnlockItem itself must have brought the picture, the
    // lock, the pages and the balance text up to date before it returned.
    EXPECT_EQ(world.Get<Image>("Canvas/Shop/Pages/Characters/Roscoe").color, (Color{1, 1, 1, 1}));
    EXPECT_FALSE(world.At("Canvas/Shop/Pages/Characters/Roscoe/Lock").IsActiveSelf());
    EXPECT_TRUE(world.Open("Loadout"));
    EXPECT_FALSE(world.Open("Unlock"));
    EXPECT_FALSE(world.Open("Characters"));
    EXPECT_EQ(Shown(world, "Canvas/Shop/Pages/Loadout/Stardust"), R"(<sprite name="icons_Stardust"> 300)");

    // Reads the save back from disk through a handler of its own. Nothing in the test asks for a
    // save, so the file shows that the purchase wrote it.
    FileDataHandler file(Use<Storage>().DataFolder(), "save.json", false);
    ASSERT_TRUE(file.Load().has_value());
    EXPECT_EQ(file.Load()->stardustCollected, 300);
}

TEST(LoadoutManager, BuysNothingThatCannotBeAffordedOrIsNotInTheLibrary) {
    ShopWorld world;
    // Whatever opened the dialog, a confirmation never takes the balance below zero.
    Save().stardustCollected = 100;
    // The balance is too small, but the test confirms all the same. Charging would leave 100 -
    // 1500 = -1400.
    world.Shop().SelectCharacter(&world.GetAsset<CharacterData>("Roscoe"));
    world.Shop().UnlockItem();
    EXPECT_EQ(Save().stardustCollected, 100);
    EXPECT_FALSE(Save().isUnlocked_Character_Roscoe);

    // A record that is not one of the library's counts as locked, and cannot be bought.
    world.Shop().SelectCharacter(&world.GetAsset<CharacterData>("Stranger"));
    // Stranger costs 10, which a balance of 100 covers, so the purchase dialog opens and the
    // refusal that follows cannot come from the price. The record also carries Roscoe's name, so a
    // lookup by name would mistake it for his.
    EXPECT_TRUE(world.Open("Unlock"));
    world.Shop().UnlockItem();
    EXPECT_EQ(Save().stardustCollected, 100);

    // An owned one goes straight back to the loadout page.
    world.Shop().SelectCharacter(&world.GetAsset<CharacterData>("Xander"));
    // Nothing here unlocks Xander, so he counts as owned from the start.
    EXPECT_TRUE(world.Open("Loadout"));
    EXPECT_EQ(Save().stardustCollected, 100);
}

// What the shop says of each item is a term of its own, written out in every language: no name or
// description is missing, empty, or left in English.
TEST(ItemRecords, EveryNameAndDescriptionIsTranslatedIntoEveryLanguage) {
    TestWorld world(ShippedContent());
    const Content& content = world.GetContent();
    std::vector<std::pair<std::string, std::string>> terms;  // The term, and whether it describes.
    const auto& shop = world.GetAsset<PlayerLoadoutData>("PlayerLoadout");
    for (const auto& pilot : shop.characterList->characters) {
        terms.emplace_back(pilot->characterName, "");
        terms.emplace_back(pilot->characterShortDescription, "describes");
        terms.emplace_back(pilot->characterDescription, "describes");
    }
    for (const auto& weapon : shop.weaponList->weapons) {
        terms.emplace_back(weapon->weaponName, "");
        terms.emplace_back(weapon->weaponShortDescription, "describes");
        terms.emplace_back(weapon->weaponDescription, "describes");
    }
    for (const auto& ship : shop.shipList->ships) {
        terms.emplace_back(ship->shipName, "");
        terms.emplace_back(ship->shipDescription, "describes");
        terms.emplace_back(ship->shipLongDescription, "describes");
    }
    // Each item gives three terms, so 45 means 15 items, and a new item raises the count by three.
    // The check also keeps empty lists from passing unnoticed, as the loops below would then have
    // nothing to compare.
    ASSERT_EQ(terms.size(), 45u);

    Localisation& words = Use<Localisation>();
    std::map<std::string, std::string> english;
    // English is read first because the later comparison needs it. The language is state of the
    // shared Localisation, so Translate answers in whichever was set last.
    words.SetLanguage("English");
    for (const auto& [term, describes] : terms) {
        // A missing term ends the test at once, while the EXPECT checks record a failure and go on
        // to the next term.
        ASSERT_TRUE(words.HasTerm(term)) << term << " is not a term";
        english[term] = words.Translate(term);
        EXPECT_FALSE(english[term].empty()) << term;
        if (!describes.empty()) {
            // A description must hold at least one space, so a single word is not enough.
            EXPECT_NE(english[term].find(' '), std::string::npos) << term << " says little";
        }
    }
    // The languages come from the content, so a new one is covered without a change here. English
    // is skipped because it would be compared with itself.
    for (const Language* language : content.FindAll<Language>()) {
        if (language->englishName == "English") continue;
        words.SetLanguage(language->englishName);
        for (const auto& [term, describes] : terms) {
            EXPECT_FALSE(words.Translate(term).empty()) << term << " in " << language->englishName;
            // A name may read the same as in English, so only descriptions have to differ.
            if (!describes.empty()) {
                EXPECT_NE(words.Translate(term), english[term]) << term << " in " << language->englishName;
            }
        }
    }
}

}  // namespace
}  // namespace Tarnwick
