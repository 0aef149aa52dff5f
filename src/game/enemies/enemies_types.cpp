/*
 * Adds the enemy component types to the registry in one call, so that a caller need not know the
 * single classes. Types with a base name it as the second argument, and the missions' types come
 * in through their own function.
 */
#include "game/enemies/enemies_types.h"

#include "engine/content/type.h"
#include "game/combat/weapons/weapon.h"
#include "game/enemies/behaviour/enemy_controller.h"
#include "game/enemies/behaviour/object_detection.h"
#include "game/enemies/behaviour/target_list.h"
#include "game/enemies/behaviour/weapon_laser_enemy.h"
#include "game/enemies/field/asteroid_controller.h"
#include "game/enemies/field/collision_event_trigger.h"
#include "game/enemies/field/enemy_bomber_audio.h"
#include "game/enemies/missions/missions_types.h"
#include "game/enemies/pickups/collectable.h"
#include "game/enemies/waves/enemy_manager.h"
#include "game/enemies/waves/wave_manager.h"
#include "game/enemies/waves/wave_spawner.h"

namespace Tarnwick {

void RegisterEnemiesTypes(TypeRegistry& types) {
    types.Add<TargetList>().Add<ObjectDetectionV2>();
    // Both variants name EnemyController as their base, which is added first.
    types.Add<EnemyController>()
        .Add<EnemyControllerBiggie, EnemyController>()
        .Add<EnemyControllerTurret, EnemyController>();
    types.Add<WeaponLaserEnemy, Weapon>().Add<AimWeapon>();
    types.Add<WaveManager>().Add<WaveSpawner>().Add<EnemyManager>();
    types.Add<Collectable>();
    types.Add<AsteroidController>()
        .Add<CollisionEventTrigger>()
        .Add<NearMissDetector>()
        .Add<EnemyBomberAudio>();
    // Uses the same registry, so this one call covers the missions too.
    RegisterMissionsTypes(types);
}

}  // namespace Tarnwick
