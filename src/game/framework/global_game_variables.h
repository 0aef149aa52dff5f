#pragma once

#include "game/framework/records/loadout.h"
#include "game/framework/singleton.h"
#include "game/framework/variables.h"

namespace Tarnwick {

class Difficulty;
class GetRandom;
class GlobalMusicManager;
class MusicList;
class SceneVariables;
class SeedData;
class StageBounds;
class ThemeData;

/// The state and the references that the whole game shares. Each owner resets its own part.
class GlobalGameVariables : public SingletonScriptableObject<GlobalGameVariables> {
public:
    static void Describe(Type<GlobalGameVariables>& type);

    Ref<BoolVariable> GameIsPaused;
    Ref<BoolVariable> GameCanBePaused;
    Ref<BoolVariable> PlayerIsDead;
    Ref<Tarnwick::SeedData> SeedData;
    Ref<Difficulty> gameDifficulty;
    bool gameHasStarted = false;

    Ref<VectorVariable> PlayerPosition;
    Ref<Object> PlayerTransform;         ///< The ship's direction child.
    Ref<VectorVariable> PlayerRotation;  ///< Its Euler angles.
    Ref<FloatVariable> PlayerMaxEnergy;
    Ref<FloatVariable> PlayerEnergy;
    bool PlayerTookDamageThisFrame = false;
    bool PlayerTookDamageThisRound = false;  ///< Since the last wave alert.
    Ref<BoolVariable> PlayerEnergyCritical;
    Ref<BoolVariable> PlayerEnergyDepleted;
    Ref<BoolVariable> PlayerIsShooting;
    Ref<BoolVariable> PlayerFollowedByMine;
    Ref<PlayerLoadoutData> playerData;
    Ref<BoolVariable> PlayerInvulnerable;

    Ref<Tarnwick::GetRandom> GetRandom;
    Ref<SceneVariables> Scene;
    Ref<ThemeData> themeData;
    Ref<IntVariable> currentThemeNum;
    Ref<BoolVariable> debugMode;
    Ref<GlobalMusicManager> globalMusicManager;
    Ref<MusicList> musicList;
    bool skipChangeLoadoutMenu = false;
    Ref<StageBounds> stageBounds;
    Ref<BoolVariable> usingMouseAndKeyboard;

    float defaultFixedDeltaTime = 0;  ///< The normal physics step.
    bool gameTimeIsSlowed = false;
    float slowedTimeScale = 0;
    float gameplayTimeScale = 0;  ///< The time scale of play while it is not paused.

    Characters characters;
    Weapons weapons;
    Ships ships;

    float selectorHorizontalAdjustment = 0;
    Ref<Template> touchArea;
};

}  // namespace Tarnwick
