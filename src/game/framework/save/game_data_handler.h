#pragma once

#include "game/framework/save/game_data.h"
#include "game/framework/singleton.h"

namespace Tarnwick {

/// Holds the save record in memory. Loading, a new game and a reset replace its contents as a whole.
class GameDataHandler : public SingletonScriptableObject<GameDataHandler> {
public:
    GameData gameData;
};

}  // namespace Tarnwick
