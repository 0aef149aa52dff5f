#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class BoolVariable;
class LocalisationParameters;

/// Settles the platform of a phone build and fills the control glyphs into the localised texts.
class PlatformManager : public Component {
public:
    static void Describe(Type<PlatformManager>& type);

    void OnCreate() override;
    void OnStart() override;

    Ref<BoolVariable> useEpicOnlineServices;
    Ref<LocalisationParameters> titleScenePressStartText;
    Ref<LocalisationParameters> startGameText;
    Ref<LocalisationParameters> tutorialText;
    Ref<LocalisationParameters> settingsControlsThrust;
    Ref<LocalisationParameters> settingsControlsAim;
    Ref<LocalisationParameters> settingsControlsShoot;
    Ref<LocalisationParameters> settingsControlsAbility;
    Ref<LocalisationParameters> settingsControlsPause;  ///< For the designer; nothing fills it.
};

/// Switches its object off, then on, by the flags of the current platform.
class SetActivePerPlatform : public Component {
public:
    static void Describe(Type<SetActivePerPlatform>& type);

    void OnCreate() override;

    bool disableObject = false;
    bool disableOnSteam = false;
    bool disableOnXbox = false;
    bool disableOnEpicPC = false;
    bool disableOnEpicAndroid = false;
    bool disableOnEpicIOS = false;
    bool disableOnAndroid = false;
    bool disableOnIOS = false;
    bool enableObject = false;
    bool enableOnSteam = false;
    bool enableOnXbox = false;
    bool enableOnEpicPC = false;
    bool enableOnEpicAndroid = false;
    bool enableOnEpicIOS = false;
    bool enableOnAndroid = false;
    bool enableOnIOS = false;
};

/// Hides a button on the platforms where it has no use.
class PlatformButtonHandler : public Component {
public:
    static void Describe(Type<PlatformButtonHandler>& type);

    void OnCreate() override;

    bool showOnSteam = true;
    bool showOnXbox = true;
};

}  // namespace Tarnwick
