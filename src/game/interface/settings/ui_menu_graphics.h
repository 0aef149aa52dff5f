#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/framework/save/game_data.h"
#include "game/interface/menus/ui_button_custom.h"

namespace Tarnwick {

class Button;
class GameEvent;
class InputPlayer;
class Text;
struct PlayerPreferences;

struct ResolutionItem {
    static void Describe(Type<ResolutionItem>& type);

    ResolutionItem() = default;
    ResolutionItem(int w, int h) : width(w), height(h) {}

    int width = 0;
    int height = 0;
};

/// The graphics page: a resolution stepper that repeats while the stick is held, the full-screen switch and
/// the vertical-sync switch. It applies them on start, except on phones.
/// Makes the settings say what the window is: in full screen or not, and its size. The game takes the
/// window's mode when it starts, so that the graphics page, which applies the settings when it opens,
/// changes nothing that the player did not change. Without a window the settings stay.
void TakeWindowMode(PlayerPreferences& settings);

class UIMenuGraphics : public Component, public ISaveSystem {
public:
    static void Describe(Type<UIMenuGraphics>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void LoadData(GameData& /*data*/) override {}
    void SaveData(GameData& /*data*/) override {}

    /// Builds the stepper's list from what the display offers; a display that offers nothing gives the
    /// present size.
    void TakeResolutions(const std::vector<IVec2>& display, IVec2 current);

    void ApplyGraphics();
    void ChangeResolution();
    void UpdateResolution(int direction);
    void ResolutionUp();
    void SetResolution(int width, int height);
    void SetFullscreen();
    void ToggleFullscreen();
    void SetVSYNC();
    void ToggleVSYNC();
    void ResolutionIsSelected(bool selected) { resolutionSelected = selected; }

    Ref<GameEvent> toggleVSYNC;
    Ref<Text> textVSYNC;
    Ref<GameEvent> toggleFullscreen;
    Ref<Text> textFullscreen;
    bool fullscreenEnabled = false;
    bool vsyncEnabled = false;
    std::vector<ResolutionItem> resolutions;
    Ref<Text> textResolutions;
    std::vector<IVec2> availableResolutions;
    bool resolutionSelected = false;
    ResolutionItem currentResolution;
    int currentResolutionNum = 0;
    ResolutionItem lastWindowedResolution;
    ResolutionItem fullscreenResolution;
    Ref<InputPlayer> player;
    float timeBetween = 1;
    bool axisDown = false;
    float nextTime = 0;

private:
    void ShowResolution();
};

/// One button of the resolution grid.
class UIButtonResolution : public Component {
public:
    static void Describe(Type<UIButtonResolution>& type);

    void AssignResolution(int x, int y);
    void SetResolution();
    void SetNavigation();

    CustomNavigation navigation;
    Ref<Button> button;
    Ref<Button> backButton;
    Vec2 _resolution{0};
    Ref<Text> text;
    Ref<UIMenuGraphics> uiMenuGraphics;
};

/// A grid of buttons, one for each size that the display offers, in up to four columns.
class UIMenuResolution : public Component {
public:
    static void Describe(Type<UIMenuResolution>& type);

    void OnStart() override;
    void OnEnable() override;

    /// Keeps each size once, however many refresh rates it comes at.
    static std::vector<IVec2> Condense(const std::vector<IVec2>& display);
    void BuildGrid(const std::vector<IVec2>& display);

    Ref<Object> menuItems;
    std::vector<IVec2> availableResolutions;
    std::vector<IVec2> availableResolutionsCondensed;
    std::vector<ResolutionItem> resolutions;
    std::vector<Ref<Object>> resGameObjects;
    std::vector<Ref<Object>> columns;
    Ref<UIMenuGraphics> uiMenuGraphics;

private:
    /// The page opens on the size that the graphics page has, once it has selected its first button.
    Routine SelectCurrentSize();
};

/// The music and sound switches.
class UIMenuAudio : public Component, public ISaveSystem {
public:
    static void Describe(Type<UIMenuAudio>& type);

    void OnStart() override { SetMusicAndSFX(); }
    void LoadData(GameData& /*data*/) override {}
    void SaveData(GameData& /*data*/) override {}

    void SetMusicAndSFX();
    void ToggleMusicButton();
    void ToggleSFXButton();
    void ToggleMusicOn();
    void ToggleMusicOff();
    void ToggleSFXOn();
    void ToggleSFXOff();

    Ref<GameEvent> toggleMusicOn;
    Ref<GameEvent> toggleMusicOff;
    Ref<Text> musicText;
    Ref<GameEvent> toggleSFXOn;
    Ref<GameEvent> toggleSFXOff;
    Ref<Text> sfxText;
    bool musicIsOn = true;
    bool sfxIsOn = true;
};

/// The language page: it opens on the button of the current language.
class UIMenuLanguage : public Component {
public:
    struct LanguageButton {
        static void Describe(Type<LanguageButton>& type);

        std::string language;
        Ref<Object> button;
    };

    static void Describe(Type<UIMenuLanguage>& type);

    void OnEnable() override;

    std::vector<LanguageButton> languages;
};

class UIButtonLanguage : public Component {
public:
    static void Describe(Type<UIButtonLanguage>& type);

    void ChangeLanguage(const std::string& language);

    Ref<GameEvent> updateLanguageEvent;
};

}  // namespace Tarnwick
