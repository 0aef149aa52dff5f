/*
 * Registers the fields of the shared game state under text names. Many are Refs to variable
 * assets, so that separate systems can read and write one value through the asset; others are
 * plain numbers, a flag or the nested item libraries. The function describes the members and
 * changes none of them, so their starting values come from the header's initialisers or from
 * content.
 */
#include "game/framework/global_game_variables.h"

#include "engine/content/type.h"

namespace Tarnwick {

// gameHasStarted, PlayerTransform, the two PlayerTookDamage flags and gameTimeIsSlowed have no
// entry here: they are state of a running game and keep the header's defaults until code sets
// them. A new member needs an entry only if content is to set it.
void GlobalGameVariables::Describe(Type<GlobalGameVariables>& type) {
    // The text is a literal of its own, so renaming a member does not change the name that content
    // uses.
    type.Field("GameIsPaused", &GlobalGameVariables::GameIsPaused)
        .Field("GameCanBePaused", &GlobalGameVariables::GameCanBePaused)
        .Field("PlayerIsDead", &GlobalGameVariables::PlayerIsDead)
        .Field("SeedData", &GlobalGameVariables::SeedData)
        .Field("gameDifficulty", &GlobalGameVariables::gameDifficulty)
        .Field("PlayerPosition", &GlobalGameVariables::PlayerPosition)
        .Field("PlayerRotation", &GlobalGameVariables::PlayerRotation)
        .Field("PlayerMaxEnergy", &GlobalGameVariables::PlayerMaxEnergy)
        .Field("PlayerEnergy", &GlobalGameVariables::PlayerEnergy)
        .Field("PlayerEnergyCritical", &GlobalGameVariables::PlayerEnergyCritical)
        .Field("PlayerEnergyDepleted", &GlobalGameVariables::PlayerEnergyDepleted)
        .Field("PlayerIsShooting", &GlobalGameVariables::PlayerIsShooting)
        .Field("PlayerFollowedByMine", &GlobalGameVariables::PlayerFollowedByMine)
        .Field("playerData", &GlobalGameVariables::playerData)
        .Field("PlayerInvulnerable", &GlobalGameVariables::PlayerInvulnerable)
        .Field("GetRandom", &GlobalGameVariables::GetRandom)
        .Field("Scene", &GlobalGameVariables::Scene)
        .Field("themeData", &GlobalGameVariables::themeData)
        .Field("currentThemeNum", &GlobalGameVariables::currentThemeNum)
        .Field("debugMode", &GlobalGameVariables::debugMode)
        .Field("globalMusicManager", &GlobalGameVariables::globalMusicManager)
        .Field("musicList", &GlobalGameVariables::musicList)
        .Field("skipChangeLoadoutMenu", &GlobalGameVariables::skipChangeLoadoutMenu)
        .Field("stageBounds", &GlobalGameVariables::stageBounds)
        .Field("usingMouseAndKeyboard", &GlobalGameVariables::usingMouseAndKeyboard)
        .Field("defaultFixedDeltaTime", &GlobalGameVariables::defaultFixedDeltaTime)
        .Field("slowedTimeScale", &GlobalGameVariables::slowedTimeScale)
        .Field("gameplayTimeScale", &GlobalGameVariables::gameplayTimeScale)
        .Field("characters", &GlobalGameVariables::characters)
        .Field("weapons", &GlobalGameVariables::weapons)
        .Field("ships", &GlobalGameVariables::ships)
        .Field("selectorHorizontalAdjustment", &GlobalGameVariables::selectorHorizontalAdjustment)
        .Field("touchArea", &GlobalGameVariables::touchArea);
}

}  // namespace Tarnwick
