/*
 * Adds the legacy component and data types to the registry it is given, in one chained expression.
 * It keeps no state of its own, so the caller decides when it runs and which registry receives the
 * types.
 */
#include "game/legacy/legacy_types.h"

#include "engine/content/type.h"
#include "game/legacy/first_generation/camera_controller.h"
#include "game/legacy/first_generation/enemy_prototype.h"
#include "game/legacy/first_generation/game_manager_old.h"
#include "game/legacy/first_generation/menus.h"
#include "game/legacy/first_generation/player_old.h"
#include "game/legacy/first_generation/teaser_manager.h"
#include "game/legacy/prototypes/movement_prototypes.h"
#include "game/legacy/prototypes/object_detection_old.h"
#include "game/legacy/prototypes/superseded.h"
#include "game/legacy/second_generation/interactive_object.h"
#include "game/legacy/second_generation/player_controller_new.h"
#include "game/legacy/test/test_zone.h"
#include "game/legacy/utility/spare.h"

namespace Tarnwick {

void RegisterLegacyTypes(TypeRegistry& types) {
    // A second template argument names the type that the first one builds on. InteractiveObject is
    // added before BaseShip, and BaseShip before BaseEnemy and PlayerControllerNew; keep that
    // order when inserting entries. Weapon, BaseBullet and EnemyController appear here only as
    // second arguments, so this chain does not add them itself. A new entry also needs the header
    // that defines its type among the includes above.
    types.Add<GameManagerOld>()
        .Add<ObjectPooler>()
        .Add<SpawnGroupHandler>()
        .Add<TeaserManager>()
        .Add<CameraController>()
        .Add<ShakeTransformEventData>()
        .Add<ShakeTransform>()
        .Add<CameraShake>()
        .Add<PlayerControllerOldOld>()
        .Add<PlayerEnergyOld>()
        .Add<HealthOld>()
        .Add<Overheat>()
        .Add<EnemyPrototype>()
        .Add<Bullet>()
        .Add<LocatePlayerOld>()
        .Add<InteractiveObject>()
        .Add<BaseShip, InteractiveObject>()
        .Add<BaseEnemy, BaseShip>()
        .Add<AsteroidControllerOld, InteractiveObject>()
        .Add<Detection>()
        .Add<PlayerControllerNew, BaseShip>()
        .Add<MainMenu>()
        .Add<TitleMenu>()
        .Add<TestZoneManager>()
        .Add<TestZoneCube>()
        .Add<TestEventScriptableObject>()
        .Add<TestEvent>()
        .Add<CustomLayoutGroup>()
        .Add<LineController>()
        .Add<NoFog>()
        .Add<ReplaceString>()
        .Add<Loader>()
        .Add<MovementTest>()
        .Add<PlayerController02>()
        .Add<PlayerControllerNoPhysics>()
        .Add<PlayerControllerOld01>()
        .Add<TurnNew>()
        .Add<TurnShipOld>()
        .Add<WeaponLaser, Weapon>()
        .Add<biggieFakeBullet_temp, BaseBullet>()
        .Add<biggieFakeLaser_temp, EnemyController>()
        .Add<ObjectDetection_Old>();
}

}  // namespace Tarnwick
