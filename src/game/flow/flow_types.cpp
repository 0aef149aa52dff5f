#include "game/flow/flow_types.h"

#include "engine/content/type.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/cameras/stars_follow_camera.h"
#include "game/flow/stage/scene_handler.h"

namespace Tarnwick {

void RegisterFlowTypes(TypeRegistry& types) {
    types.Add<SceneHandler>().Add<CameraManager>().Add<StarsFollowCamera>();
}

}  // namespace Tarnwick
