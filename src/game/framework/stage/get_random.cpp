/*
 * Draws random points from the shared generator, either within the stage rectangle around the
 * world's origin or just beyond the camera's view. Both results lie on the plane z = 0.
 */
#include "game/framework/stage/get_random.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/framework/stage/stage_data.h"

namespace Tarnwick {
namespace {

/// How far in front of the camera its view is measured.
constexpr float kViewDepth = 20;

}  // namespace

void GetRandom::Describe(Type<GetRandom>& type) {
    type.Field("sceneVariables", &GetRandom::sceneVariables, Required)
        .Field("distFromCam", &GetRandom::distFromCam);
}

// Taken once at load, so later changes to the stage's size do not reach PointOnScreen. A width of
// 80 and a multiplier of 0.75 give halves of 40 and 30.
void GetRandom::OnLoad() {
    halfWidth = sceneVariables->stageWidth / 2;
    halfHeight = sceneVariables->stageHeight() / 2;
}

Vec3 GetRandom::PointOnScreen() const {
    return {Rng().Float(-halfWidth, halfWidth), Rng().Float(-halfHeight, halfHeight), 0};
}

Vec3 GetRandom::PointOffScreen() {
    if (!cam) cam = Camera::Main();
    if (!cam) {
        Log::Error("The scene has no main camera.");
        return PointOnScreen();
    }

    const float nextDist = Rng().Float(distFromCam[0], distFromCam[1]);
    const bool atTheSide = Rng().Value() < 0.5f;
    const float along = Rng().Value();
    // The view spans 0 to 1, so a distance of 0.1 gives -0.1 or 1.1.
    const float outside = Rng().Value() < 0.5f ? -nextDist : 1 + nextDist;
    const Vec3 point =
        cam->ViewportToWorld(atTheSide ? Vec3(outside, along, kViewDepth) : Vec3(along, outside, kViewDepth));
    return {point.x, point.y, 0};
}

}  // namespace Tarnwick
