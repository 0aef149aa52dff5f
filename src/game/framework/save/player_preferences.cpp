/*
 * Copies the player's settings between the preference store and the one record held by
 * PlayerPrefsHandler, and describes these types to the content system. LoadPrefs overwrites that
 * shared record in place, so its readers see stored values only after LoadPrefs has run; SavePrefs
 * reads from the same record. Switches are stored as the integers 1 and 0.
 */
#include "game/framework/save/player_preferences.h"

#include "engine/content/type.h"
#include "engine/storage/storage.h"

namespace Tarnwick {

void PlayerPreferences::Describe(Type<PlayerPreferences>& type) {
    type.Field("musicOn", &PlayerPreferences::musicOn)
        .Field("musicBusVolume", &PlayerPreferences::musicBusVolume)
        .Field("sfxOn", &PlayerPreferences::sfxOn)
        .Field("sfxBusVolume", &PlayerPreferences::sfxBusVolume)
        .Field("fullscreenEnabled", &PlayerPreferences::fullscreenEnabled)
        .Field("vsyncEnabled", &PlayerPreferences::vsyncEnabled)
        .Field("screenWidth", &PlayerPreferences::screenWidth)
        .Field("screenHeight", &PlayerPreferences::screenHeight)
        .Field("UICharacter", &PlayerPreferences::UICharacter)
        .Field("UIScore", &PlayerPreferences::UIScore)
        .Field("UIEnergy", &PlayerPreferences::UIEnergy)
        .Field("UIWave", &PlayerPreferences::UIWave)
        .Field("UIObjectives", &PlayerPreferences::UIObjectives)
        .Field("UIAbility", &PlayerPreferences::UIAbility)
        .Field("UIEnergyCritical", &PlayerPreferences::UIEnergyCritical)
        .Field("UIWaveBig", &PlayerPreferences::UIWaveBig);
}

void PlayerPrefsHandler::Describe(Type<PlayerPrefsHandler>& type) {
    type.Field("playerPrefs", &PlayerPrefsHandler::playerPrefs);
}

void PlayerPrefsSimple::Describe(Type<PlayerPrefsSimple>& type) {
    type.Field("defaultWidth", &PlayerPrefsSimple::defaultWidth)
        .Field("defaultHeight", &PlayerPrefsSimple::defaultHeight)
        .Operation("LoadPrefs", &PlayerPrefsSimple::LoadPrefs)
        .Operation("SavePrefs", &PlayerPrefsSimple::SavePrefs);
}

// Settings not named here, such as vsyncEnabled and the HUD switches, keep what the record already
// holds.
void PlayerPrefsSimple::LoadPrefs() {
    const Preferences& store = Use<Storage>().GetPreferences();
    PlayerPreferences& settings = PlayerPrefsHandler::Instance().playerPrefs;
    // The second argument is the fallback for a key that is not stored yet, so music starts
    // switched on. Only exactly 1 counts as on; a stored 2 would read as off.
    settings.musicOn = store.GetInt("musicOnBool", 1) == 1;
    settings.sfxOn = store.GetInt("sfxOnBool", 1) == 1;
    settings.musicBusVolume = store.GetFloat("musicBusVolume", 10);
    settings.sfxBusVolume = store.GetFloat("sfxBusVolume", 10);
    settings.fullscreenEnabled = store.GetInt("fullscreenEnabledBool", 1) == 1;
    // The fallback comes from this component's own fields, which start at 0, and not from the 1920
    // by 1080 of PlayerPreferences.
    settings.screenWidth = store.GetInt("screenWidth", defaultWidth);
    settings.screenHeight = store.GetInt("screenHeight", defaultHeight);
}

void PlayerPrefsSimple::SavePrefs() {
    Preferences& store = Use<Storage>().GetPreferences();
    const PlayerPreferences& settings = PlayerPrefsHandler::Instance().playerPrefs;
    // The keys must match those in LoadPrefs, or the switch falls back to on at the next load.
    store.SetInt("musicOnBool", settings.musicOn ? 1 : 0);
    store.SetInt("sfxOnBool", settings.sfxOn ? 1 : 0);
}

}  // namespace Tarnwick
