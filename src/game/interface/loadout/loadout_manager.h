#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "game/framework/save/game_data.h"

namespace Tarnwick {

class CharacterData;
class EventSystem;
class GameEvent;
class Image;
class PlayerLoadoutData;
class ShipData;
class Text;
class ThemeData;
class UIButtonCustom;
class WeaponData;

/// The shop side of the loadout page: which items are locked, what choosing one does, and buying it.
class LoadoutManager : public Component {
public:
    static void Describe(Type<LoadoutManager>& type);

    void OnCreate() override;
    void OnStart() override { SetupLockedAndUnlockedItems(); }

    void SetupLockedAndUnlockedItems();
    void SelectCharacter(CharacterData* character);
    void SelectWeapon(WeaponData* weapon);
    void SelectShip(ShipData* ship);
    void SelectItem(bool unlocked);
    void UnlockItem();
    void UnlockItem(Image* image, Object* lock);
    bool CheckStardust(int cost) const;

    Ref<Image> imageCharacterXander, imageCharacterRoscoe, imageCharacterSasha, imageCharacterOlly,
        imageCharacterGertie, imageWeaponSingleShot, imageWeaponDoubleShot, imageWeaponHomingMissile,
        imageWeaponFirework, imageWeaponSpray, imageShipStandard, imageShipHeavy, imageShipLight,
        imageShipFloaty, imageShipTuned;
    Ref<Object> UILockXander, UILockRoscoe, UILockSasha, UILockOlly, UILockGertie, UILockSingleShot,
        UILockDoubleShot, UILockHomingMissile, UILockFirework, UILockSpray, UILockStandard, UILockHeavy,
        UILockLight, UILockFloaty, UILockTuned;
    Ref<Object> menuLoadout;
    Ref<Object> menuCharacter, menuWeapon, menuShip;
    Ref<Object> fullscreenOverlay;
    Ref<GameEvent> updateStardustUI;
    Ref<Object> menuUnlock;
    Ref<UIButtonCustom> menuUnlock_backButton_UIButtonCustom;
    Ref<Text> headerLockedText;
    Ref<Text> unlockItemText;
    Ref<Object> menuNotEnoughStardust;
    Ref<UIButtonCustom> menuNotEnoughStardust_backButton_UIButtonCustom;
    Ref<Text> headerNotEnoughStardustText;
    Ref<Text> remainderNotEnoughStardustText;
    Ref<CharacterData> selectedCharacter;
    Ref<WeaponData> selectedWeapon;
    Ref<ShipData> selectedShip;
    int selectedItemCost = 0;
    Ref<Object> currentMenu;
    int selectedItemType = 0;
    Ref<EventSystem> eventSystem;

private:
    /// The unlock flag of the item last chosen, or null if it is none of the fifteen.
    bool* SelectedFlag() const;
    void ReturnToLoadout();
};

/// Shows one field of the chosen character, weapon or ship on the loadout page.
class UpdateLoadoutInfo : public Component, public ISaveSystem {
public:
    enum class MenuItem {
        CharacterName,
        CharacterDescription,
        CharacterImage,
        CharacterCockpitImage,
        WeaponName,
        WeaponDescription,
        WeaponImage,
        ShipName,
        ShipDescription,
        ShipImage,
        CharacterLongDescription,
        WeaponLongDescription,
        ShipLongDescription
    };

    static void Describe(Type<UpdateLoadoutInfo>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { UpdateInfo(); }
    void LoadData(GameData& /*data*/) override {}
    void SaveData(GameData& /*data*/) override {}

    void UpdateInfo();
    void UpdateColors();

    Ref<Text> text;
    Ref<Image> image;
    Ref<PlayerLoadoutData> playerData;
    int charInt = 0, weapoInt = 0, shipInt = 0;
    Ref<ThemeData> themeData;
    MenuItem menuItem = MenuItem::CharacterName;

private:
    Routine DelayedUpdate();
};

constexpr auto Names(UpdateLoadoutInfo::MenuItem) {
    return std::array{"CharacterName",
                      "CharacterDescription",
                      "CharacterImage",
                      "CharacterCockpitImage",
                      "WeaponName",
                      "WeaponDescription",
                      "WeaponImage",
                      "ShipName",
                      "ShipDescription",
                      "ShipImage",
                      "CharacterLongDescription",
                      "WeaponLongDescription",
                      "ShipLongDescription"};
}

class UILoadoutHeader : public Component {
public:
    static void Describe(Type<UILoadoutHeader>& type);

    void UpdateTextToCharacter();
    void UpdateTextToWeapon();
    void UpdateTextToShip();

    Ref<Text> text;
    std::string character, weapon, ship;
};

/// The stardust that the player has to spend, with its icon placed as the language wants.
class StardustDisplay : public Component {
public:
    static void Describe(Type<StardustDisplay>& type);

    void OnStart() override { UpdateStardustCollectedUI(); }
    void OnEnable() override { UpdateStardustCollectedUI(); }
    void UpdateStardustCollectedUI();

    Ref<Text> text;
};

/// The price of one shop item, read from its record (whichever of the three is set), with the small
/// stardust icon placed as the language wants.
class ItemPrice : public Component {
public:
    static void Describe(Type<ItemPrice>& type);

    void OnEnable() override { Refresh(); }
    void Refresh();

    Ref<CharacterData> character;
    Ref<WeaponData> weapon;
    Ref<ShipData> ship;
    Ref<Text> text;
};

/// An amount of stardust with its icon, placed before or after the number as the language has it; empty
/// for a language of which nothing is known.
std::string StardustText(const std::string& language, int amount, std::string_view icon);

}  // namespace Tarnwick
