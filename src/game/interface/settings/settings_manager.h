#pragma once

#include "engine/scene/component.h"
#include "game/framework/save/game_data.h"

namespace Tarnwick {

struct PlayerPreferences;
class PlayerPrefsSimple;

/// The HUD page: shows or hides eight elements of the HUD and keeps each state in the settings.
class SettingsManager : public Component, public ISaveSystem {
public:
    struct UIToggle {
        static void Describe(Type<UIToggle>& type);

        Ref<Object> UIGameObject;
        bool UIElementIsActive = true;
    };

    static void Describe(Type<SettingsManager>& type);

    void OnStart() override;
    void LoadData(GameData& /*data*/) override {}
    void SaveData(GameData& /*data*/) override {}

    void UIToggleCharacter(bool setState, bool stateToSet);
    void UIToggleScore(bool setState, bool stateToSet);
    void UIToggleEnergy(bool setState, bool stateToSet);
    void UIToggleEnergyCritical(bool setState, bool stateToSet);
    void UIToggleWave(bool setState, bool stateToSet);
    void UIToggleWaveBig(bool setState, bool stateToSet);
    void UIToggleObjectives(bool setState, bool stateToSet);
    void UIToggleAbility(bool setState, bool stateToSet);
    /// Shows and hides the elements as the settings say, as on start. The HUD takes the HUD page's changes
    /// through it at once.
    void ApplySettings();
    void UIToggleAllOn() { ToggleAll(true); }
    void UIToggleAllOff() { ToggleAll(false); }

    // For buttons, which pass no arguments: each flips its element.
    void FlipCharacter() { UIToggleCharacter(false, false); }
    void FlipScore() { UIToggleScore(false, false); }
    void FlipEnergy() { UIToggleEnergy(false, false); }
    void FlipEnergyCritical() { UIToggleEnergyCritical(false, false); }
    void FlipWave() { UIToggleWave(false, false); }
    void FlipWaveBig() { UIToggleWaveBig(false, false); }
    void FlipObjectives() { UIToggleObjectives(false, false); }
    void FlipAbility() { UIToggleAbility(false, false); }

    Ref<PlayerPrefsSimple> prefs;
    UIToggle UICharacter;
    UIToggle UIScore;
    UIToggle UIEnergy;
    UIToggle UIWave;
    UIToggle UIObjectives;
    UIToggle UIEnergyCritical;
    UIToggle UIAbility;
    UIToggle UIWaveBig;
    std::vector<UIToggle*> allToggles;
    bool allUIVisible = true;
    int UIState = 0;

private:
    void ToggleUI(UIToggle& toggle, bool& flag, bool setState, bool stateToSet);
    void ToggleAll(bool state);
};

/// The label of a switch: the translated "on" or "off".
const std::string& OnOffText(bool on);

}  // namespace Tarnwick
