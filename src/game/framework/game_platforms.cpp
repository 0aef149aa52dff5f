/*
 * Registers the single field currentPlatform, so that content can name the platform.
 */
#include "game/framework/game_platforms.h"

#include "engine/content/type.h"

namespace Tarnwick {

void GamePlatforms::Describe(Type<GamePlatforms>& type) {
    type.Field("currentPlatform", &GamePlatforms::currentPlatform);
}

}  // namespace Tarnwick
