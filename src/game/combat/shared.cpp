/*
 * Small helpers for camera shake, random rotation and time scaling, shared by combat code.
 */
#include "game/combat/shared.h"

#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/framework/global_game_variables.h"

namespace Tarnwick {

void ShakeCamera(ImpulseSource& source) {
    const Camera* camera = Camera::Main();
    source.GenerateImpulse(camera ? camera->Owner().Forward() : kForward);
}

Quat RandomQuarterTurn() {
    // 130 / 90 is 1.44, which rounds to 1 and gives 90 degrees.
    return RotationZ(static_cast<float>(RoundToInt(Rng().Float(0, 360) / 90) * 90));
}

float UnscaledStepLength() {
    const Clock& clock = Time();
    // A step of 0.01 at scale 0.5 lasts 0.02 real seconds.
    return clock.scale > 0 ? clock.step / clock.scale : clock.step;
}

float GameplayTimeScale() {
    const float scale = GlobalGameVariables::Instance().gameplayTimeScale;
    // Never zero, so callers may divide by it.
    return scale > 0 ? scale : 1;
}

}  // namespace Tarnwick
