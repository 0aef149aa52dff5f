/*
 * Holds the state of an obstacle-sensing component that works once per physics step. For the three
 * forward directions and the two sides it keeps a hit flag, a distance and a contact time as
 * public fields. The private helpers take those fields by reference, so one helper can serve
 * several directions.
 */
#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace Tarnwick {

class ObjectType;

/// The earlier form of the enemy's eyes: the sweeps ahead and to the sides, without the line of sight, and
/// a player test that looks only at the object hit.
class ObjectDetection_Old : public Component {
public:
    static void Describe(Type<ObjectDetection_Old>& type);

    void OnStep() override;

    // The flag and the timer come in by reference, so the caller picks which forward direction is
    // cleared; pass the two that belong together.
    void ResetHitForward(bool& objectHit, float& timeColliding);

    float maxDistanceForward = 10;
    float maxDistanceForwardLeft = 10;
    float maxDistanceForwardRight = 10;
    float maxDistanceSide = 2;
    float sphereSizeForward = 2;
    float sphereSizeForwardAngles = 2;
    float sphereSizeSide = 2;
    float offset = 0;
    Vec3 offsetVectorRight = kZero;
    Vec3 offsetVectorLeft = kZero;
    LayerMask layerMaskFront;
    LayerMask layerMaskSides;
    // The flags start false and the distances start at 0, so a distance of 0 alone does not mean
    // contact. Read the flag first.
    bool objectHitForward = false;
    bool objectHitForwardLeft = false;
    bool objectHitForwardRight = false;
    bool objectHitLeft = false;
    bool objectHitRight = false;
    bool obstruction = false;
    float distanceForward = 0;
    float distanceForwardLeft = 0;
    float distanceForwardRight = 0;
    float distanceLeft = 0;
    float distanceRight = 0;
    bool isOnRight = false;
    float timeCollidingForward = 0;
    float timeCollidingForwardLeft = 0;
    float timeCollidingForwardRight = 0;
    float timeCollidingLeft = 0;
    float timeCollidingRight = 0;
    Ref<Object> hitGameObjectForward;
    Ref<Object> hitGameObjectForwardLeft;
    Ref<Object> hitGameObjectForwardRight;
    std::vector<Vec3> positions;
    Vec3 averageForwardPosition = kZero;
    float turnSpeedIncrease = 1;
    Ref<ObjectType> playerTag;
    bool isPlayer = false;

private:
    float Ramp(float timeColliding) const;
    // Results go out through the references, and checkPlayer lets the caller choose per direction
    // whether the player test applies.
    void OnHitForward(const CastHit& hit, bool& objectHit, float& distance, Ref<Object>& hitObject,
                      float& timeColliding, bool checkPlayer);
    void OnHitSides(bool hasHit, const CastHit& hit, bool& objectHit, float& distance, float& timeColliding);
};

}  // namespace Tarnwick
