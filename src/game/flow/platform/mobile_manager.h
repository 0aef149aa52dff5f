#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class BoolVariable;
class Camera;
class CameraSettings;
class RectTransform;

/// Makes a phone's rendering lighter and the HUD's panels larger.
class MobileManager : public Component {
public:
    static void Describe(Type<MobileManager>& type);

    void OnCreate() override;

    Ref<Object> volumeStandard;
    Ref<Object> volumeMobile;
    Ref<Camera> backgroundCamera;
    Ref<CameraSettings> backgroundCameraAdditionalCameraData;
    Ref<CameraSettings> mainCameraAdditionalCameraData;
    Ref<Camera> mainCamera;
    Ref<RectTransform> UIPlayerInfo;
    Ref<RectTransform> UIObjectives;
};

/// Adds the online-services manager when that service is switched on.
class EpicGamesManager : public Component {
public:
    static void Describe(Type<EpicGamesManager>& type);

    void OnCreate() override;

    Ref<BoolVariable> useEpicOnlineServices;
};

}  // namespace Tarnwick
