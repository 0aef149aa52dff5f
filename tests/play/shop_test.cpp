/*
 * Plays the shop in a PlayWorld and checks what the pages show, what the save holds and what ship
 * then flies. Each test starts with the launch held back, because the save has to be altered
 * before the loadout page is played; only then are choices made by keys or clicks. Expected values
 * come from the game's own records, so a changed price or text does not break a test. Save() gives
 * the one shared record that both the tests and the shop work on. The last test takes a screenshot
 * and measures the contrast of its pixels.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/localisation/localisation.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/combat/abilities/ability_controller.h"
#include "game/combat/energy/energy.h"
#include "game/combat/movement/thrust.h"
#include "game/combat/player/player_controller.h"
#include "game/combat/weapons/weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/records/items.h"
#include "game/framework/records/loadout.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/variables.h"
#include "game/interface/loadout/loadout_manager.h"
#include "play/play_world.h"

namespace Tarnwick {
namespace {

// Ends in a slash, so that page and card names are appended to it directly.
const std::string kLoadout = "Interface/Loadout Canvas/Loadout/";

GameData& Save() {
    return GameDataHandler::Instance().gameData;
}

// Takes the addresses of the flags, so that the loop writes into the save itself and not into
// copies. The twelve are the same items that the price test buys one by one; the first pilot and
// weapon, Xander and SingleShot, have no flag here.
void OwnEverything() {
    GameData& save = Save();
    for (bool* flag :
         {&save.isUnlocked_Character_Roscoe, &save.isUnlocked_Character_Sasha,
          &save.isUnlocked_Character_Olly, &save.isUnlocked_Character_Gertie,
          &save.isUnlocked_Weapon_DoubleShot, &save.isUnlocked_Weapon_HomingMissile,
          &save.isUnlocked_Weapon_Firework, &save.isUnlocked_Weapon_Spray, &save.isUnlocked_Ship_Heavy,
          &save.isUnlocked_Ship_Light, &save.isUnlocked_Ship_Floaty, &save.isUnlocked_Ship_Tuned}) {
        *flag = true;
    }
}

/// The shop worked with the keyboard, as a player does.
struct Keys {
    PlayWorld& game;

    // The key is held for a moment and then let go for a moment, so that the next Press of the
    // same key arrives as a new one and the page has time to react.
    void Press(Key key) {
        game.Key(key, true);
        game.Play(0.1f);
        game.Key(key, false);
        game.Play(0.2f);
    }

    /// Moves the selection with `back` as far as it goes, then with `forth` until it is on `name`.
    void MoveTo(const std::string& name, Key back, Key forth) {
        // Steps 0 to 5 press `back` and steps 6 to 13 press `forth`, so up to six moves reach the
        // near end and up to eight search from there. The name is tested before every press: a
        // card already selected costs none, and a card met on the way back ends the search early.
        for (int step = 0; step < 14 && SelectedName() != name; ++step) Press(step < 6 ? back : forth);
        ASSERT_EQ(SelectedName(), name);
    }

    /// From the loadout page: opens the page of `kind` ("Pilot", "Weapon", "Ship") and chooses `card`.
    void Choose(const std::string& kind, const std::string& card) {
        // The kinds stand in a column on the loadout page and the cards in a row on theirs, hence
        // the different key pairs. What the last Return leads to depends on the item: back to the
        // loadout page for an owned one, to a question for a locked one.
        MoveTo(kind, Key::Up, Key::Down);
        Press(Key::Return);
        MoveTo(card, Key::Left, Key::Right);
        Press(Key::Return);
    }
};

const Texture* Shown(PlayWorld& game, const std::string& image) {
    return game.Get<Image>(image).sprite.Get();
}

// A pilot, weapon and ship chosen on the loadout page are what the page, the HUD and the blast-off show,
// and what the round flies.
TEST(Shop, TheLoadoutChosenIsShownAndFlown) {
    struct Case {
        const char* pilot;
        int pilotAt;
        const char* weapon;
        int weaponAt;
        const char* ship;
        int shipAt;
    };
    // The numbers are positions in the record lists. None is 0, the choice a new save starts with,
    // so a choice that was ignored would show up as a difference.
    for (const Case& chosen :
         {Case{"Olly", 3, "Firework", 3, "Light", 2}, Case{"Gertie", 4, "Spray", 4, "Tuned", 4},
          Case{"Roscoe", 1, "HomingMissile", 2, "Heavy", 1}}) {
        SCOPED_TRACE(chosen.pilot);
        // Everything is owned before the first frames are played, so no choice below stops at a
        // question.
        PlayWorld game({.launch = false});
        OwnEverything();
        game.Play(1.5f);
        const auto& loadout = game.GetAsset<PlayerLoadoutData>("PlayerLoadout");
        const CharacterData& pilot = *loadout.characterList->characters[chosen.pilotAt];
        const WeaponData& weapon = *loadout.weaponList->weapons[chosen.weaponAt];
        const ShipData& ship = *loadout.shipList->ships[chosen.shipAt];
        // Ties the card's name to its list position: if the list were reordered, the test would
        // stop here and not compare against the wrong pilot further on.
        ASSERT_EQ(game.GetAsset<CharacterData>(chosen.pilot).characterName, pilot.characterName);

        Keys keys{game};
        keys.Choose("Pilot", chosen.pilot);
        keys.Choose("Weapon", chosen.weapon);
        keys.Choose("Ship", chosen.ship);
        // Proves that the third choice returned to the loadout page, whose cards are read next.
        ASSERT_TRUE(game.At(kLoadout + "Menu").IsActive());
        // Records hold translation keys, so each expected text goes through the same translation
        // as the page's.
        const Localisation& words = Use<Localisation>();
        const std::string cards = kLoadout + "Menu/Cards/";
        EXPECT_EQ(game.Get<Text>(cards + "Pilot/Name").GetText(), words.Translate(pilot.characterName));
        EXPECT_EQ(game.Get<Text>(cards + "Pilot/Description").GetText(),
                  words.Translate(pilot.characterShortDescription));
        EXPECT_EQ(game.Get<Text>(cards + "Weapon/Description").GetText(),
                  words.Translate(weapon.weaponShortDescription));
        EXPECT_EQ(game.Get<Text>(cards + "Ship/Description").GetText(),
                  words.Translate(ship.shipDescription));
        EXPECT_EQ(game.Get<Text>(kLoadout + "Menu/Holder/Panel/Ship/Value").GetText(),
                  words.Translate(ship.shipName));

        ASSERT_TRUE(game.Launch());
        EXPECT_EQ(Shown(game, "Interface/HUD/Frame/Cockpit/Pilot"), pilot.characterCockpitImage.Get());
        EXPECT_EQ(Shown(game, "Interface/HUD/Frame/Ability/Icon"), pilot.abilityIcon.Get())
            << "the HUD's ability icon is not the ability's";
        EXPECT_EQ(Shown(game, "Interface/Blast Off/Pilot/Picture"), pilot.characterCockpitImage.Get());
        EXPECT_EQ(Shown(game, "Interface/Blast Off/Weapon/Picture"), weapon.weaponImage.Get());
        EXPECT_EQ(Shown(game, "Interface/Blast Off/Ship/Picture"), ship.shipLoadoutImage.Get());

        // The player's transform sits on a child; the parts that the loadout sets are on its
        // parent.
        Object& flown = *GlobalGameVariables::Instance().PlayerTransform->Parent();
        EXPECT_EQ(flown.Get<AbilityController>()->ability.Get(), pilot.ability.Get());
        // These checks compare addresses: the ship has to use the chosen record itself, and
        // another with equal values would fail.
        EXPECT_EQ(flown.Get<WeaponController>()->weapon->weaponData.Get(), &weapon);
        EXPECT_EQ(flown.Get<Thrust>()->thrustSettings.Get(), ship.thrustSettings.Get());
        EXPECT_EQ(flown.Get<Energy>()->startingEnergy.Get(), ship.energyStart.Get());
        // The save keeps the choice as list positions, the same numbers as in the case.
        EXPECT_EQ(Save().lastSelectedCharacterInt, chosen.pilotAt);
        EXPECT_EQ(Save().lastSelectedWeaponInt, chosen.weaponAt);
        EXPECT_EQ(Save().lastSelectedShipInt, chosen.shipAt);
        EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
    }
}

// A locked item looked at, and its question left, is not flown, nor taken later by another choice; once
// bought it is taken at once, and the loadout page tells what it does.
TEST(Shop, OnlyAnOwnedItemIsTakenAndABoughtOneAtOnce) {
    PlayWorld game({.launch = false});
    const auto& roscoe = game.GetAsset<CharacterData>("Roscoe");
    // The balance is exactly Roscoe's price. That makes Sasha too dear and Roscoe affordable, and
    // it leaves 0 after the purchase.
    Save().stardustCollected = roscoe.cost;
    game.Play(1.5f);
    const auto& pilotNum = game.GetAsset<IntVariable>("SelectedCharacterNum");
    Keys keys{game};
    const std::string pilotName = kLoadout + "Menu/Cards/Pilot/Name";
    const std::string xander = Use<Localisation>().Translate("Items.Pilot.Xander");

    // Too dear, then affordable: each question, left with cancel, goes back to the card asked about.
    for (const auto& [card, question] : {std::pair{"Sasha", "NotEnough"}, std::pair{"Roscoe", "Unlock"}}) {
        SCOPED_TRACE(card);
        keys.Choose("Pilot", card);
        ASSERT_TRUE(game.At(kLoadout + question).IsActive());
        // The first Escape closes only the question and the second leaves the page of pilots.
        // Checking between the two catches a single cancel that goes back twice.
        keys.Press(Key::Escape);
        EXPECT_FALSE(game.At(kLoadout + question).IsActive());
        EXPECT_TRUE(game.At(kLoadout + "Characters").IsActive()) << "one cancel went back two pages";
        EXPECT_EQ(SelectedName(), card);
        keys.Press(Key::Escape);
        ASSERT_TRUE(game.At(kLoadout + "Menu").IsActive());
        // Number 0 is Xander, so looking at a locked card has changed neither the choice nor the
        // name on the page.
        EXPECT_EQ(pilotNum.value, 0);
        EXPECT_EQ(game.Get<Text>(pilotName).GetText(), xander);
    }
    // The shop hands back to the loadout page for an owned weapon: the pilot left unbought stays unflown.
    keys.Choose("Weapon", "SingleShot");
    ASSERT_TRUE(game.At(kLoadout + "Menu").IsActive());
    EXPECT_EQ(pilotNum.value, 0);
    EXPECT_EQ(Save().lastSelectedCharacterInt, 0);

    keys.Choose("Pilot", "Roscoe");
    ASSERT_TRUE(game.At(kLoadout + "Unlock").IsActive());
    // Return acts on whatever is selected, so the selection is moved to Confirm first.
    keys.MoveTo("Confirm", Key::Up, Key::Down);
    keys.Press(Key::Return);
    ASSERT_TRUE(Save().isUnlocked_Character_Roscoe);
    EXPECT_EQ(Save().stardustCollected, 0);
    EXPECT_TRUE(game.At(kLoadout + "Menu").IsActive());
    EXPECT_EQ(pilotNum.value, 1) << "the bought pilot is not taken";
    EXPECT_EQ(game.Get<Text>(pilotName).GetText(), Use<Localisation>().Translate(roscoe.characterName));
    EXPECT_EQ(game.Get<Text>(kLoadout + "Menu/Cards/Pilot/Description").GetText(),
              Use<Localisation>().Translate(roscoe.characterShortDescription));
    ASSERT_TRUE(game.Launch());
    EXPECT_EQ(Shown(game, "Interface/HUD/Frame/Cockpit/Pilot"), roscoe.characterCockpitImage.Get());
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

// The price under every card of the shop is its record's, placed as the language places stardust, and it
// is what the question states and what buying it takes.
TEST(Shop, EveryCardShowsThePriceThatBuyingItTakes) {
    PlayWorld game({.launch = false});
    // Enough for all twelve purchases, so each click on a card opens the Unlock question and not
    // the NotEnough one.
    Save().stardustCollected = 1'000'000;
    game.Play(1.5f);
    const LoadoutManager& shop = game.Get<LoadoutManager>(kLoadout + "LoadoutManager");
    // Pages and openers run in parallel: `kind` picks the page, the button that opens it and,
    // further down, the record that holds the price.
    const std::pair<const char*, std::vector<const char*>> pages[] = {
        {"Characters", {"Roscoe", "Sasha", "Olly", "Gertie"}},
        {"Weapons", {"DoubleShot", "HomingMissile", "Firework", "Spray"}},
        {"Ships", {"Heavy", "Light", "Floaty", "Tuned"}},
    };
    const char* openers[] = {"Pilot", "Weapon", "Ship"};

    // In German the number comes first, two spaces before the icon.
    Use<Localisation>().SetLanguage("German");
    game.Click(kLoadout + "Menu/Holder/Panel/Pilot");
    game.Play(0.3f);
    EXPECT_EQ(game.Get<Text>(kLoadout + "Characters/Row/Roscoe/Lock/Price").GetText(),
              fmt::format("{}  <sprite name=\"icons_StardustSmall\">",
                          game.GetAsset<CharacterData>("Roscoe").cost));
    // Goes back to the loadout page before the language changes, because the loop starts from
    // there and expects the English order, icon first.
    game.TapKey(Key::Escape);
    game.Play(0.3f);
    ASSERT_TRUE(game.At(kLoadout + "Menu").IsActive());
    Use<Localisation>().SetLanguage("English");

    int bought = 0;
    for (int kind = 0; kind < 3; ++kind) {
        for (const char* card : pages[kind].second) {
            SCOPED_TRACE(card);
            game.Click(kLoadout + "Menu/Holder/Panel/" + openers[kind]);
            game.Play(0.3f);
            const std::string at = kLoadout + pages[kind].first + "/Row/" + card;
            ASSERT_TRUE(game.At(at).IsActive());
            // The label and the balance are read before the click, since buying takes the lock
            // away and lowers the balance.
            const std::string shown = game.Get<Text>(at + "/Lock/Price").GetText();
            const int balance = Save().stardustCollected;
            game.Click(at);
            game.Play(0.3f);
            ASSERT_TRUE(game.At(kLoadout + "Unlock").IsActive());
            // Read while the question is open, when the shop's selection is the card just clicked.
            // The price is then compared in four places: the record, the label, the heading and
            // the balance.
            const int cost = shop.selectedItemCost;
            const int record = kind == 0   ? shop.selectedCharacter->cost
                               : kind == 1 ? shop.selectedWeapon->cost
                                           : shop.selectedShip->cost;
            EXPECT_EQ(cost, record);
            EXPECT_GT(cost, 0);
            EXPECT_EQ(shown, fmt::format("<sprite name=\"icons_StardustSmall\"> {}", cost));
            EXPECT_THAT(game.Get<Text>(kLoadout + "Unlock/Holder/Heading").GetText(),
                        testing::HasSubstr(std::to_string(cost)));
            game.Click(kLoadout + "Unlock/Holder/Panel/Confirm");
            game.Play(0.3f);
            EXPECT_EQ(Save().stardustCollected, balance - cost);
            // Asks for the lock's own state, because the page around it has closed by now.
            EXPECT_FALSE(game.At(at + "/Lock").IsActiveSelf());
            ++bought;
        }
    }
    // Three pages of four cards.
    EXPECT_EQ(bought, 12);

    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

}  // namespace
}  // namespace Tarnwick

namespace Tarnwick {
namespace {

/// Relative luminance of a pixel, 0 to 1.
float Luminance(Rgba pixel) {
    // Undoes the sRGB curve, since luminance is a weighted sum of linear light. A channel of 10 is
    // 0.039 and takes the straight part, giving about 0.003; 11 is 0.043 and takes the power
    // curve.
    const auto linear = [](std::uint8_t channel) {
        const float c = static_cast<float>(channel) / 255;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    // The weights add up to 1, so white gives 1 and black gives 0.
    return 0.2126f * linear(pixel.r) + 0.7152f * linear(pixel.g) + 0.0722f * linear(pixel.b);
}

// On the HUD the ability stands out on its own dark ring beside the cockpit, in the themes of two rounds.
// Set TARNWICK_TEST_PICTURES to keep the pictures.
TEST(ShopLook, TheHudShowsTheAbilityPlainlyBesideThePilot) {
    for (const int seed : {1, 2}) {
        SCOPED_TRACE(seed);
        PlayWorld game({.seed = seed, .drawn = true, .launch = false});
        Save().isUnlocked_Character_Olly = true;
        // Position 3 in the list is Olly, unlocked on the line before.
        Save().lastSelectedCharacterInt = 3;
        game.Play(1);
        ASSERT_TRUE(game.Launch());
        game.Play(1);
        const Bitmap picture = game.Screenshot(fmt::format("hud_ability_{}", seed));
        const std::string icon = "Interface/HUD/Frame/Ability/Icon";
        const Vec2 centre = game.CentreOf(icon);
        // Samples a square nine tenths of the icon's width, leaving out its outer edge. An icon
        // 100 pixels wide gives a reach of 45 on either side of the centre.
        const float reach = game.Get<RectTransform>(icon).ScreenBounds().size.x * 0.45f;
        // Both start at the opposite end of the range, so the first pixel replaces them.
        float darkest = 1;
        float brightest = 0;
        for (int y = static_cast<int>(centre.y - reach); y <= static_cast<int>(centre.y + reach); ++y) {
            for (int x = static_cast<int>(centre.x - reach); x <= static_cast<int>(centre.x + reach); ++x) {
                const float luminance = Luminance(picture.At(x, y));
                darkest = std::min(darkest, luminance);
                brightest = std::max(brightest, luminance);
            }
        }
        // The contrast ratio used for readable text, from 1 for equal tones to 21 for white on
        // black. Over pure black the brightest pixel needs a luminance of 0.175: 0.225 / 0.05 =
        // 4.5.
        EXPECT_GE((brightest + 0.05f) / (darkest + 0.05f), 4.5f)
            << "the ability's picture is hard to make out";
        EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
    }
}

}  // namespace
}  // namespace Tarnwick
