/*
 * Publishes four markers as the stage's edges and adds small helpers for trying out a scene and an
 * event. Creation builds the markers from the stage's bounds, and each frame their current
 * positions go to the shared scene variables, so the edges follow whatever the markers are
 * attached to. The cube takes its start from the shared player position, then writes its own
 * position back each frame. The event's listeners live in an asset, so an invocation reaches the
 * components subscribed to it at that moment.
 */
#include "game/legacy/test/test_zone.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/stage/stage_data.h"

namespace Tarnwick {

void TestZoneManager::Describe(Type<TestZoneManager>& type) {
    type.Field("global", &TestZoneManager::global, Required)
        .Field("target", &TestZoneManager::target)
        .Field("pointA", &TestZoneManager::pointA)
        .Field("pointB", &TestZoneManager::pointB)
        .Field("moveSpeed", &TestZoneManager::moveSpeed)
        .Field("pingPongTarget", &TestZoneManager::pingPongTarget)
        .Operation("SetBounds", &TestZoneManager::SetBounds);
}

void TestZoneManager::OnCreate() {
    SetBounds();
    if (global->PlayerPosition) global->PlayerPosition->Value = kZero;
}

// Without stage bounds no marker is made. The slot order is a contract with `UpdateBounds`, which
// takes left and top from slot 0, right and bottom from slot 1, and the background's edges from
// slots 2 and 3.
void TestZoneManager::SetBounds() {
    const StageBounds* stage = global->stageBounds;
    if (!stage) return;
    boundsObjects[0] = MakeBounds("Bounds Top Left", stage->boundsTopLeft);
    boundsObjects[1] = MakeBounds("Bounds Bottom Right", stage->boundsBottomRight);
    boundsObjects[2] = MakeBounds("Bounds Background Top Left", stage->boundsBackgroundTopLeft);
    boundsObjects[3] = MakeBounds("Bounds Background Bottom Right", stage->boundsBackgroundBottomRight);
    bounds = boundsObjects;
    UpdateBounds();
}

Object* TestZoneManager::MakeBounds(std::string name, Vec3 pos) {
    Object& marker = TheWorld().CreateObject(std::move(name));
    // Cameras count as live only once enabled, after every creation hook of the scene.
    Camera* main = Camera::Main();
    if (Object* camera = main ? &main->Owner() : TheWorld().FindWithTag("MainCamera"))
        marker.SetParent(camera, true);
    // Comes after the parenting, so the stage's own coordinates decide where the marker ends up.
    marker.SetPosition(pos);
    return &marker;
}

void TestZoneManager::OnFrame() {
    UpdateBounds();
    if (pingPongTarget) PingPong();
}

void TestZoneManager::UpdateBounds() {
    if (!global->Scene) return;
    SceneVariables& scene = *global->Scene;
    // An empty slot reads as the origin, which puts its edges at 0.
    const auto at = [](int i) { return bounds[i] ? bounds[i]->Position() : kZero; };
    scene.stageBoundsLeft = at(0).x;
    scene.stageBoundsRight = at(1).x;
    scene.stageBoundsTop = at(0).y;
    scene.stageBoundsBottom = at(1).y;
    scene.stageBoundsBG = {at(2).x, at(3).x, at(2).y, at(3).y};
}

void TestZoneManager::PingPong() {
    if (!target || !pointA || !pointB) return;
    const float t = static_cast<float>(Time().Now()) * moveSpeed;
    // Folds time into 0..2, which the next line mirrors into a rise and a fall: at speed 1, 2.5
    // seconds give r = 0.5 and f = 0.5, and 3.25 seconds give r = 1.25 and f = 0.75. There and
    // back takes 2 / moveSpeed seconds.
    const float r = t - 2 * std::floor(t / 2);
    const float f = std::clamp(1 - std::abs(r - 1), 0.0f, 1.0f);
    target->SetPosition(pointA->Position() + f * (pointB->Position() - pointA->Position()));
}

void TestZoneCube::Describe(Type<TestZoneCube>& type) {
    type.Field("playerPosition", &TestZoneCube::playerPosition, Required);
}

void TestZoneCube::OnStart() {
    Owner().SetPosition(playerPosition->Value);
}

void TestZoneCube::UpdatePosition() {
    playerPosition->Value = Owner().Position();
}

void TestEventScriptableObject::Describe(Type<TestEventScriptableObject>& type) {
    type.Field("testEvent", &TestEventScriptableObject::testEvent)
        .Operation("Raise", &TestEventScriptableObject::Raise, MayBeWired("a test response"));
}

void TestEvent::Describe(Type<TestEvent>& type) {
    type.Field("testEventSO", &TestEvent::testEventSO, Required);
}

void TestEvent::OnEnable() {
    testEventSO->testEvent.Add(this, &TestEvent::DoSomethingHere);
}

void TestEvent::OnDisable() {
    // Removal needs the same object and method that `OnEnable` added.
    if (testEventSO) testEventSO->testEvent.Remove(this, &TestEvent::DoSomethingHere);
}

void TestEvent::OnFrame() {
    if (Use<Input>().Held(Key::Space)) testEventSO->testEvent.Invoke();
}

void TestEvent::DoSomethingHere() {
    Log::Info("Sumtn");
}

}  // namespace Tarnwick
