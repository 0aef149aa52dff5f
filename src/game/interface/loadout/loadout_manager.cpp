/*
 * Runs the shop where pilots, weapons and ships are chosen and bought with stardust, and fills the
 * labels and pictures that show them. An item card calls one of the Select operations, which
 * records the item, its cost, its kind and its page, and SelectItem then either returns to the
 * loadout or opens a question. The question's confirm button reaches UnlockItem, which takes the
 * payment, sets the saved flag and asks for a save. Selection state lives in LoadoutManager
 * between those two calls, while stardust and unlock flags live in the shared GameData. The
 * smaller display classes read that data, the player's choice or their own fields and change none
 * of the purchases.
 */
#include "game/interface/loadout/loadout_manager.h"

#include "engine/content/type.h"
#include "engine/localisation/localisation.h"
#include "engine/render/material.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/records/items.h"
#include "game/framework/records/themes.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/save/save_system_manager.h"
#include "game/framework/toolbox.h"
#include "game/interface/menus/ui_button_custom.h"
#include "game/presentation/audio/audio_list.h"

namespace Tarnwick {
namespace {

// Despite its name this stores nothing. It returns a reference to the live game data, so a change
// made through it is seen by the other users of that data at once.
GameData& Save() {
    return GameDataHandler::Instance().gameData;
}

// Replaces each occurrence of the token. The search goes on after the inserted value, so a value
// that contains the token is not replaced again: with 50 put in at position 0, the next search
// starts at 2. The token must not be empty, as an empty one is found at every position and the
// loop would not end.
std::string Replace(std::string text, std::string_view token, std::string_view value) {
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
    return text;
}

std::string Translate(std::string_view term) {
    return Use<Localisation>().Translate(term);
}

/// An item's name or description: a term, or else a text that stands as it is.
std::string TermOrText(const std::string& text) {
    const Localisation& localisation = Use<Localisation>();
    return localisation.HasTerm(text) ? localisation.Translate(text) : text;
}

// Takes the empty-label check off the callers, who can pass whatever their reference holds.
void Show(Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

// Places the icon tag by language, which has to match the listed names exactly. For an amount of
// 50, English gives the tag, a space and 50; Russian gives 50 and the tag with nothing between;
// French gives 50, two spaces and the tag. A language in none of the lists gives an empty string,
// so a new one has to be added to the group whose spacing it needs.
std::string StardustText(const std::string& language, int amount, std::string_view icon) {
    const std::string tag = fmt::format("<sprite name=\"{}\">", icon);
    if (language == "English" || language == "Japanese" || language == "Chinese (Simplified)" ||
        language == "Turkish" || language == "Chinese (Traditional)") {
        return fmt::format("{} {}", tag, amount);
    }
    if (language == "Russian" || language == "Portuguese (Brazil)") return fmt::format("{}{}", amount, tag);
    if (language == "Spanish" || language == "French" || language == "German") {
        return fmt::format("{}  {}", amount, tag);
    }
    return {};
}

// UnlockItem has two overloads, so the cast is needed to pick the one without arguments for the
// confirm button.
void LoadoutManager::Describe(Type<LoadoutManager>& type) {
    type.Field("imageCharacterXander", &LoadoutManager::imageCharacterXander)
        .Field("UILockXander", &LoadoutManager::UILockXander)
        .Field("imageCharacterRoscoe", &LoadoutManager::imageCharacterRoscoe)
        .Field("UILockRoscoe", &LoadoutManager::UILockRoscoe)
        .Field("imageCharacterSasha", &LoadoutManager::imageCharacterSasha)
        .Field("UILockSasha", &LoadoutManager::UILockSasha)
        .Field("imageCharacterOlly", &LoadoutManager::imageCharacterOlly)
        .Field("UILockOlly", &LoadoutManager::UILockOlly)
        .Field("imageCharacterGertie", &LoadoutManager::imageCharacterGertie)
        .Field("UILockGertie", &LoadoutManager::UILockGertie)
        .Field("imageWeaponSingleShot", &LoadoutManager::imageWeaponSingleShot)
        .Field("UILockSingleShot", &LoadoutManager::UILockSingleShot)
        .Field("imageWeaponDoubleShot", &LoadoutManager::imageWeaponDoubleShot)
        .Field("UILockDoubleShot", &LoadoutManager::UILockDoubleShot)
        .Field("imageWeaponHomingMissile", &LoadoutManager::imageWeaponHomingMissile)
        .Field("UILockHomingMissile", &LoadoutManager::UILockHomingMissile)
        .Field("imageWeaponFirework", &LoadoutManager::imageWeaponFirework)
        .Field("UILockFirework", &LoadoutManager::UILockFirework)
        .Field("imageWeaponSpray", &LoadoutManager::imageWeaponSpray)
        .Field("UILockSpray", &LoadoutManager::UILockSpray)
        .Field("imageShipStandard", &LoadoutManager::imageShipStandard)
        .Field("UILockStandard", &LoadoutManager::UILockStandard)
        .Field("imageShipHeavy", &LoadoutManager::imageShipHeavy)
        .Field("UILockHeavy", &LoadoutManager::UILockHeavy)
        .Field("imageShipLight", &LoadoutManager::imageShipLight)
        .Field("UILockLight", &LoadoutManager::UILockLight)
        .Field("imageShipFloaty", &LoadoutManager::imageShipFloaty)
        .Field("UILockFloaty", &LoadoutManager::UILockFloaty)
        .Field("imageShipTuned", &LoadoutManager::imageShipTuned)
        .Field("UILockTuned", &LoadoutManager::UILockTuned)
        .Field("menuLoadout", &LoadoutManager::menuLoadout)
        .Field("menuCharacter", &LoadoutManager::menuCharacter)
        .Field("menuWeapon", &LoadoutManager::menuWeapon)
        .Field("menuShip", &LoadoutManager::menuShip)
        .Field("fullscreenOverlay", &LoadoutManager::fullscreenOverlay)
        .Field("updateStardustUI", &LoadoutManager::updateStardustUI, Raises)
        .Field("menuUnlock", &LoadoutManager::menuUnlock)
        .Field("menuUnlock_backButton_UIButtonCustom", &LoadoutManager::menuUnlock_backButton_UIButtonCustom)
        .Field("headerLockedText", &LoadoutManager::headerLockedText)
        .Field("unlockItemText", &LoadoutManager::unlockItemText)
        .Field("menuNotEnoughStardust", &LoadoutManager::menuNotEnoughStardust)
        .Field("menuNotEnoughStardust_backButton_UIButtonCustom",
               &LoadoutManager::menuNotEnoughStardust_backButton_UIButtonCustom)
        .Field("headerNotEnoughStardustText", &LoadoutManager::headerNotEnoughStardustText)
        .Field("remainderNotEnoughStardustText", &LoadoutManager::remainderNotEnoughStardustText)
        .Operation("SetupLockedAndUnlockedItems", &LoadoutManager::SetupLockedAndUnlockedItems)
        .Operation("SelectCharacter", &LoadoutManager::SelectCharacter, Wired("each item card of the shop"))
        .Operation("SelectWeapon", &LoadoutManager::SelectWeapon, Wired("each item card of the shop"))
        .Operation("SelectShip", &LoadoutManager::SelectShip, Wired("each item card of the shop"))
        .Operation("UnlockItem", static_cast<void (LoadoutManager::*)()>(&LoadoutManager::UnlockItem),
                   Wired("the unlock question's confirm button"));
}

// Without an object named EventSystem the reference stays empty, and SelectItem then opens its
// questions without reading or moving the selection.
void LoadoutManager::OnCreate() {
    if (Object* found = TheWorld().Find("EventSystem")) eventSystem = found->Get<EventSystem>();
}

// Shows owned items as unlocked. Rows whose flag is false are left as they are, so this does not
// put a lock back.
void LoadoutManager::SetupLockedAndUnlockedItems() {
    const GameData& data = Save();
    // Each row ties a saved flag to its own picture and lock. A new item needs a row here, a
    // larger array size and a branch in SelectedFlag, or it could be bought without its card
    // changing.
    const std::array<std::tuple<bool, Image*, Object*>, 15> items{{
        {data.isUnlocked_Character_Xander, imageCharacterXander.Get(), UILockXander.Get()},
        {data.isUnlocked_Character_Roscoe, imageCharacterRoscoe.Get(), UILockRoscoe.Get()},
        {data.isUnlocked_Character_Sasha, imageCharacterSasha.Get(), UILockSasha.Get()},
        {data.isUnlocked_Character_Olly, imageCharacterOlly.Get(), UILockOlly.Get()},
        {data.isUnlocked_Character_Gertie, imageCharacterGertie.Get(), UILockGertie.Get()},
        {data.isUnlocked_Weapon_SingleShot, imageWeaponSingleShot.Get(), UILockSingleShot.Get()},
        {data.isUnlocked_Weapon_DoubleShot, imageWeaponDoubleShot.Get(), UILockDoubleShot.Get()},
        {data.isUnlocked_Weapon_HomingMissile, imageWeaponHomingMissile.Get(), UILockHomingMissile.Get()},
        {data.isUnlocked_Weapon_Firework, imageWeaponFirework.Get(), UILockFirework.Get()},
        {data.isUnlocked_Weapon_Spray, imageWeaponSpray.Get(), UILockSpray.Get()},
        {data.isUnlocked_Ship_Standard, imageShipStandard.Get(), UILockStandard.Get()},
        {data.isUnlocked_Ship_Heavy, imageShipHeavy.Get(), UILockHeavy.Get()},
        {data.isUnlocked_Ship_Light, imageShipLight.Get(), UILockLight.Get()},
        {data.isUnlocked_Ship_Floaty, imageShipFloaty.Get(), UILockFloaty.Get()},
        {data.isUnlocked_Ship_Tuned, imageShipTuned.Get(), UILockTuned.Get()},
    }};
    for (const auto& [unlocked, image, lock] : items) {
        if (unlocked) UnlockItem(image, lock);
    }
}

void LoadoutManager::UnlockItem(Image* image, Object* lock) {
    // White at full opacity leaves the picture in its own colours.
    if (image) image->SetColor({1, 1, 1, 1});
    if (lock) lock->SetActive(false);
}

// Finds the saved flag of the item chosen last, or null when nothing is chosen or the record is
// not one of the known ones. The pointer leads into the live game data, so UnlockItem can write
// through it although this method is const. Records are compared by address, which means that a
// card has to refer to the same asset as the global variables do.
bool* LoadoutManager::SelectedFlag() const {
    GameData& data = Save();
    const GlobalGameVariables& globals = GlobalGameVariables::Instance();
    // The kind is 0 for a pilot, 1 for a weapon and 2 for a ship. It has to be tested because
    // earlier choices stay set: after a pilot and then a ship, selectedCharacter is still filled
    // but the kind is 2. The test for an empty choice also keeps an unset global record from
    // matching.
    if (selectedItemType == 0 && selectedCharacter) {
        const Characters& c = globals.characters;
        const CharacterData* chosen = selectedCharacter.Get();
        // The records and the saved flags use different names for the same pilot, and this chain
        // is what joins them: pangolin is Xander, chameleon Roscoe, antelope Sasha, octopus Olly
        // and hippo Gertie.
        if (chosen == c.pangolin.Get()) return &data.isUnlocked_Character_Xander;
        if (chosen == c.chameleon.Get()) return &data.isUnlocked_Character_Roscoe;
        if (chosen == c.antelope.Get()) return &data.isUnlocked_Character_Sasha;
        if (chosen == c.octopus.Get()) return &data.isUnlocked_Character_Olly;
        if (chosen == c.hippo.Get()) return &data.isUnlocked_Character_Gertie;
    }
    if (selectedItemType == 1 && selectedWeapon) {
        const Weapons& w = globals.weapons;
        const WeaponData* chosen = selectedWeapon.Get();
        // The order of these tests differs from the table in SetupLockedAndUnlockedItems, which
        // does no harm because each one names its own record and flag.
        if (chosen == w.singleShot.Get()) return &data.isUnlocked_Weapon_SingleShot;
        if (chosen == w.homingMissile.Get()) return &data.isUnlocked_Weapon_HomingMissile;
        if (chosen == w.doubleShot.Get()) return &data.isUnlocked_Weapon_DoubleShot;
        if (chosen == w.firework.Get()) return &data.isUnlocked_Weapon_Firework;
        if (chosen == w.spray.Get()) return &data.isUnlocked_Weapon_Spray;
    }
    if (selectedItemType == 2 && selectedShip) {
        const Ships& s = globals.ships;
        const ShipData* chosen = selectedShip.Get();
        if (chosen == s.standard.Get()) return &data.isUnlocked_Ship_Standard;
        if (chosen == s.heavy.Get()) return &data.isUnlocked_Ship_Heavy;
        if (chosen == s.light.Get()) return &data.isUnlocked_Ship_Light;
        if (chosen == s.floaty.Get()) return &data.isUnlocked_Ship_Floaty;
        if (chosen == s.tuned.Get()) return &data.isUnlocked_Ship_Tuned;
    }
    return nullptr;
}

// A null pilot costs 0 and has no flag, so it counts as locked. UnlockItem later refuses it for
// want of a flag.
void LoadoutManager::SelectCharacter(CharacterData* character) {
    selectedCharacter = character;
    selectedItemCost = character ? character->cost : 0;
    currentMenu = menuCharacter;
    selectedItemType = 0;
    // The choice and its kind must both be stored by now, as SelectedFlag reads them and takes no
    // arguments.
    const bool* flag = SelectedFlag();
    SelectItem(flag && *flag);
}

// Follows the same steps as SelectCharacter with kind 1. The pilot and ship chosen earlier are not
// cleared.
void LoadoutManager::SelectWeapon(WeaponData* weapon) {
    selectedWeapon = weapon;
    selectedItemCost = weapon ? weapon->cost : 0;
    currentMenu = menuWeapon;
    selectedItemType = 1;
    const bool* flag = SelectedFlag();
    SelectItem(flag && *flag);
}

void LoadoutManager::SelectShip(ShipData* ship) {
    selectedShip = ship;
    selectedItemCost = ship ? ship->cost : 0;
    currentMenu = menuShip;
    // Without this the lookup below would go by the kind of the item chosen before and could
    // return that item's flag.
    selectedItemType = 2;
    const bool* flag = SelectedFlag();
    SelectItem(flag && *flag);
}

void LoadoutManager::ReturnToLoadout() {
    // What is flown is the round sequence's to record: the scene takes the item when the shop hands back.
    if (currentMenu) currentMenu->SetActive(false);
    if (menuLoadout) menuLoadout->SetActive(true);
}

// Takes an owned item straight back to the loadout. For a locked one it opens one of two
// questions, depending on whether the stardust covers the cost, and prepares that question's back
// button to return to the page and control the player came from.
void LoadoutManager::SelectItem(bool unlocked) {
    if (unlocked) {
        Log::Info("Is unlocked - go back to menu.");
        SetupLockedAndUnlockedItems();
        if (updateStardustUI) updateStardustUI->Raise();
        ReturnToLoadout();
        return;
    }
    if (fullscreenOverlay) fullscreenOverlay->SetActive(true);
    // Having exactly the cost is enough: with a cost of 100, 100 stardust opens the unlock
    // question and 99 the other one. The underscore is there because short is a C++ keyword.
    const bool short_ = Save().stardustCollected < selectedItemCost;
    UIButtonCustom* back = short_ ? menuNotEnoughStardust_backButton_UIButtonCustom.Get()
                                  : menuUnlock_backButton_UIButtonCustom.Get();
    if (back) {
        Object* selected = eventSystem ? eventSystem->CurrentSelected() : nullptr;
        // Asked again while its question is up (two fingers on one item), it keeps the item to go back to
        // rather than a control of the question itself.
        const Object* question = short_ ? menuNotEnoughStardust.Get() : menuUnlock.Get();
        bool inQuestion = false;
        // Climbs from the selected control through its parents, so a control nested at any depth
        // in the question is recognised. With no selection or no question the loop does not run.
        for (const Object* at = selected; at && question; at = at->Parent()) inQuestion |= at == question;
        if (!inQuestion) back->buttonToSelect = selected;
        back->menuToOpen = currentMenu;
    }
    // The question takes the selection at once, not when its page gets round to it a frame later: a cancel
    // in between would otherwise go to the item page behind it.
    const auto takeSelection = [&] {
        // The button must be active to be selected, so both branches call this after switching
        // their menu on.
        if (back && eventSystem && back->Owner().IsActive()) eventSystem->SetSelected(&back->Owner());
    };
    const std::string price = std::to_string(selectedItemCost);
    if (short_) {
        if (menuNotEnoughStardust) menuNotEnoughStardust->SetActive(true);
        takeSelection();
        Show(headerNotEnoughStardustText.Get(),
             Replace(Translate("UI.GameLoadoutMenu.SelectAnyMenu.Locked"), "{num}", price));
        Show(remainderNotEnoughStardustText.Get(),
             Replace(Translate("UI.GameLoadoutMenu.SelectAnyMenu.CollectMore"), "{num}", price));
        return;
    }
    if (menuUnlock) menuUnlock->SetActive(true);
    takeSelection();
    // This text stays when the recorded kind has no item, as after a null choice.
    std::string name = "Item Name";
    if (selectedItemType == 2 && selectedShip) name = selectedShip->shipName;
    if (selectedItemType == 1 && selectedWeapon) name = selectedWeapon->weaponName;
    if (selectedItemType == 0 && selectedCharacter) name = selectedCharacter->characterName;
    Show(headerLockedText.Get(),
         Replace(Translate("UI.GameLoadoutMenu.SelectAnyMenu.Locked"), "{num}", price));
    // The name goes through TermOrText before it is put in, since a record may hold either a
    // translation term or plain text.
    Show(unlockItemText.Get(),
         Replace(Translate("UI.GameLoadoutMenu.SelectAnyMenu.UnlockItem"), "{name}", TermOrText(name)));
}

// Checks ownership and price again and does not rely on SelectItem, because the confirm button can
// call it by itself. With 120 stardust and a cost of 50, the first call leaves 70 and sets the
// flag, and a second one stops at the flag.
void LoadoutManager::UnlockItem() {
    GameData& data = Save();
    bool* flag = SelectedFlag();
    // A confirmation that comes again, or for an item that is owned, unknown or too dear, buys nothing.
    if (!flag || *flag || selectedItemCost < 0 || data.stardustCollected < selectedItemCost) {
        Log::Warning("Nothing was bought: the item is owned already or costs more than there is.");
        return;
    }
    // The payment and the flag are both written before the save, the event and the refresh below,
    // since each of those works from the game data. Raising the event earlier would let the
    // stardust display show the old amount.
    data.stardustCollected -= selectedItemCost;
    *flag = true;
    PlayAt(SharedSound(&AudioList::UIUnlock), Owner());
    // Without a save manager the purchase still stands in the live data, but no save is asked for
    // here.
    if (SaveSystemManager::instance) SaveSystemManager::instance->SaveGame();
    if (updateStardustUI) updateStardustUI->Raise();
    SetupLockedAndUnlockedItems();
    // SelectItem switched on the overlay and the question, so both are switched off here.
    // ReturnToLoadout closes just the item page.
    if (fullscreenOverlay) fullscreenOverlay->SetActive(false);
    if (menuUnlock) menuUnlock->SetActive(false);
    ReturnToLoadout();
}

// An amount equal to the cost passes, in line with the tests in SelectItem and UnlockItem.
bool LoadoutManager::CheckStardust(int cost) const {
    return Save().stardustCollected >= cost;
}

void UpdateLoadoutInfo::Describe(Type<UpdateLoadoutInfo>& type) {
    type.Field("text", &UpdateLoadoutInfo::text)
        .Field("image", &UpdateLoadoutInfo::image)
        .Field("playerData", &UpdateLoadoutInfo::playerData)
        .Field("menuItem", &UpdateLoadoutInfo::menuItem)
        .Operation("UpdateInfo", &UpdateLoadoutInfo::UpdateInfo,
                   MayBeWired("a response that refreshes the item's details"))
        .Operation("UpdateColors", &UpdateLoadoutInfo::UpdateColors,
                   MayBeWired("a response that refreshes the item's colours"));
}

// Instance is asked for just when the content holds a GlobalGameVariables asset. Otherwise
// themeData stays empty and UpdateColors does nothing. A Text or Image on the same object takes
// the place of a wired one.
void UpdateLoadoutInfo::OnCreate() {
    if (!TheWorld().GetContent().FindAll<GlobalGameVariables>().empty()) {
        themeData = GlobalGameVariables::Instance().themeData;
    }
    if (Text* own = Owner().Get<Text>()) text = own;
    if (Image* own = Owner().Get<Image>()) image = own;
}

void UpdateLoadoutInfo::OnStart() {
    StartRoutine(DelayedUpdate());
}

// Holds the first fill back by 0.05 seconds, so the label or picture keeps what it had until then
// unless UpdateInfo is called sooner.
Routine UpdateLoadoutInfo::DelayedUpdate() {
    co_await Toolbox::WaitForSeconds(0.05f);
    UpdateInfo();
}

namespace {

// Picks the record at the index, treating a missing index as 0 and falling back to the first
// record when it is out of range: in a list of five, 7 gives the first. An empty list gives null,
// and so does an empty entry, so callers have to check the result.
template <class Record>
Record* Chosen(const std::vector<Ref<Record>>& list, const IntVariable* index) {
    if (list.empty()) return nullptr;
    const int at = index ? index->value : 0;
    return (at < 0 || at >= static_cast<int>(list.size()) ? list.front() : list[at]).Get();
}

}  // namespace

// Looks up the current pilot, weapon and ship, then uses the one that menuItem asks for. When a
// list or a record is missing, the text or picture stays as it was.
void UpdateLoadoutInfo::UpdateInfo() {
    if (!playerData) return;
    const CharacterData* character =
        playerData->characterList
            ? Chosen(playerData->characterList->characters, playerData->selectedCharacterNum.Get())
            : nullptr;
    const WeaponData* weapon =
        playerData->weaponList ? Chosen(playerData->weaponList->weapons, playerData->selectedWeaponNum.Get())
                               : nullptr;
    const ShipData* ship = playerData->shipList
                               ? Chosen(playerData->shipList->ships, playerData->selectedShipNum.Get())
                               : nullptr;
    // The record is passed along with its text so that a missing record can be told from an empty
    // text.
    const auto say = [this](const auto* record, const std::string& term) {
        if (record && text) text->SetText(TermOrText(term));
    };
    const auto show = [this](const auto* record, const Ref<Texture>& picture) {
        if (!record || !image) return;
        image->SetSprite(picture.Get());
        // A new picture is followed by the theme's colours, so callers need not refresh them
        // separately.
        UpdateColors();
    };
    // The arguments are worked out before say or show can test the record, so each case needs its
    // own null check to avoid reading through a null pointer.
    switch (menuItem) {
        case MenuItem::CharacterName:
            return say(character, character ? character->characterName : "");
        case MenuItem::CharacterDescription:
            return say(character, character ? character->characterShortDescription : "");
        case MenuItem::CharacterImage:
            return show(character, character ? character->characterLoadoutImage : nullptr);
        case MenuItem::CharacterCockpitImage:
            return show(character, character ? character->characterCockpitImage : nullptr);
        case MenuItem::WeaponName:
            return say(weapon, weapon ? weapon->weaponName : "");
        case MenuItem::WeaponDescription:
            return say(weapon, weapon ? weapon->weaponShortDescription : "");
        case MenuItem::WeaponImage:
            return show(weapon, weapon ? weapon->weaponImage : nullptr);
        case MenuItem::ShipName:
            return say(ship, ship ? ship->shipName : "");
        case MenuItem::ShipDescription:
            return say(ship, ship ? ship->shipDescription : "");
        case MenuItem::ShipImage:
            return show(ship, ship ? ship->shipLoadoutImage : nullptr);
        case MenuItem::CharacterLongDescription:
            return say(character, character ? character->characterDescription : "");
        case MenuItem::WeaponLongDescription:
            return say(weapon, weapon ? weapon->weaponDescription : "");
        case MenuItem::ShipLongDescription:
            return say(ship, ship ? ship->shipLongDescription : "");
    }
    // Each case returns, so this is reached just when menuItem holds a value that none of them
    // lists.
    Log::Warning("Nothing was selected.");
}

// Writes the current theme's colours and levels into its material. The material belongs to the
// theme and not to this object, so other users of it change as well. A missing link on the way,
// such as an index outside the theme list or an empty entry, leaves the material untouched.
void UpdateLoadoutInfo::UpdateColors() {
    if (!themeData || TheWorld().GetContent().FindAll<GlobalGameVariables>().empty()) return;
    const IntVariable* number = GlobalGameVariables::Instance().currentThemeNum.Get();
    const int n = number ? number->value : 0;
    if (n < 0 || n >= static_cast<int>(themeData->themeObjects.size()) || !themeData->themeObjects[n]) return;
    const ThemeObject& theme = *themeData->themeObjects[n];
    // The portraits share the theme's portrait material.
    Material* material = theme.material.Get();
    if (!material) return;
    material->SetColor("_Color", theme.baseColor);
    material->SetColor("_Tint", theme.tint);
    material->SetFloat("_Brightness", theme.brightness);
    material->SetFloat("_Contrast", theme.contrast);
    material->SetFloat("_Saturation", theme.saturation);
}

void UILoadoutHeader::Describe(Type<UILoadoutHeader>& type) {
    type.Field("text", &UILoadoutHeader::text)
        .Field("character", &UILoadoutHeader::character)
        .Field("weapon", &UILoadoutHeader::weapon)
        .Field("ship", &UILoadoutHeader::ship)
        .Operation("UpdateTextToCharacter", &UILoadoutHeader::UpdateTextToCharacter,
                   Wired("the loadout page's Pilot tab"))
        .Operation("UpdateTextToWeapon", &UILoadoutHeader::UpdateTextToWeapon,
                   Wired("the loadout page's Weapon tab"))
        .Operation("UpdateTextToShip", &UILoadoutHeader::UpdateTextToShip,
                   Wired("the loadout page's Ship tab"));
}

// The three header texts are shown as they stand in the fields, without going through Translate.
void UILoadoutHeader::UpdateTextToCharacter() {
    Show(text.Get(), character);
}
void UILoadoutHeader::UpdateTextToWeapon() {
    Show(text.Get(), weapon);
}
void UILoadoutHeader::UpdateTextToShip() {
    Show(text.Get(), ship);
}

void StardustDisplay::Describe(Type<StardustDisplay>& type) {
    type.Field("text", &StardustDisplay::text)
        .Operation("UpdateStardustCollectedUI", &StardustDisplay::UpdateStardustCollectedUI,
                   Wired("the answer to the shop's stardust update"));
}

// Reads the amount from the game data on each call and keeps no copy, so it has to be called after
// the stardust has changed. The label is looked up on its own object when none is set.
void StardustDisplay::UpdateStardustCollectedUI() {
    if (!text) text = Owner().Get<Text>();
    Show(text.Get(),
         StardustText(Use<Localisation>().CurrentLanguage(), Save().stardustCollected, "icons_Stardust"));
}

void ItemPrice::Describe(Type<ItemPrice>& type) {
    type.Field("character", &ItemPrice::character)
        .Field("weapon", &ItemPrice::weapon)
        .Field("ship", &ItemPrice::ship)
        .Field("text", &ItemPrice::text)
        .Operation("Refresh", &ItemPrice::Refresh)
        .CarriedBy("game", "the shop's cards show their prices");
}

void ItemPrice::Refresh() {
    if (!text) text = Owner().Get<Text>();
    // The first record that is set decides the price, in the order pilot, weapon, ship. A card
    // with both a weapon of 50 and a ship of 80 shows 50, and one with no record shows 0.
    const int cost = character ? character->cost : weapon ? weapon->cost : ship ? ship->cost : 0;
    Show(text.Get(), StardustText(Use<Localisation>().CurrentLanguage(), cost, "icons_StardustSmall"));
}

}  // namespace Tarnwick
