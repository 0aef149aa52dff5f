/*
 * Answers login requests when no online service exists: the manager listens for the request event
 * and replies with the failure event, so whoever asked still gets an answer.
 */
#include "game/flow/platform/online_services.h"

#include "engine/content/type.h"
#include "game/framework/events/game_event.h"
#include "game/framework/events/game_event_listener.h"

namespace Tarnwick {

void OnlineServicesSettings::Describe(Type<OnlineServicesSettings>& type) {
    type.Field("loginRequested", &OnlineServicesSettings::loginRequested, Required, RaisesUnanswered)
        .Field("loginFailed", &OnlineServicesSettings::loginFailed, Required, Raises);
}

void OnlineServicesManager::Describe(Type<OnlineServicesManager>& type) {
    type.Operation("Login", &OnlineServicesManager::Login);
}

void OnlineServicesManager::OnCreate() {
    auto& listener = Owner().Add<GameEventListener>();
    listener.gameEventListeners.push_back({OnlineServicesSettings::Instance().loginRequested, {}});
    // Index 0 is the entry just pushed, as the listener is newly added. Its response is filled in
    // before Register, so the listener is complete when it starts to listen.
    listener.gameEventListeners[0].responses.Add(this, &OnlineServicesManager::Login);
    listener.Register();
}

void OnlineServicesManager::Login() {
    Log::Warning("There is no online service to log in to; the login failed.");
    if (GameEvent* failed = OnlineServicesSettings::Instance().loginFailed.Get()) failed->Raise();
}

}  // namespace Tarnwick
