/*
 * Calls an event's listeners and keeps their list stable while raises, even nested ones, are
 * running.
 */
#include "game/framework/events/game_event.h"

#include "engine/content/type.h"
#include "game/framework/events/game_event_listener.h"

namespace Tarnwick {

void GameEvent::Describe(Type<GameEvent>& type) {
    type.Operation("Raise", &GameEvent::Raise, RaisesItsTarget);
}

void GameEvent::Raise() {
    // A count and not a flag, so the end of a nested raise does not permit compaction during the
    // outer one.
    ++raisesInProgress;
    for (std::size_t i = eventListeners.size(); i-- > 0;) {
        if (GameEventListener* listener = eventListeners[i]) listener->OnEventRaised(this);
    }
    --raisesInProgress;
}

void GameEvent::RegisterListener(GameEventListener* listener) {
    // Gaps are closed only between raises, since erasing would shift entries under the running
    // index.
    if (raisesInProgress == 0) std::erase(eventListeners, nullptr);
    if (std::count(eventListeners.begin(), eventListeners.end(), listener) == 0)
        eventListeners.emplace_back(listener);
}

void GameEvent::UnregisterListener(GameEventListener* listener) {
    // A gap is left, so that a raise in progress runs nobody twice.
    for (auto& entry : eventListeners) {
        if (entry == listener) entry = nullptr;
    }
}

}  // namespace Tarnwick
