/*
 * Wraps the common death with the shared `playerIsDead` flag. Spawn clears the flag, and either
 * way of dying sets it before any effects run, so whatever those effects call already sees a dead
 * player.
 */
#include "game/combat/player/player_death.h"

#include "engine/content/type.h"
#include "game/combat/damage/explosion.h"
#include "game/framework/actions/game_action.h"
#include "game/framework/variables.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {

void PlayerDeath::Describe(Type<PlayerDeath>& type) {
    type.Field("playerIsDead", &PlayerDeath::playerIsDead, Required)
        .Operation("DestroyObjectNoActions", &PlayerDeath::DestroyObjectNoActions,
                   MayBeWired("a response that removes the ship without its death actions"));
}

void PlayerDeath::Spawn() {
    Death::Spawn();
    playerIsDead->value = false;
}

void PlayerDeath::DestroyObj() {
    // A second call in the same life stops here, so the base death runs once until Spawn clears
    // the flag.
    if (playerIsDead->value) return;
    playerIsDead->value = true;
    Death::DestroyObj();
}

void PlayerDeath::DestroyObjectNoActions() {
    playerIsDead->value = true;
    if (deathAudio) deathAudio->PlaySingle(Owner());
    // The list may be empty or its first entry unset; later entries are not performed.
    if (!deathActions.empty() && deathActions.front()) deathActions.front()->PerformAction();
    active = false;
    // No source type is given: the explosion keeps its last one.
    if (explosionPool) SpawnExplosion(*explosionPool, Owner(), explosionSize);
}

}  // namespace Tarnwick
