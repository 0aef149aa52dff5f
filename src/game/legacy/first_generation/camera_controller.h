#pragma once

#include <array>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace Tarnwick {

class Camera;
class GameManagerOld;
class RigidBody;

/// Nine cameras around the main one, each showing the wrapping stage across one edge or corner. It fills
/// the screen wrap's camera list.
class CameraController : public Component {
public:
    static void Describe(Type<CameraController>& type);

    void OnCreate() override;
    void OnStart() override;

    void UpdatePlayerInfo(Object* playerGO);
    void GetBounds();
    void GetCamInfo();

    /// The rig's cameras, as the screen wrap sees them.
    static std::array<Ref<Camera>, 9>& cameras();

    Ref<GameManagerOld> gameManager;
    std::array<Ref<Camera>, 9> loopCameras;
    float camSize = 6;
    Ref<Object> player;
    Ref<Object> ship;
    Ref<RigidBody> rb;
    float screenHeight = 0;
    float screenWidth = 0;
    Ref<Camera> cam;
    float stageWidth = 0;
    float stageHeight = 0;

private:
    void ArrangeRig();
};

class ShakeTransformEventData : public Asset {
public:
    static void Describe(Type<ShakeTransformEventData>& type);

    enum class Target { Position, Rotation };

    void Init(float newAmplitude, float newFrequency, float newDuration, const Curve& blend,
              Target newTarget);

    Target target = Target::Position;
    float amplitude = 1;
    float frequency = 1;
    float duration = 1;
    Curve blendOverLifetime = DefaultBlend();

    static Curve DefaultBlend();
};

constexpr auto Names(ShakeTransformEventData::Target) {
    return std::array{"Position", "Rotation"};
}

/// Sums shakes of Perlin noise into the local position and rotation of its object, which rests at zero
/// under what it shakes.
class ShakeTransform : public Component {
public:
    static void Describe(Type<ShakeTransform>& type);

    class ShakeEvent {
    public:
        explicit ShakeEvent(ShakeTransformEventData* eventData);

        ShakeTransformEventData::Target target() const { return data->target; }
        void Update();
        bool IsAlive() const { return timeRemaining > 0; }

        float duration = 0;
        float timeRemaining = 0;
        Ref<ShakeTransformEventData> data;
        Vec3 noiseOffset = kZero;
        Vec3 noise = kZero;
    };

    void OnAfterFrame() override;

    void AddShakeEvent(ShakeTransformEventData* data);
    void AddShakeEvent(float amplitude, float frequency, float duration, const Curve& blendOverLifetime,
                       ShakeTransformEventData::Target target);

    std::vector<ShakeEvent> shakeEvents;

private:
    std::vector<std::unique_ptr<ShakeTransformEventData>> madeHere;
};

/// A plain random jitter of the local position.
class CameraShake : public Component {
public:
    static void Describe(Type<CameraShake>& type);

    Routine Shake(float duration, float magnitude);
};

}  // namespace Tarnwick
