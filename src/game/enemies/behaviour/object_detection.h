#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace Tarnwick {

class ObjectType;

/// An enemy's eyes. Each physics step it sweeps six spheres from its object, whose up axis is the heading:
/// straight ahead, two at an angle ahead, to either side, and toward the player; the enemy's brain reads
/// what they found.
class ObjectDetectionV2 : public Component {
public:
    static void Describe(Type<ObjectDetectionV2>& type);

    void OnCreate() override;
    void OnStep() override;

    void OnHitForward(const CastHit& hit, bool& objectHit, float& distance, Ref<Object>& hitObject,
                      float& timeColliding, bool checkPlayer);
    void OnHitSides(bool hasHit, const CastHit& hit, bool& objectHit, float& distance, float& timeColliding,
                    Ref<Object>& hitObject, Vec3& hitPoint);
    void AddToForwardPositions(Vec3 point);
    void AveragePositons();
    bool CheckIfPlayer(const CastHit& hit) const;
    void CheckLineOfSight(bool hasHit, const CastHit& hit);
    void ResetHitForward(bool& objectHit, float& timeColliding);

    float maxDistanceForward = 10;
    float maxDistanceForwardLeft = 10;
    float maxDistanceForwardRight = 10;
    float maxDistanceSide = 2;
    float sphereSizeForward = 2;
    float sphereSizeForwardAngles = 2;
    float sphereSizeSide = 2;
    float offset = 0;  ///< Degrees between the heading and each angled sweep.
    Vec3 offsetVectorRight = kZero;
    Vec3 offsetVectorLeft = kZero;
    LayerMask layerMaskFront;
    LayerMask layerMaskSides;

    bool objectHitForward = false;
    bool objectHitForwardLeft = false;
    bool objectHitForwardRight = false;
    bool objectHitLeft = false;
    bool objectHitRight = false;
    bool obstruction = false;  ///< Something is in the way.
    bool hasLineOfSightToTarget = false;

    float distanceForward = 0;
    float distanceForwardLeft = 0;
    float distanceForwardRight = 0;
    float distanceLeft = 0;
    float distanceRight = 0;
    bool isOnRight = false;

    // Ramps from 0 to 1 while a sweep keeps hitting.
    float timeCollidingForward = 0;
    float timeCollidingForwardLeft = 0;
    float timeCollidingForwardRight = 0;
    float timeCollidingLeft = 0;
    float timeCollidingRight = 0;

    Ref<Object> hitGameObjectForward;
    Ref<Object> hitGameObjectForwardLeft;
    Ref<Object> hitGameObjectForwardRight;
    Ref<Object> hitGameObjectLeft;
    Ref<Object> hitGameObjectRight;

    Vec3 hitPointLeft = kZero;
    Vec3 hitPointRight = kZero;
    Vec3 directionToTarget = kZero;
    static constexpr int kSweepsAhead = 3;
    std::vector<Vec3> positions;  ///< The points hit ahead in this step.
    Vec3 averageForwardPosition = kZero;
    float turnSpeedIncrease = 1;
    Ref<ObjectType> playerTag;
    bool frontRayHitPlayer = false;  ///< The straight-ahead sweep last recorded the player.
    float distanceToTarget = 0;

private:
    float Ramp(float timeColliding) const;
};

}  // namespace Tarnwick
