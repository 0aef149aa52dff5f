#pragma once

#include <array>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/responses.h"

namespace Tarnwick {

class GlobalGameVariables;
class VectorVariable;

/// Stands in for the stage builder in a scene without the game's stage: four bounds markers under the
/// main camera, published as the stage's bounds every frame. It can also swing a test object between two
/// points.
class TestZoneManager : public Component {
public:
    static void Describe(Type<TestZoneManager>& type);

    /// Shared by all managers; a later one overwrites the entries.
    static inline std::array<Ref<Object>, 4> bounds;

    void OnCreate() override;
    void OnFrame() override;

    void SetBounds();

    Ref<GlobalGameVariables> global;
    std::array<Ref<Object>, 4> boundsObjects;
    Ref<Object> target;
    Ref<Object> pointA;
    Ref<Object> pointB;
    float moveSpeed = 1;
    bool pingPongTarget = false;

private:
    Object* MakeBounds(std::string name, Vec3 pos);
    void UpdateBounds();
    void PingPong();
};

/// Stands in for the player ship: it publishes its own position.
class TestZoneCube : public Component {
public:
    static void Describe(Type<TestZoneCube>& type);

    void OnStart() override;
    void OnFrame() override { UpdatePosition(); }

    Ref<VectorVariable> playerPosition;

private:
    void UpdatePosition();
};

class TestEventScriptableObject : public Asset {
public:
    static void Describe(Type<TestEventScriptableObject>& type);

    void Raise() { testEvent.Invoke(); }

    Responses testEvent;
};

/// Runs the test responses while Space is held, its own among them.
class TestEvent : public Component {
public:
    static void Describe(Type<TestEvent>& type);

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Ref<TestEventScriptableObject> testEventSO;

private:
    void DoSomethingHere();
};

}  // namespace Tarnwick
