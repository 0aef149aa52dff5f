/*
 * Lays out the camera rig that shows a wrapping stage across its own edges, and shakes objects
 * with noise or plain jitter. On start the controller hands its cameras to the list that the
 * screen wrap reads, copies the stage size from the game manager and spaces the cameras one stage
 * size apart. The shakes are separate from the rig: each added shake runs on its own clock, and
 * their sum replaces the local position and rotation of the object once a frame.
 */
#include "game/legacy/first_generation/camera_controller.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/combat/movement/screen_wrap.h"
#include "game/legacy/first_generation/game_manager_old.h"

namespace Tarnwick {

void CameraController::Describe(Type<CameraController>& type) {
    type.Field("loopCameras", &CameraController::loopCameras)
        .Field("camSize", &CameraController::camSize)
        .Operation("GetBounds", &CameraController::GetBounds)
        .Operation("GetCamInfo", &CameraController::GetCamInfo)
        .CarriedBy("first_generation", "which moves the old camera rig")
        .CarriedBy("second_generation", "which moves the old camera rig");
}

std::array<Ref<Camera>, 9>& CameraController::cameras() {
    return Use<WrapCameras>().cameras;
}

void CameraController::OnCreate() {
    if (Object* found = TheWorld().FindWithTag("Player")) UpdatePlayerInfo(found);
}

void CameraController::UpdatePlayerInfo(Object* playerGO) {
    if (!playerGO) return;
    player = playerGO;
    // The path is built from the player's current name: a player called P1 is looked up as
    // /ObjectPooler/P1/Ship01.
    ship = TheWorld().FindPath(fmt::format("/ObjectPooler/{}/Ship01", playerGO->name));
}

void CameraController::OnStart() {
    gameManager = GameManagerOld::instance;
    cam = Camera::Main();
    // The list is copied, so a later change to loopCameras does not reach the screen wrap.
    cameras() = loopCameras;
    // The sizes must be in place before ArrangeRig reads them. Without a manager they keep their
    // default of 0, and every camera lands on the main one.
    if (gameManager) {
        stageWidth = gameManager->stageWidth;
        stageHeight = gameManager->stageHeight;
    }
    ArrangeRig();
    if (player) rb = player->Get<RigidBody>();
}

void CameraController::ArrangeRig() {
    if (!cam) return;
    const Vec3 c = cam->Owner().Position();
    const float w = stageWidth;
    const float h = stageHeight;
    // The order is row by row from the top left with the centre last, and loopCameras must follow
    // it. With the main camera at (0, 0) and a stage of 40 by 20, entry 0 goes to (-40, 20), entry
    // 7 to (40, -20) and entry 8 onto the main camera.
    const std::array<Vec3, 9> places{
        Vec3{c.x - w, c.y + h, c.z}, Vec3{c.x, c.y + h, c.z},     Vec3{c.x + w, c.y + h, c.z},
        Vec3{c.x - w, c.y, c.z},     Vec3{c.x + w, c.y, c.z},     Vec3{c.x - w, c.y - h, c.z},
        Vec3{c.x, c.y - h, c.z},     Vec3{c.x + w, c.y - h, c.z}, c};
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (loopCameras[i]) loopCameras[i]->Owner().SetPosition(places[i]);
    }
}

void CameraController::GetBounds() {
    if (!gameManager) return;
    stageWidth = gameManager->stageWidth;
    stageHeight = gameManager->stageHeight;
}

void CameraController::GetCamInfo() {
    if (!cam) return;
    // The size is applied before the corners are measured, so that the width and height belong to
    // camSize. The depth puts both corners in the plane of this object.
    cam->orthographicSize = camSize;
    const float depth = Owner().Position().z - cam->Owner().Position().z;
    const Vec3 low = cam->ViewportToWorld({0, 0, depth});
    const Vec3 high = cam->ViewportToWorld({1, 1, depth});
    screenHeight = high.y - low.y;
    screenWidth = high.x - low.x;
}

void ShakeTransformEventData::Describe(Type<ShakeTransformEventData>& type) {
    type.Field("target", &ShakeTransformEventData::target)
        .Field("amplitude", &ShakeTransformEventData::amplitude)
        .Field("frequency", &ShakeTransformEventData::frequency)
        .Field("duration", &ShakeTransformEventData::duration)
        .Field("blendOverLifetime", &ShakeTransformEventData::blendOverLifetime);
}

Curve ShakeTransformEventData::DefaultBlend() {
    // The strength climbs from 0 to its full value at a fifth of the lifetime and is back at 0 at
    // the end.
    return Curve({{0, 0, 0, 12.566371f}, {0.2f, 1, 0, 0}, {1, 0, 0, 0}});
}

void ShakeTransformEventData::Init(float newAmplitude, float newFrequency, float newDuration,
                                   const Curve& blend, Target newTarget) {
    amplitude = newAmplitude;
    frequency = newFrequency;
    duration = newDuration;
    blendOverLifetime = blend;
    target = newTarget;
}

ShakeTransform::ShakeEvent::ShakeEvent(ShakeTransformEventData* eventData)
    : duration(eventData->duration), timeRemaining(eventData->duration), data(eventData) {
    // Random starting points keep shakes that run together from moving in step.
    noiseOffset = {Rng().Float(0, 32), Rng().Float(0, 32), Rng().Float(0, 32)};
}

void ShakeTransform::ShakeEvent::Update() {
    const float delta = Time().Delta();
    timeRemaining -= delta;
    noiseOffset += Vec3(delta * data->frequency);
    noise = {PerlinNoise(noiseOffset.x, 0), PerlinNoise(noiseOffset.y, 1), PerlinNoise(noiseOffset.z, 2)};
    // Perlin noise lies roughly between 0 and 1. Centring it on zero makes the shake swing both
    // ways, so an amplitude of 1 reaches about 0.5 to each side.
    noise -= Vec3(0.5f);
    noise *= data->amplitude;
    // The curve is read by age: a shake of 2 seconds with 0.5 left is read at 0.75. A duration of
    // 0 is read at the end of the curve instead of dividing by zero.
    noise *= data->blendOverLifetime.Evaluate(duration > 0 ? 1 - timeRemaining / duration : 1);
}

void ShakeTransform::Describe(Type<ShakeTransform>& type) {
    type.Operation("AddShakeEvent", static_cast<void (ShakeTransform::*)(ShakeTransformEventData*)>(
                                        &ShakeTransform::AddShakeEvent));
}

void ShakeTransform::AddShakeEvent(ShakeTransformEventData* data) {
    if (data) shakeEvents.emplace_back(data);
}

void ShakeTransform::AddShakeEvent(float amplitude, float frequency, float duration,
                                   const Curve& blendOverLifetime, ShakeTransformEventData::Target target) {
    // Each data object has its own allocation, so the event's reference to it stays good when the
    // vector grows.
    auto& data = madeHere.emplace_back(std::make_unique<ShakeTransformEventData>());
    data->Init(amplitude, frequency, duration, blendOverLifetime, target);
    AddShakeEvent(data.get());
}

void ShakeTransform::OnAfterFrame() {
    Vec3 position = kZero;
    Vec3 rotation = kZero;
    // Walking backwards lets an entry be erased without skipping one that is still to be visited.
    for (int i = static_cast<int>(shakeEvents.size()) - 1; i >= 0; --i) {
        ShakeEvent& shake = shakeEvents[i];
        if (!shake.data) {
            shakeEvents.erase(shakeEvents.begin() + i);
            continue;
        }
        shake.Update();
        (shake.target() == ShakeTransformEventData::Target::Rotation ? rotation : position) += shake.noise;
        if (!shake.IsAlive()) shakeEvents.erase(shakeEvents.begin() + i);
    }
    // The sum overwrites the local transform, so the object returns to zero once no shake is left,
    // and an offset set on it elsewhere does not last.
    Owner().SetLocalPosition(position);
    Owner().SetLocalRotation(FromEuler(rotation));
}

void CameraShake::Describe([[maybe_unused]] Type<CameraShake>& type) {}

Routine CameraShake::Shake(float duration, float magnitude) {
    float elapsed = 0;
    while (elapsed < duration) {
        Owner().SetLocalPosition({Rng().Float(-1, 1) * magnitude, Rng().Float(-1, 1) * magnitude, 0});
        elapsed += Time().Delta();
        co_await NextFrame();
    }
    Owner().SetLocalPosition(kZero);
}

}  // namespace Tarnwick
