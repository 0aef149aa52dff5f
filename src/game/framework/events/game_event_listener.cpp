/*
 * Connects events to the responses listed for them in content. Enabling registers the component
 * with each entry's event, a raise comes back through OnEventRaised, and disabling unregisters it.
 */
#include "game/framework/events/game_event_listener.h"

#include "engine/content/type.h"

namespace Tarnwick {

void GameEventListeners::Describe(Type<GameEventListeners>& type) {
    type.Field("gameEventSO", &GameEventListeners::gameEventSO, Answers)
        .Field("responses", &GameEventListeners::responses);
}

void GameEventListener::Describe(Type<GameEventListener>& type) {
    type.Field("gameEventListeners", &GameEventListener::gameEventListeners)
        .CarriedBy("intro", "which answers the intro's play-music event")
        .CarriedBy("title", "which answers the press of start")
        .CarriedBy("game", "through which the round, the HUD and the missions answer their events");
}

void GameEventListener::Register() {
    for (const GameEventListeners& entry : gameEventListeners) {
        // Two entries may name the same event; it keeps the listener once, so OnEventRaised is
        // called once per raise.
        if (entry.gameEventSO) entry.gameEventSO->RegisterListener(this);
    }
}

void GameEventListener::Unregister() {
    for (const GameEventListeners& entry : gameEventListeners) {
        if (entry.gameEventSO) entry.gameEventSO->UnregisterListener(this);
    }
}

void GameEventListener::OnEventRaised(const GameEvent* raised) {
    for (std::size_t i = 0; i < gameEventListeners.size(); ++i) {
        // No break after a match: if entries 0 and 2 both name the raised event, both respond, in
        // list order.
        if (gameEventListeners[i].gameEventSO == raised) gameEventListeners[i].responses.Invoke();
    }
}

}  // namespace Tarnwick
