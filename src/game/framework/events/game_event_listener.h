#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/responses.h"
#include "game/framework/events/game_event.h"

namespace Tarnwick {

/// One event and what answers it.
struct GameEventListeners {
    static void Describe(Type<GameEventListeners>& type);

    Ref<GameEvent> gameEventSO;
    Responses responses;
};

/// Answers game events for as long as it is enabled.
class GameEventListener : public Component {
public:
    static void Describe(Type<GameEventListener>& type);

    /// Code that fills in entries calls this afterwards.
    void Register();
    void Unregister();
    void OnEventRaised(const GameEvent* raised);

    std::vector<GameEventListeners> gameEventListeners;

private:
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
};

}  // namespace Tarnwick
