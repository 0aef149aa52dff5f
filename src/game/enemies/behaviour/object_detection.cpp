/*
 * Turns sphere casts into the flags, distances and points that steering reads. Each step sweeps
 * ahead first, which fills `positions` and `frontRayHitPlayer`; the mean point and the final
 * `obstruction` flag depend on those, so they come later. The side sweeps and the sight check fall
 * in between. Results live in fields that persist between steps, and several of them keep their
 * old value when a cast finds nothing.
 */
#include "game/enemies/behaviour/object_detection.h"

#include "game/enemies/behaviour/sensor_sweeps.h"

#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/object_details.h"

namespace Tarnwick {
namespace {

/// The details of the object, or of the nearest parent that has some.
const ObjectDetails* DetailsAbove(const CastHit& hit) {
    // The search starts at the hit object itself and climbs, so a hit on a child part is credited
    // to the ship that carries it.
    for (const Object* object = hit.object.Get(); object; object = object->Parent()) {
        if (const auto* details = object->Get<ObjectDetails>()) return details;
    }
    return nullptr;
}

// Types match by name, so two separate assets with the same name count as one type. If either is
// missing there is no match.
bool IsOfType(const ObjectDetails& details, const ObjectType* type) {
    return details.objectType && type && details.objectType->name == type->name;
}

}  // namespace

void ObjectDetectionV2::Describe(Type<ObjectDetectionV2>& type) {
    type.Field("maxDistanceForward", &ObjectDetectionV2::maxDistanceForward)
        .Field("maxDistanceForwardLeft", &ObjectDetectionV2::maxDistanceForwardLeft)
        .Field("maxDistanceForwardRight", &ObjectDetectionV2::maxDistanceForwardRight)
        .Field("maxDistanceSide", &ObjectDetectionV2::maxDistanceSide)
        .Field("sphereSizeForward", &ObjectDetectionV2::sphereSizeForward)
        .Field("sphereSizeForwardAngles", &ObjectDetectionV2::sphereSizeForwardAngles)
        .Field("sphereSizeSide", &ObjectDetectionV2::sphereSizeSide)
        .Field("offset", &ObjectDetectionV2::offset)
        .Field("layerMaskFront", &ObjectDetectionV2::layerMaskFront)
        .Field("layerMaskSides", &ObjectDetectionV2::layerMaskSides)
        .Field("turnSpeedIncrease", &ObjectDetectionV2::turnSpeedIncrease)
        .Field("playerTag", &ObjectDetectionV2::playerTag, Required);
}

// Grows by the step's length times `turnSpeedIncrease` and stops at 1. With steps of 0.02 and a
// speed of 1, a steady hit takes 50 steps to get from 0 to 1.
float ObjectDetectionV2::Ramp(float timeColliding) const {
    return Clamp01(timeColliding + Time().Delta() * turnSpeedIncrease);
}

void ObjectDetectionV2::OnStep() {
    // Ahead empties `positions` before it casts, then hands over references to this sensor's own
    // fields, so the handler writes straight into the right sweep.
    SensorSweeps::Ahead(*this, [this](const CastHit& hit, bool& objectHit, float& distance,
                                      Ref<Object>& hitObject, float& timeColliding, bool checkPlayer) {
        OnHitForward(hit, objectHit, distance, hitObject, timeColliding, checkPlayer);
    });
    AveragePositons();

    const auto left = SensorSweeps::Side(*this, false);
    // On a miss an empty hit is passed along, which OnHitSides never reads because it checks the
    // flag first.
    OnHitSides(left.has_value(), left.value_or(CastHit{}), objectHitLeft, distanceLeft, timeCollidingLeft,
               hitGameObjectLeft, hitPointLeft);
    const auto rightHit = SensorSweeps::Side(*this, true);
    OnHitSides(rightHit.has_value(), rightHit.value_or(CastHit{}), objectHitRight, distanceRight,
               timeCollidingRight, hitGameObjectRight, hitPointRight);

    const Vec3 origin = Owner().Position();
    const GlobalGameVariables& global = GlobalGameVariables::Instance();
    // Without a player position the world's origin stands in as the target.
    const Vec3 player = global.PlayerPosition ? global.PlayerPosition->Value : kZero;
    directionToTarget = Normalised(player - origin);
    const auto sight = Use<Physics>().SphereCast(origin, sphereSizeForward, directionToTarget,
                                                 Physics::kUnlimited, layerMaskFront);
    CheckLineOfSight(sight.has_value(), sight.value_or(CastHit{}));

    // Hits ahead don't count while the straight sweep has the player, since the player is
    // something to approach. Hits at the sides count regardless.
    obstruction =
        ((objectHitForward || objectHitForwardLeft || objectHitForwardRight) && !frontRayHitPlayer) ||
        objectHitLeft || objectHitRight;
    // With the player recorded ahead, only a side hit can have set `obstruction`, and this cancels
    // it. The side flags themselves stay set, so the enemy still steers away but gets no thrust
    // from the obstruction.
    if (obstruction && objectHitForward && frontRayHitPlayer) {
        obstruction = false;
        Log::Info("Enemy has a clear line of sight to the player. Not obsrtructed.");
    }
}

void ObjectDetectionV2::OnHitForward(const CastHit& hit, bool& objectHit, float& distance,
                                     Ref<Object>& hitObject, float& timeColliding, bool checkPlayer) {
    if (checkPlayer) {
        // Without details the method returns early: the flag, ramp, distance and player mark stay
        // as they were, and the point is left out of the mean.
        const ObjectDetails* details = DetailsAbove(hit);
        // Something that is nobody: this sweep keeps what it had.
        if (!details) return;
        // Changes only here, on a straight-ahead hit that has details; a miss leaves it standing.
        frontRayHitPlayer = IsOfType(*details, playerTag.Get());
        if (frontRayHitPlayer) {
            Log::Info("is player baybeee");
            timeColliding = 0;
        } else {
            timeColliding = Ramp(timeColliding);
        }
    } else {
        timeColliding = Ramp(timeColliding);
    }
    objectHit = true;
    distance = hit.distance;
    hitObject = hit.object;
    // Hits on the player are added too, so they also pull the mean.
    AddToForwardPositions(hit.point);
}

void ObjectDetectionV2::OnHitSides(bool hasHit, const CastHit& hit, bool& objectHit, float& distance,
                                   float& timeColliding, Ref<Object>& hitObject, Vec3& hitPoint) {
    if (!hasHit) {
        // Only the flag and the ramp are reset. The distance, object and point still describe the
        // last hit, so they mean something only while the flag is set.
        objectHit = false;
        timeColliding = 0;
        return;
    }
    objectHit = true;
    distance = hit.distance;
    timeColliding = Ramp(timeColliding);
    hitObject = hit.object;
    hitPoint = hit.point;
}

void ObjectDetectionV2::AddToForwardPositions(Vec3 point) {
    positions.push_back(point);
}

void ObjectDetectionV2::AveragePositons() {
    // With nothing ahead there is no mean: the sensor itself stands in, so that steering never sees NaN.
    if (positions.empty()) {
        averageForwardPosition = Owner().Position();
        return;
    }
    // Points at (0, 4, 0) and (2, 4, 0) give (1, 4, 0), between the two obstacles.
    Vec3 sum = kZero;
    for (const Vec3& point : positions) sum += point;
    averageForwardPosition = sum / static_cast<float>(positions.size());
}

bool ObjectDetectionV2::CheckIfPlayer(const CastHit& hit) const {
    // A hit without details counts as not the player here, whereas the straight sweep ignores such
    // a hit.
    const ObjectDetails* details = DetailsAbove(hit);
    return details && IsOfType(*details, playerTag.Get());
}

void ObjectDetectionV2::CheckLineOfSight(bool hasHit, const CastHit& hit) {
    // Only a hit changes the answer; when the cast finds nothing, the last one stands.
    if (hasHit) hasLineOfSightToTarget = CheckIfPlayer(hit);
}

void ObjectDetectionV2::ResetHitForward(bool& objectHit, float& timeColliding) {
    objectHit = false;
    timeColliding = 0;
}

}  // namespace Tarnwick
