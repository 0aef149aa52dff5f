/*
 * Sets up the game and thrust cameras once, at the start: both follow the ship proxy and each gets
 * its own framing distance. A missing part is logged and passed over, so one badly built camera
 * does not stop the other from being set up.
 */
#include "game/flow/cameras/camera_manager.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/type.h"
#include "engine/scene/world.h"

namespace Tarnwick {
namespace {

// Returns null after logging, so callers must check the result.
VirtualCamera* VirtualCameraOf(Object& object) {
    VirtualCamera* found = object.Get<VirtualCamera>();
    if (!found) Log::Error("{} has no virtual camera.", object.name);
    return found;
}

void SetDistance(VirtualCamera* camera, float distance) {
    // No message here: VirtualCameraOf has already reported the missing camera.
    if (!camera) return;
    if (FramingTransposer* framing = camera->Framing()) {
        framing->cameraDistance = distance;
    } else {
        Log::Error("The virtual camera of {} has no framing transposer.", camera->Owner().name);
    }
}

}  // namespace

void CameraManager::Describe(Type<CameraManager>& type) {
    type.Field("global", &CameraManager::global)
        .Field("loadoutCam", &CameraManager::loadoutCam)
        .Field("loadoutVcam", &CameraManager::loadoutVcam)
        .Field("blendTimeLoadout", &CameraManager::blendTimeLoadout)
        .Field("gameCam", &CameraManager::gameCam, Required)
        .Field("gameCamDistance", &CameraManager::gameCamDistance)
        .Field("blendTime", &CameraManager::blendTime)
        .Field("thrustCam", &CameraManager::thrustCam, Required)
        .Field("thrustCamDistance", &CameraManager::thrustCamDistance)
        .Field("blendTimeThrust", &CameraManager::blendTimeThrust)
        .Field("mainCam", &CameraManager::mainCam, Required)
        .Operation("SetGameCam", &CameraManager::SetGameCam,
                   MayBeWired("the answer to the ship's thrust events"))
        .Operation("SetThrustCam", &CameraManager::SetThrustCam,
                   MayBeWired("the answer to the ship's thrust events"))
        .CarriedBy("game", "which follows the ship");
}

// The cameras are looked up first, because the follow target and the distances are applied to what
// that finds. The game, thrust and main camera objects are used unchecked and must be set by now.
void CameraManager::OnStart() {
    activeCam = gameCam;
    gameVcam = VirtualCameraOf(*gameCam);
    thrustVcam = VirtualCameraOf(*thrustCam);

    Object* shipPos = TheWorld().Find("ShipPos");
    if (!shipPos) Log::Error("There is no ship proxy \"ShipPos\" for the cameras to follow.");
    // The proxy is found by name, so renaming the object in the scene breaks the link.
    for (VirtualCamera* camera : {gameVcam.Get(), thrustVcam.Get()}) {
        if (camera) camera->SetFollow(shipPos);
    }

    brain = mainCam->Get<CameraBrain>();
    SetDistance(gameVcam, gameCamDistance);
    SetDistance(thrustVcam, thrustCamDistance);
}

}  // namespace Tarnwick
