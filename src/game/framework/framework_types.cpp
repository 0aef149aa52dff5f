/*
 * Registers the framework's assets, components and records with the type registry, in groups that
 * follow their folders and uses. A second template argument names the type that the first one
 * extends, and that type is added earlier in the list. The save fixes add their own types through
 * a call at the end.
 */
#include "game/framework/framework_types.h"

#include "engine/content/type.h"
#include "game/framework/actions/basic_actions.h"
#include "game/framework/events/game_event_list.h"
#include "game/framework/events/game_event_listener.h"
#include "game/framework/game_platforms.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/input_player_slot.h"
#include "game/framework/object_details.h"
#include "game/framework/pools.h"
#include "game/framework/records/enemies.h"
#include "game/framework/records/language_fonts.h"
#include "game/framework/records/loadout.h"
#include "game/framework/records/themes.h"
#include "game/framework/save/fixes/save_fixes_types.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/save/player_preferences.h"
#include "game/framework/save/save_system_manager.h"
#include "game/framework/save/stats_manager.h"
#include "game/framework/stage/get_random.h"
#include "game/framework/stage/seed_data.h"
#include "game/framework/stage/stage_data.h"
#include "game/framework/toolbox.h"
#include "game/framework/variables.h"

namespace Tarnwick {

// A new framework type is added here as well as given its Describe, if it has fields or operations
// of its own.
void RegisterFrameworkTypes(TypeRegistry& types) {
    // The last two build on FloatVariable and VectorVariable, which come before them in the chain.
    types.Add<BoolVariable>()
        .Add<IntVariable>()
        .Add<FloatVariable>()
        .Add<StringVariable>()
        .Add<VectorVariable>()
        .Add<AnimationCurveVariable>()
        .Add<PlayerEnergyVariable, FloatVariable>()
        .Add<PlayerPosition, VectorVariable>();

    types.Add<GlobalGameVariables>().Add<GamePlatforms>().Add<Toolbox>().Add<InputPlayerSlot>();
    // An event asset, the component that answers events, and the shared list are registered alike,
    // although one is a component and the others are assets.
    types.Add<GameEvent>().Add<GameEventListener>().Add<GameEventList>();
    types.Add<GameObjectPool>().Add<SpawnPool>();
    types.Add<ObjectTag>().Add<ObjectType, ObjectTag>().Add<WeaponTag, ObjectTag>().Add<ObjectDetails>();

    // The base comes first, as it describes the PerformAction operations. Actions without a
    // Describe of their own, such as the difficulty change and the two placeholders, use the
    // inherited one.
    types.Add<GameAction>()
        .Add<GameAction_AdjustDifficulty, GameAction>()
        .Add<GameAction_RaiseEvent, GameAction>()
        .Add<GameAction_SetActive, GameAction>()
        .Add<GameAction_SetInvulnerable, GameAction>()
        .Add<GameAction_SetRigidBodyKinematic, GameAction>()
        .Add<GameAction_SpawnCollectible, GameAction>()
        .Add<GameAction_Animation, GameAction>()
        .Add<GameAction_FireworkBullets, GameAction>();

    types.Add<CharacterData>().Add<WeaponData>().Add<ShipData>().Add<ThrustSettings>().Add<PIDControllerSO>();
    // The player and enemy lists name their general list as the base, so each general list is
    // added first.
    types.Add<CharacterList>().Add<CharacterListPlayer, CharacterList>();
    types.Add<WeaponList>().Add<WeaponListPlayer, WeaponList>().Add<WeaponListEnemy, WeaponList>();
    types.Add<ShipList>().Add<ShipListPlayer, ShipList>().Add<PlayerLoadoutData>();
    types.Add<EnemyData>().Add<AllEnemies>().Add<Difficulty>();
    types.Add<ColorData>().Add<MaterialData>().Add<TextureSO>().Add<ThemeObject>().Add<ThemeData>();
    types.Add<LanguageFonts>();

    types.Add<SceneVariables>().Add<StageBounds>().Add<PlanetDataList>().Add<SeedData>().Add<GetRandom>();

    types.Add<GameDataHandler>().Add<SaveSystemManager>().Add<StatsManager>();
    types.Add<PlayerPrefsHandler>().Add<PlayerPrefsSimple>().Add<PlayerPreferencesManager>();
    // Takes the same registry, so those types end up beside the ones added above.
    RegisterSaveFixesTypes(types);
}

}  // namespace Tarnwick
