/*
 * Gives code one shared place to reach events, through Instance(), when no reference was wired to
 * it; the title raises its start and rich presence events this way and checks each for null first.
 */
#pragma once

#include "game/framework/events/game_event.h"
#include "game/framework/singleton.h"

namespace Tarnwick {

/// The few events that code raises without being handed them.
class GameEventList : public SingletonScriptableObject<GameEventList> {
public:
    static void Describe(Type<GameEventList>& type);

    Ref<GameEvent> PressButtonStart;
    Ref<GameEvent> OctomineKilledEnemy;
    Ref<GameEvent> PauseButtonPressed;
    Ref<GameEvent> achievement3BiggiesActive;
    Ref<GameEvent> achievementCollectTotalStardust;
    Ref<GameEvent> richPresenceTitleScreen;
    Ref<GameEvent> richPresenceLoadout;
    Ref<GameEvent> richPresenceMainGame;
};

}  // namespace Tarnwick
