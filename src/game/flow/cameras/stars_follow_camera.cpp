/*
 * Moves its object to the main camera's x and y on every frame and leaves z alone, so the object
 * keeps its depth.
 */
#include "game/flow/cameras/stars_follow_camera.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"

namespace Tarnwick {

void StarsFollowCamera::Describe(Type<StarsFollowCamera>& type) {
    type.MayBeCarriedBy("game", "which keeps the star field and the planet at the camera");
}

void StarsFollowCamera::OnStart() {
    cam = Camera::Main();
    camPos = cam ? &cam->Owner() : nullptr;
}

void StarsFollowCamera::OnFrame() {
    // Retries the lookup while there is no camera, so one that turns up later is still followed.
    if (!cam) OnStart();
    if (!camPos) return;
    const Vec3 camera = camPos->Position();
    Owner().SetPosition({camera.x, camera.y, Owner().Position().z});
}

}  // namespace Tarnwick
