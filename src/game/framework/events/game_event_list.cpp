#include "game/framework/events/game_event_list.h"

#include "engine/content/type.h"

namespace Tarnwick {

void GameEventList::Describe(Type<GameEventList>& type) {
    type.Field("PressButtonStart", &GameEventList::PressButtonStart, Required)
        .Field("OctomineKilledEnemy", &GameEventList::OctomineKilledEnemy, Required)
        .Field("PauseButtonPressed", &GameEventList::PauseButtonPressed, Required)
        .Field("achievement3BiggiesActive", &GameEventList::achievement3BiggiesActive, Required)
        .Field("achievementCollectTotalStardust", &GameEventList::achievementCollectTotalStardust, Required)
        .Field("richPresenceTitleScreen", &GameEventList::richPresenceTitleScreen, Required)
        .Field("richPresenceLoadout", &GameEventList::richPresenceLoadout, Required)
        .Field("richPresenceMainGame", &GameEventList::richPresenceMainGame, Required);
}

}  // namespace Tarnwick
