/*
 * Describes the shared events to content by name. All eight are required; three are marked as
 * raised, and the two achievement and three rich presence events as raised without needing an
 * answer. A new event needs its field in the class and an entry here.
 */
#include "game/framework/events/game_event_list.h"

#include "engine/content/type.h"

namespace Tarnwick {

void GameEventList::Describe(Type<GameEventList>& type) {
    type.Field("PressButtonStart", &GameEventList::PressButtonStart, Required, Raises)
        .Field("OctomineKilledEnemy", &GameEventList::OctomineKilledEnemy, Required, Raises)
        .Field("PauseButtonPressed", &GameEventList::PauseButtonPressed, Required, Raises)
        .Field("achievement3BiggiesActive", &GameEventList::achievement3BiggiesActive, Required,
               RaisesUnanswered)
        .Field("achievementCollectTotalStardust", &GameEventList::achievementCollectTotalStardust, Required,
               RaisesUnanswered)
        .Field("richPresenceTitleScreen", &GameEventList::richPresenceTitleScreen, Required, RaisesUnanswered)
        .Field("richPresenceLoadout", &GameEventList::richPresenceLoadout, Required, RaisesUnanswered)
        .Field("richPresenceMainGame", &GameEventList::richPresenceMainGame, Required, RaisesUnanswered);
}

}  // namespace Tarnwick
