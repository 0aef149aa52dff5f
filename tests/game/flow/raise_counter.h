/*
 * Adds an object with a listener for one named event to an open scene and keeps the tally in a
 * shared integer.
 */
#pragma once

#include <memory>

#include "game/framework/events/game_event_listener.h"
#include "support/test_world.h"

namespace Tarnwick {

/// Counts the raises of a game event while the scene lasts.
class RaiseCounter {
public:
    RaiseCounter(TestWorld& world, std::string_view eventName) : count(std::make_shared<int>(0)) {
        Object& holder = world.CreateObject(fmt::format("Counter of {}", eventName));
        auto& listener = holder.Add<GameEventListener>();
        // Taken off while its list changes; Register then picks up the new entry.
        listener.Unregister();
        listener.gameEventListeners.push_back({&world.GetAsset<GameEvent>(eventName), {}});
        // The response owns a share of the tally, so it outlives the counter if need be.
        listener.gameEventListeners.back().responses.Add(&holder, [seen = count] { ++*seen; });
        listener.Register();
    }

    int Count() const { return *count; }

private:
    std::shared_ptr<int> count;
};

}  // namespace Tarnwick
