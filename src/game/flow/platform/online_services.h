#pragma once

#include "engine/scene/component.h"
#include "game/framework/singleton.h"

namespace Tarnwick {

class GameEvent;

/// What the online-services manager listens to and answers with.
class OnlineServicesSettings : public SingletonScriptableObject<OnlineServicesSettings> {
public:
    static void Describe(Type<OnlineServicesSettings>& type);

    Ref<GameEvent> loginRequested;  ///< The title's call to start a login.
    Ref<GameEvent> loginFailed;     ///< The answer when a login could not be made.
};

/// Stands for the account service of the online-services platforms. No service answers in this game, so
/// every login that is asked for fails, and the title lets the player try again.
class OnlineServicesManager : public Component {
public:
    static void Describe(Type<OnlineServicesManager>& type);

    /// Answers the settings' login request from then on.
    void OnCreate() override;

    void Login();
};

}  // namespace Tarnwick
