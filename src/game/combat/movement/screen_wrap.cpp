/*
 * Moves an object that has crossed one edge of the stage to the opposite edge, checking on frames
 * picked by its own randomised interval. BackgroundCheck loads the bounds that WrapCheck then
 * compares against, so it has to run first. A wrap switches the trails off, moves the object and
 * starts a coroutine that switches them on again at the end of the frame.
 */
#include "game/combat/movement/screen_wrap.h"

#include "engine/content/content.h"
#include "engine/content/project.h"
#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/world.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/stage/stage_data.h"

namespace Tarnwick {

void ScreenWrap::Describe(Type<ScreenWrap>& type) {
    type.Field("global", &ScreenWrap::global, Required)
        .Field("interval", &ScreenWrap::interval)
        .Operation("BackgroundCheck", &ScreenWrap::BackgroundCheck)
        .Operation("WrapCheck", &ScreenWrap::WrapCheck)
        .CarriedBy("game",
                   "which wraps the ship, the enemies, the bullets and the asteroids round the stage");
}

std::string ScreenWrap::Problem() const {
    // Keeps the lowest random pick, interval - 2, at 1 or more, because OnFrame makes no checks
    // when _interval is 0 or less.
    return interval > 2 ? "" : "interval must be 3 or more";
}

void ScreenWrap::OnStart() {
    _interval = Rng().Int(interval - 2, interval + 2);
    mainCam = Camera::Main();
    trailRenderers.clear();
    Owner().CollectInChildren(trailRenderers);
}

void ScreenWrap::OnFrame() {
    if (_interval > 0 && Time().Frame() % _interval == 0) {
        BackgroundCheck();
        WrapCheck();
    }
}

void ScreenWrap::OnDisable() {
    // The restart dies with the object; whatever it was to switch back on is switched on now.
    if (trailsStopped) RestartTrails();
}

void ScreenWrap::BackgroundCheck() {
    if (!global || !global->Scene) return;
    const SceneVariables& scene = *global->Scene;
    const auto background = TheWorld().GetContent().GetProject().FindLayer("Background Objects");
    if (background && Owner().layer == *background) {
        left = scene.stageBoundsBG[0];
        right = scene.stageBoundsBG[1];
        top = scene.stageBoundsBG[2];
        bottom = scene.stageBoundsBG[3];
    } else {
        left = scene.stageBoundsLeft;
        right = scene.stageBoundsRight;
        top = scene.stageBoundsTop;
        bottom = scene.stageBoundsBottom;
    }
}

void ScreenWrap::WrapCheck() {
    const Vec3 p = Owner().Position();
    // With left at -10 and right at 10, an x of -10.5 becomes 10. The next test is strict, so it
    // does not send that 10 back to the left.
    float x = p.x < left ? right : p.x;
    if (x > right) x = left;
    float y = p.y > top ? bottom : p.y;
    if (y < bottom) y = top;
    const Vec3 wrapped{x, y, p.z};
    if (LengthSquared(wrapped - p) < 1e-10f) return;

    // Emission has to stop before the move, or each trail would draw a streak across the stage.
    for (TrailRenderer* trail : trailRenderers) {
        if (trail && trail->emitting) trail->SetEmitting(false);
    }
    trailsStopped = true;
    Owner().SetPosition(wrapped);
    if (Owner().tag == "Player") MoveMainCamera();
    // A second wrap replaces a restart that is still waiting, so no more than one is pending.
    trailRestart.Stop();
    trailRestart = StartRoutine(RestartTrailsAfterFrame());
}

void ScreenWrap::MoveMainCamera() {
    const WrapCameras* rig = TheWorld().FindService<WrapCameras>();
    if (!rig || !mainCam) return;
    const Camera* closest = nullptr;
    float closestDistance = 0;
    // The object has already been moved, so this finds the rig camera nearest its new position.
    for (const Camera* camera : rig->cameras) {
        if (!camera) continue;
        const float distance = LengthSquared(camera->Owner().Position() - Owner().Position());
        if (!closest || distance < closestDistance) {
            closest = camera;
            closestDistance = distance;
        }
    }
    if (closest) mainCam->Owner().SetPosition(closest->Owner().Position());
}

Routine ScreenWrap::RestartTrailsAfterFrame() {
    co_await EndOfFrame();
    RestartTrails();
}

void ScreenWrap::RestartTrails() {
    trailsStopped = false;
    for (TrailRenderer* trail : trailRenderers) {
        // A trail that is already emitting is skipped, so what it has drawn is not cleared.
        if (!trail || trail->emitting) continue;
        trail->SetEmitting(true);
        trail->Clear();
    }
}

}  // namespace Tarnwick
