#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class CameraBrain;
class GlobalGameVariables;
class VirtualCamera;

/// Points the game and thrust cameras at the ship proxy "ShipPos" and gives each its framing distance.
class CameraManager : public Component {
public:
    static void Describe(Type<CameraManager>& type);

    void OnStart() override;

    // For wiring to the ship's thrust events; the blends themselves are the cameras' own.
    void SetGameCam() {}
    void SetThrustCam() {}

    Ref<GlobalGameVariables> global;
    Ref<Object> loadoutCam;
    Ref<VirtualCamera> loadoutVcam;
    float blendTimeLoadout = 2;
    Ref<Object> gameCam;
    Ref<VirtualCamera> gameVcam;
    float gameCamDistance = 0;
    float blendTime = 10;
    Ref<Object> thrustCam;
    Ref<VirtualCamera> thrustVcam;
    float thrustCamDistance = 0;
    float blendTimeThrust = 2;
    Ref<Object> mainCam;
    Ref<CameraBrain> brain;
    Ref<Object> activeCam;
};

}  // namespace Tarnwick
