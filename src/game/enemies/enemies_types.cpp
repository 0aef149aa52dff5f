#include "game/enemies/enemies_types.h"

#include "engine/content/type.h"
#include "game/enemies/behaviour/object_detection.h"
#include "game/enemies/behaviour/target_list.h"
#include "game/enemies/field/collision_event_trigger.h"
#include "game/enemies/field/enemy_bomber_audio.h"
#include "game/enemies/waves/enemy_manager.h"
#include "game/enemies/waves/wave_manager.h"
#include "game/enemies/waves/wave_spawner.h"

namespace Tarnwick {

void RegisterEnemiesTypes(TypeRegistry& types) {
    types.Add<TargetList>().Add<ObjectDetectionV2>();
    types.Add<WaveManager>().Add<WaveSpawner>().Add<EnemyManager>();
    types.Add<CollisionEventTrigger>().Add<NearMissDetector>().Add<EnemyBomberAudio>();
}

}  // namespace Tarnwick
