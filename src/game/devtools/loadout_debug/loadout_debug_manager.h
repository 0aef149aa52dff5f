#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class AudioObject;
class Button;
class EventSystem;
class GameAction;
class MusicList;
class MusicManager;
class PlayerLoadoutData;
class Text;
class ThemeData;
class Toggle;
class WeaponListPlayer;

/// A debug screen for trailer captures: menu buttons cycle the weapon, the theme (or a random one) and
/// the music, and the play button or, in developer mode, the digit keys 1 to 5 run designer-set actions.
class LoadoutDebugManager : public Component {
public:
    static void Describe(Type<LoadoutDebugManager>& type);

    void OnStart() override;
    void OnFrame() override;

    void ChangeWeapon();
    void ChangeTheme();
    void ChangeThemeToggle();
    void ChangeMusic();
    void PlayGame();

    void CheckIfRandom();
    void GetLastGameObjectSelected();
    void LoadTrailerScene();
    void PlayMenuItemSound();

    Ref<WeaponListPlayer> weaponList;
    Ref<Text> weaponName;
    Ref<PlayerLoadoutData> playerData;
    int selectedWeaponNum = 0;
    Ref<Text> themeName;
    Ref<Button> themeButton;
    Ref<Toggle> themeToggleButton;
    bool onStart = true;
    Ref<ThemeData> themeData;
    std::vector<Ref<GameAction>> action;
    int selectedThemeNum = 0;
    Ref<MusicList> musicList;
    Ref<Text> musicName;
    Ref<MusicManager> musicManager;
    int selectedMusicNum = 0;
    Color defaultColor = kWhite;
    Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    Ref<Object> firstButton;
    Ref<EventSystem> myEventSystem;
    Ref<Object> lastSelectedGameObject;
    Ref<Object> currentSelectedGameObject_Recent;
    Ref<AudioObject> UIHover;

private:
    void ShowWeapon();
    void ShowTheme();
    void ShowTrack();
};

}  // namespace Tarnwick
