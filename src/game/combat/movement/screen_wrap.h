#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/service.h"

namespace Tarnwick {

class Camera;
class GlobalGameVariables;
class TrailRenderer;

/// The cameras of the first-generation rig, among which the main camera jumps when the player wraps.
/// All entries are empty unless that rig is in the scene.
class WrapCameras : public Service {
public:
    std::array<Ref<Camera>, 9> cameras;
};

/// Brings an object that has left the stage back in on the opposite side. It checks only every few frames,
/// each object at an interval of its own.
class ScreenWrap : public Component {
public:
    static void Describe(Type<ScreenWrap>& type);

    std::string Problem() const override;

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    /// Picks the stage's bounds, or the background's for an object on that layer.
    void BackgroundCheck();
    void WrapCheck();

    Ref<GlobalGameVariables> global;
    int interval = 5;

    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

private:
    void MoveMainCamera();
    Routine RestartTrailsAfterFrame();
    void RestartTrails();

    Ref<Camera> mainCam;
    std::vector<Ref<TrailRenderer>> trailRenderers;
    int _interval = 1;
    RoutineHandle trailRestart;
    bool trailsStopped = false;
};

}  // namespace Tarnwick
