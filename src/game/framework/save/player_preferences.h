#pragma once

#include "game/framework/singleton.h"

namespace Tarnwick {

/// The player's settings. Only those that `PlayerPrefsSimple` stores outlast the run.
struct PlayerPreferences {
    static void Describe(Type<PlayerPreferences>& type);

    bool musicOn = true;
    float musicBusVolume = 10;  ///< Decibels.
    bool sfxOn = true;
    float sfxBusVolume = 10;

    bool fullscreenEnabled = true;
    bool vsyncEnabled = false;
    int screenWidth = 1920;
    int screenHeight = 1080;

    // Which elements of the HUD show.
    bool UICharacter = true;
    bool UIScore = true;
    bool UIEnergy = true;
    bool UIWave = true;
    bool UIObjectives = true;
    bool UIAbility = true;
    bool UIEnergyCritical = true;
    bool UIWaveBig = true;
};

class PlayerPrefsHandler : public SingletonScriptableObject<PlayerPrefsHandler> {
public:
    static void Describe(Type<PlayerPrefsHandler>& type);

    PlayerPreferences playerPrefs;
};

/// Moves settings between the record and the preference store. Also works as a plain object.
class PlayerPrefsSimple : public Component {
public:
    static void Describe(Type<PlayerPrefsSimple>& type);

    void LoadPrefs();

    /// Only the two sound switches are written.
    void SavePrefs();

    int defaultWidth = 0;
    int defaultHeight = 0;
};

/// What remains of a settings store in a file of its own. It does nothing.
class PlayerPreferencesManager : public Component {};

}  // namespace Tarnwick
