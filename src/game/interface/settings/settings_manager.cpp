/*
 * Shows and hides the parts of the HUD and keeps the player's choice for each. Applying the
 * settings, switching everything and flipping one part all go through ToggleUI, which brings the
 * scene object, the toggle's own flag and the shared preference to the same state. The preferences
 * are what separate managers have in common, so a choice made through one appears in another when
 * that one applies the settings.
 */
#include "game/interface/settings/settings_manager.h"

#include "engine/content/type.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/world.h"
#include "game/framework/save/player_preferences.h"

namespace Tarnwick {
namespace {

// Returned by reference, because ToggleUI writes through it into the shared preferences; a copy
// would lose the change.
PlayerPreferences& Prefs() {
    return PlayerPrefsHandler::Instance().playerPrefs;
}

}  // namespace

// The keys are named for the fullscreen switch, but the vsync, music and sound labels use the same
// two words, so a change to these translations shows on all of them.
const std::string& OnOffText(bool on) {
    return Use<Localisation>().Translate(on ? "UI.SettingsMenu.GraphicsMenu.Fullscreen.On"
                                            : "UI.SettingsMenu.GraphicsMenu.Fullscreen.Off");
}

void SettingsManager::UIToggle::Describe(Type<UIToggle>& type) {
    type.Field("UIGameObject", &UIToggle::UIGameObject)
        .Field("UIElementIsActive", &UIToggle::UIElementIsActive);
}

void SettingsManager::Describe(Type<SettingsManager>& type) {
    type.Field("UICharacter", &SettingsManager::UICharacter)
        .Field("UIScore", &SettingsManager::UIScore)
        .Field("UIEnergy", &SettingsManager::UIEnergy)
        .Field("UIWave", &SettingsManager::UIWave)
        .Field("UIObjectives", &SettingsManager::UIObjectives)
        .Field("UIEnergyCritical", &SettingsManager::UIEnergyCritical)
        .Field("UIAbility", &SettingsManager::UIAbility)
        .Field("UIWaveBig", &SettingsManager::UIWaveBig)
        .Field("allUIVisible", &SettingsManager::allUIVisible)
        .Operation("ApplySettings", &SettingsManager::ApplySettings)
        .Operation("UIToggleAllOn", &SettingsManager::UIToggleAllOn,
                   Wired("the HUD settings page's All on switch"))
        .Operation("UIToggleAllOff", &SettingsManager::UIToggleAllOff,
                   Wired("the HUD settings page's All off switch"))
        .Operation("FlipCharacter", &SettingsManager::FlipCharacter,
                   Wired("the HUD settings page's switches"))
        .Operation("FlipScore", &SettingsManager::FlipScore, Wired("the HUD settings page's switches"))
        .Operation("FlipEnergy", &SettingsManager::FlipEnergy, Wired("the HUD settings page's switches"))
        .Operation("FlipEnergyCritical", &SettingsManager::FlipEnergyCritical,
                   Wired("the HUD settings page's switches"))
        .Operation("FlipWave", &SettingsManager::FlipWave, Wired("the HUD settings page's switches"))
        .Operation("FlipWaveBig", &SettingsManager::FlipWaveBig, Wired("the HUD settings page's switches"))
        .Operation("FlipObjectives", &SettingsManager::FlipObjectives,
                   Wired("the HUD settings page's switches"))
        .Operation("FlipAbility", &SettingsManager::FlipAbility, Wired("the HUD settings page's switches"))
        .CarriedBy("title", "which applies the HUD switches of the settings page")
        .CarriedBy("game", "which shows the HUD's parts as the settings say");
}

void SettingsManager::OnStart() {
    // These point at the component's own members, so they hold only while it stays at the same
    // address.
    allToggles = {&UICharacter,  &UIScore,          &UIEnergy,  &UIWave,
                  &UIObjectives, &UIEnergyCritical, &UIAbility, &UIWaveBig};
    ApplySettings();
}

void SettingsManager::ApplySettings() {
    // The calls below write to the live preferences, so the values are taken from one copy made
    // beforehand. Each is written back as it was read, which leaves the settings unchanged.
    const PlayerPreferences prefs = Prefs();
    UIToggleCharacter(true, prefs.UICharacter);
    UIToggleEnergy(true, prefs.UIEnergy);
    UIToggleEnergyCritical(true, prefs.UIEnergyCritical);
    UIToggleObjectives(true, prefs.UIObjectives);
    UIToggleScore(true, prefs.UIScore);
    UIToggleWave(true, prefs.UIWave);
    UIToggleWaveBig(true, prefs.UIWaveBig);
    UIToggleAbility(true, prefs.UIAbility);
}

// With setState the given state is taken as it is; otherwise stateToSet is ignored and the current
// state is flipped. The flip starts from the object, not the setting: if the object is hidden
// while its flag is true, the result is shown and true, which brings the two together again.
void SettingsManager::ToggleUI(UIToggle& toggle, bool& flag, bool setState, bool stateToSet) {
    // Without its element, the setting itself says what is shown.
    const bool shown = toggle.UIGameObject ? toggle.UIGameObject->IsActive() : flag;
    const bool state = setState ? stateToSet : !shown;
    toggle.UIElementIsActive = state;
    if (toggle.UIGameObject) toggle.UIGameObject->SetActive(state);
    // The flag refers to a field of the shared preferences, so the choice is kept even where the
    // element is absent.
    flag = state;
}

// This and the seven functions after it each tie one toggle to the preference of the same name. A
// mismatched pair would show one element while storing the choice for another.
void SettingsManager::UIToggleCharacter(bool setState, bool stateToSet) {
    ToggleUI(UICharacter, Prefs().UICharacter, setState, stateToSet);
}
void SettingsManager::UIToggleScore(bool setState, bool stateToSet) {
    ToggleUI(UIScore, Prefs().UIScore, setState, stateToSet);
}
void SettingsManager::UIToggleEnergy(bool setState, bool stateToSet) {
    ToggleUI(UIEnergy, Prefs().UIEnergy, setState, stateToSet);
}
void SettingsManager::UIToggleEnergyCritical(bool setState, bool stateToSet) {
    ToggleUI(UIEnergyCritical, Prefs().UIEnergyCritical, setState, stateToSet);
}
void SettingsManager::UIToggleWave(bool setState, bool stateToSet) {
    ToggleUI(UIWave, Prefs().UIWave, setState, stateToSet);
}
void SettingsManager::UIToggleWaveBig(bool setState, bool stateToSet) {
    ToggleUI(UIWaveBig, Prefs().UIWaveBig, setState, stateToSet);
}
void SettingsManager::UIToggleObjectives(bool setState, bool stateToSet) {
    ToggleUI(UIObjectives, Prefs().UIObjectives, setState, stateToSet);
}
void SettingsManager::UIToggleAbility(bool setState, bool stateToSet) {
    ToggleUI(UIAbility, Prefs().UIAbility, setState, stateToSet);
}

// Sets rather than flips, so a mixed HUD ends up uniform: with the score on and the wave off, true
// leaves both on. A further element needs a line here and in ApplySettings.
void SettingsManager::ToggleAll(bool state) {
    UIToggleCharacter(true, state);
    UIToggleEnergy(true, state);
    UIToggleEnergyCritical(true, state);
    UIToggleObjectives(true, state);
    UIToggleScore(true, state);
    UIToggleWave(true, state);
    UIToggleWaveBig(true, state);
    UIToggleAbility(true, state);
}

}  // namespace Tarnwick
