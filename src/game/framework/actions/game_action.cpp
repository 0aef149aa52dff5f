/*
 * Exposes actions to content and runs lists of them.
 */
#include "game/framework/actions/game_action.h"

#include "engine/content/type.h"

namespace Tarnwick {

void GameAction::Describe(Type<GameAction>& type) {
    // The cast picks the overload without arguments, since the bare name would be ambiguous among
    // the five.
    type.Operation("PerformAction", static_cast<void (GameAction::*)()>(&GameAction::PerformAction))
        .Operation("PerformActionOn", &GameAction::PerformActionOn);
}

void PerformActions(const std::vector<Ref<GameAction>>& actions) {
    for (GameAction* action : actions) {
        if (action) action->PerformAction();
    }
}

}  // namespace Tarnwick
