/*
 * Registers the camera components with the content system, so that content can use them.
 */
#include "engine/camera/camera_types.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/type.h"

namespace Tarnwick {

void RegisterCameraTypes(TypeRegistry& types) {
    types.Add<FramingTransposer>().Add<CameraNoise>().Add<VirtualCamera>().Add<CameraBrain>();
    types.Add<ImpulseSource>();
}

}  // namespace Tarnwick
