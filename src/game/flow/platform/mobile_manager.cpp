/*
 * Applies the phone settings once, on creation, and adds the online services on request. No
 * platform is tested here: carrying MobileManager is what switches the lighter rendering on.
 * Cameras, volumes and panels are each optional, and a missing one is skipped without a message.
 */
#include "game/flow/platform/mobile_manager.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/platform/online_services.h"
#include "game/framework/variables.h"

namespace Tarnwick {
namespace {

// This replaces a panel's own scale and does not multiply it: a panel set to 2 ends at 1.2.
constexpr float kPhonePanelScale = 1.2f;

}  // namespace

void MobileManager::Describe(Type<MobileManager>& type) {
    type.Field("volumeStandard", &MobileManager::volumeStandard)
        .Field("volumeMobile", &MobileManager::volumeMobile)
        .Field("backgroundCamera", &MobileManager::backgroundCamera)
        .Field("mainCamera", &MobileManager::mainCamera)
        .Field("UIPlayerInfo", &MobileManager::UIPlayerInfo)
        .Field("UIObjectives", &MobileManager::UIObjectives)
        .CarriedBy("title", "which adapts the screen to phones")
        .CarriedBy("game", "which adapts the screen to phones");
}

void MobileManager::OnCreate() {
    if (backgroundCamera) {
        backgroundCameraAdditionalCameraData = &CameraSettings::Of(backgroundCamera->Owner());
        backgroundCameraAdditionalCameraData->antiAliasing = false;
        backgroundCameraAdditionalCameraData->renderShadows = false;
    }
    if (mainCamera) {
        mainCameraAdditionalCameraData = &CameraSettings::Of(mainCamera->Owner());
        // Only shadows go here; unlike the background camera, the main one keeps its anti-aliasing
        // setting.
        mainCameraAdditionalCameraData->renderShadows = false;
    }
    if (volumeStandard) volumeStandard->SetActive(false);
    if (volumeMobile) volumeMobile->SetActive(true);
    for (const Ref<RectTransform>& panel : {UIPlayerInfo, UIObjectives}) {
        if (panel) panel->Owner().SetLocalScale(Vec3{kPhonePanelScale});
    }
}

void EpicGamesManager::Describe(Type<EpicGamesManager>& type) {
    type.Field("useEpicOnlineServices", &EpicGamesManager::useEpicOnlineServices);
}

void EpicGamesManager::OnCreate() {
    // The switch is read once, so turning it on later adds nothing until another such object is
    // created.
    if (useEpicOnlineServices && useEpicOnlineServices->value) Owner().Add<OnlineServicesManager>();
}

}  // namespace Tarnwick
