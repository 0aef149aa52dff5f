/*
 * Runs a debug screen that steps through weapons, themes and music tracks and starts designer-set
 * actions. OnStart reads the current indices from shared data; the cycling buttons then advance an
 * index, pass it on and refresh the label. Both OnStart and the theme toggle end their theme work
 * in CheckIfRandom, which settles whether the chosen theme or a drawn one applies. Each frame
 * restores a lost menu selection and, in developer mode, turns digit keys into actions.
 */
#include "game/devtools/loadout_debug/loadout_debug_manager.h"

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/devtools/developer_only.h"
#include "game/framework/actions/game_action.h"
#include "game/framework/object_details.h"
#include "game/framework/records/items.h"
#include "game/framework/records/loadout.h"
#include "game/framework/records/themes.h"
#include "game/framework/variables.h"
#include "game/presentation/audio/audio_object.h"
#include "game/presentation/audio/global_music_manager.h"
#include "game/presentation/audio/music_list.h"
#include "game/presentation/audio/music_manager.h"
#include "game/presentation/audio/music_object.h"

namespace Tarnwick {

// Apart from action, the fields marked Required are dereferenced below without a null test, so
// dropping the mark from one means adding tests where it is used.
void LoadoutDebugManager::Describe(Type<LoadoutDebugManager>& type) {
    type.Field("weaponList", &LoadoutDebugManager::weaponList, Required)
        .Field("weaponName", &LoadoutDebugManager::weaponName, Required)
        .Field("playerData", &LoadoutDebugManager::playerData, Required)
        .Field("themeName", &LoadoutDebugManager::themeName, Required)
        .Field("themeButton", &LoadoutDebugManager::themeButton, Required)
        .Field("themeToggleButton", &LoadoutDebugManager::themeToggleButton, Required)
        .Field("onStart", &LoadoutDebugManager::onStart)
        .Field("themeData", &LoadoutDebugManager::themeData, Required)
        .Field("action", &LoadoutDebugManager::action, Required)
        .Field("musicList", &LoadoutDebugManager::musicList, Required)
        .Field("musicName", &LoadoutDebugManager::musicName, Required)
        .Field("musicManager", &LoadoutDebugManager::musicManager, Required)
        .Field("defaultColor", &LoadoutDebugManager::defaultColor)
        .Field("disabledColor", &LoadoutDebugManager::disabledColor)
        .Field("firstButton", &LoadoutDebugManager::firstButton)
        .Field("myEventSystem", &LoadoutDebugManager::myEventSystem, Required)
        .Field("UIHover", &LoadoutDebugManager::UIHover)
        .Operation("ChangeWeapon", &LoadoutDebugManager::ChangeWeapon,
                   Wired("the debug screen's Weapon button"))
        .Operation("ChangeTheme", &LoadoutDebugManager::ChangeTheme, Wired("the debug screen's Theme button"))
        .Operation("ChangeThemeToggle", &LoadoutDebugManager::ChangeThemeToggle,
                   Wired("the debug screen's theme toggle"))
        .Operation("ChangeMusic", &LoadoutDebugManager::ChangeMusic, Wired("the debug screen's Music button"))
        .Operation("PlayGame", &LoadoutDebugManager::PlayGame, Wired("the debug screen's Play button"))
        .CarriedBy("loadout_debug", "which runs the loadout debug screen")
        .FindsObject("Loader");
}

// The index can come from a stored variable, so it is checked against the list before use. When it
// is out of range, or the weapon or its tag is missing, the label keeps its previous text.
void LoadoutDebugManager::ShowWeapon() {
    const auto& weapons = weaponList->weapons;
    if (selectedWeaponNum < 0 || selectedWeaponNum >= static_cast<int>(weapons.size())) return;
    const WeaponData* weapon = weapons[static_cast<std::size_t>(selectedWeaponNum)];
    if (weapon && weapon->weaponTag) weaponName->SetText(weapon->weaponTag->weaponName);
}

// Shows currentTheme rather than looking up selectedThemeNum, so callers run UpdateThemeNumber
// first.
void LoadoutDebugManager::ShowTheme() {
    if (themeData->currentTheme) themeName->SetText(themeData->currentTheme->themeName);
}

void LoadoutDebugManager::ShowTrack() {
    const auto& tracks = musicList->tracks;
    if (selectedMusicNum < 0 || selectedMusicNum >= static_cast<int>(tracks.size())) return;
    const MusicObject* track = tracks[static_cast<std::size_t>(selectedMusicNum)];
    if (track && track->musicTag) musicName->SetText(track->musicTag->musicName);
}

void LoadoutDebugManager::OnStart() {
    selectedWeaponNum = playerData->selectedWeaponNum ? playerData->selectedWeaponNum->value : 0;
    ShowWeapon();

    selectedThemeNum = themeData->currentThemeNum ? themeData->currentThemeNum->value : 0;
    const auto& themes = themeData->themeObjects;
    if (selectedThemeNum >= 0 && selectedThemeNum < static_cast<int>(themes.size()) &&
        themes[static_cast<std::size_t>(selectedThemeNum)])
        themeName->SetText(themes[static_cast<std::size_t>(selectedThemeNum)]->themeName);

    // This runs while onStart is still true, so if setting the toggle calls ChangeThemeToggle,
    // that call leaves the stored random setting alone.
    themeToggleButton->SetIsOn(themeData->randomTheme && themeData->randomTheme->value);

    selectedMusicNum = musicManager->globalMusicManager ? musicManager->globalMusicManager->currentTrack : 0;
    ShowTrack();

    // Has to follow the reading of selectedThemeNum, which it passes to the theme data, and may
    // replace the theme name set above.
    CheckIfRandom();

    onStart = false;
    myEventSystem->ClearSelection();
    myEventSystem->SetSelected(firstButton);
}

// Applies the chosen theme first, then overrides it if random is on. The draw never touches
// selectedThemeNum: with 2 chosen and 4 drawn, the theme data is given 2 and then 4, and switching
// random off later passes 2 again.
void LoadoutDebugManager::CheckIfRandom() {
    themeName->SetColor(defaultColor);
    themeButton->SetInteractable(IsEnabled());
    themeData->UpdateThemeNumber(selectedThemeNum);
    ShowTheme();
    if (themeData->randomTheme && themeData->randomTheme->value) {
        const int drawn = Rng().Int(0, static_cast<int>(themeData->themeObjects.size()));
        themeName->SetColor(disabledColor);
        // The Theme button is locked while random is on, so a press can't replace the drawn theme;
        // the next run with random off sets it from IsEnabled again.
        themeButton->SetInteractable(false);
        themeData->UpdateThemeNumber(drawn);
        themeName->SetText("Random Theme");
    }
}

void LoadoutDebugManager::ChangeWeapon() {
    const int count = static_cast<int>(weaponList->weapons.size());
    // Wraps past the end: with three weapons, index 2 becomes 3 and then 0. An empty list also
    // gives 0, which ShowWeapon rejects.
    if (++selectedWeaponNum >= count) selectedWeaponNum = 0;
    if (playerData->selectedWeaponNum) playerData->selectedWeaponNum->value = selectedWeaponNum;
    ShowWeapon();
}

void LoadoutDebugManager::ChangeTheme() {
    const int count = static_cast<int>(themeData->themeObjects.size());
    if (++selectedThemeNum >= count) selectedThemeNum = 0;
    themeData->UpdateThemeNumber(selectedThemeNum);
    ShowTheme();
}

void LoadoutDebugManager::ChangeThemeToggle() {
    // The first call made while onStart is set only clears the flag; later calls flip the stored
    // value. Either way CheckIfRandom brings the screen in line with it.
    if (onStart) {
        onStart = false;
    } else if (themeData->randomTheme) {
        themeData->randomTheme->value = !themeData->randomTheme->value;
    }
    CheckIfRandom();
}

void LoadoutDebugManager::ChangeMusic() {
    const int count = static_cast<int>(musicList->tracks.size());
    if (++selectedMusicNum >= count) selectedMusicNum = 0;
    musicManager->ChangeTrack(selectedMusicNum);
    ShowTrack();
}

void LoadoutDebugManager::PlayGame() {
    // Slot 0 belongs to the Play button; the digit keys use slots 1 to 5.
    if (!action.empty() && action[0]) action[0]->PerformAction();
}

void LoadoutDebugManager::OnFrame() {
    // Must run before the selection test, because it moves the lost item into
    // lastSelectedGameObject. If A was selected and the selection becomes null, last becomes A and
    // recent becomes null, so A can be selected again below.
    GetLastGameObjectSelected();
    if (!myEventSystem->CurrentSelected()) {
        myEventSystem->ClearSelection();
        myEventSystem->SetSelected(lastSelectedGameObject);
    }
    if (DeveloperToolsOn() && Use<Input>().AnyKeyPressed()) LoadTrailerScene();
}

// Keeps a history one step deep and acts only on a change, so the sound doesn't repeat every frame
// while the selection stays put.
void LoadoutDebugManager::GetLastGameObjectSelected() {
    Object* selected = myEventSystem->CurrentSelected();
    if (selected == currentSelectedGameObject_Recent.Get()) return;
    lastSelectedGameObject = currentSelectedGameObject_Recent;
    currentSelectedGameObject_Recent = selected;
    PlayMenuItemSound();
}

void LoadoutDebugManager::LoadTrailerScene() {
    const std::string& typed = Use<Input>().TypedText();
    // Only a single typed character counts, so two digits arriving in one frame run nothing.
    if (typed.size() == 1 && typed[0] >= '1' && typed[0] <= '5') {
        const std::size_t digit = static_cast<std::size_t>(typed[0] - '0');
        Log::Info("{} was pressed", digit);
        // The digit is the index itself: '3' runs action[3], provided the list has at least four
        // entries and that slot is filled.
        if (digit < action.size() && action[digit]) action[digit]->PerformAction();
        return;
    }
    Log::Info("default case");
}

void LoadoutDebugManager::PlayMenuItemSound() {
    if (UIHover) UIHover->PlaySingle(Owner());
}

}  // namespace Tarnwick
