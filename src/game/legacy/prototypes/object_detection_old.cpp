/*
 * Watches the space ahead of and beside its owner and reduces the results to a single obstruction
 * flag. On each physics step the forward sweeps report hits through a callback, which records them
 * and their points; the points are averaged, then each side is swept, and last the flag is worked
 * out from the hit fields. Every recorded hit also raises a time value that its sensor keeps
 * between 0 and 1, except that a forward hit recognised as the player sets it back to 0.
 */
#include "game/legacy/prototypes/object_detection_old.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/enemies/behaviour/sensor_sweeps.h"
#include "game/framework/object_details.h"

namespace Tarnwick {

void ObjectDetection_Old::Describe(Type<ObjectDetection_Old>& type) {
    type.Field("maxDistanceForward", &ObjectDetection_Old::maxDistanceForward)
        .Field("maxDistanceForwardLeft", &ObjectDetection_Old::maxDistanceForwardLeft)
        .Field("maxDistanceForwardRight", &ObjectDetection_Old::maxDistanceForwardRight)
        .Field("maxDistanceSide", &ObjectDetection_Old::maxDistanceSide)
        .Field("sphereSizeForward", &ObjectDetection_Old::sphereSizeForward)
        .Field("sphereSizeForwardAngles", &ObjectDetection_Old::sphereSizeForwardAngles)
        .Field("sphereSizeSide", &ObjectDetection_Old::sphereSizeSide)
        .Field("offset", &ObjectDetection_Old::offset)
        .Field("layerMaskFront", &ObjectDetection_Old::layerMaskFront)
        .Field("layerMaskSides", &ObjectDetection_Old::layerMaskSides)
        .Field("turnSpeedIncrease", &ObjectDetection_Old::turnSpeedIncrease)
        .Field("playerTag", &ObjectDetection_Old::playerTag, Required);
}

float ObjectDetection_Old::Ramp(float timeColliding) const {
    // With turnSpeedIncrease at 2 and a step of 0.02 s, each hit adds 0.04, so it takes 25 steps
    // to climb from 0 to 1.
    return Clamp01(timeColliding + Time().Delta() * turnSpeedIncrease);
}

void ObjectDetection_Old::OnStep() {
    SensorSweeps::Ahead(*this, [this](const CastHit& hit, bool& objectHit, float& distance,
                                      Ref<Object>& hitObject, float& timeColliding, bool checkPlayer) {
        OnHitForward(hit, objectHit, distance, hitObject, timeColliding, checkPlayer);
    });
    const Vec3 origin = Owner().Position();
    // With no recorded points the average falls back to the owner's position, which also avoids
    // dividing by zero.
    if (positions.empty()) {
        averageForwardPosition = origin;
    } else {
        Vec3 sum = kZero;
        for (const Vec3& point : positions) sum += point;
        averageForwardPosition = sum / static_cast<float>(positions.size());
    }

    const auto left = SensorSweeps::Side(*this, false);
    // The empty CastHit only fills the argument on a miss; OnHitSides returns before reading it.
    OnHitSides(left.has_value(), left.value_or(CastHit{}), objectHitLeft, distanceLeft, timeCollidingLeft);
    const auto rightHit = SensorSweeps::Side(*this, true);
    OnHitSides(rightHit.has_value(), rightHit.value_or(CastHit{}), objectHitRight, distanceRight,
               timeCollidingRight);

    obstruction = ((objectHitForward || objectHitForwardLeft || objectHitForwardRight) && !isPlayer) ||
                  objectHitLeft || objectHitRight;
    // A player seen by the centre sweep clears the flag even when a side is blocked. If only an
    // angled sweep hits while isPlayer is set, this does not apply and a side hit still counts.
    if (obstruction && objectHitForward && isPlayer) obstruction = false;
}

void ObjectDetection_Old::OnHitForward(const CastHit& hit, bool& objectHit, float& distance,
                                       Ref<Object>& hitObject, float& timeColliding, bool checkPlayer) {
    timeColliding = Ramp(timeColliding);
    // Only the object hit is looked at; without details the hit is recorded untested.
    if (checkPlayer) {
        if (const auto* details = hit.object ? hit.object->Get<ObjectDetails>() : nullptr) {
            // Types match by name, so two separate type objects with the same name count as equal.
            // A missing type or tag means the object is not the player.
            isPlayer = details->objectType && playerTag && details->objectType->name == playerTag->name;
            Log::Info("is player = {}", isPlayer ? "True" : "False");
            // Undoes the ramp from the top of the method, so the player never builds up collision
            // time.
            if (isPlayer) timeColliding = 0;
        }
    }
    objectHit = true;
    distance = hit.distance;
    hitObject = hit.object;
    positions.push_back(hit.point);
}

void ObjectDetection_Old::OnHitSides(bool hasHit, const CastHit& hit, bool& objectHit, float& distance,
                                     float& timeColliding) {
    // A miss clears the flag and the ramp but leaves the old distance, so the distance is
    // meaningful only while objectHit is true.
    if (!hasHit) {
        objectHit = false;
        timeColliding = 0;
        return;
    }
    objectHit = true;
    distance = hit.distance;
    timeColliding = Ramp(timeColliding);
}

// The distance and the hit object keep their last values here too, so readers must test objectHit
// first.
void ObjectDetection_Old::ResetHitForward(bool& objectHit, float& timeColliding) {
    objectHit = false;
    timeColliding = 0;
}

}  // namespace Tarnwick
