#pragma once

#include <cmath>
#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace Tarnwick {

/// The casts that every generation of the enemy's eyes makes, each with its own numbers: three ahead
/// (straight on, and turned by `offset` degrees to either side) and one to each side. A sensor has the
/// fields that these read and write under the same names.
struct SensorSweeps {
    /// Casts ahead. Each hit goes to `onHit(hit, objectHit, distance, hitObject, timeColliding,
    /// checkPlayer)`, where only the straight cast checks for the player; a miss clears that sweep's flag and
    /// ramp.
    template <class Sensor, class OnHit>
    static void Ahead(Sensor& sensor, OnHit onHit) {
        const Object& self = sensor.Owner();
        const Vec3 up = self.Up();
        const Vec3 right = self.Right();
        const float angle = glm::radians(sensor.offset);
        sensor.offsetVectorLeft = Normalised(std::cos(angle) * up - std::sin(angle) * right);
        sensor.offsetVectorRight = Normalised(std::cos(angle) * up + std::sin(angle) * right);
        sensor.positions.clear();

        struct Sweep {
            Vec3 direction;
            float radius, range;
            bool& hit;
            float& distance;
            Ref<Object>& object;
            float& ramp;
            bool checkPlayer;
        };
        Sensor& s = sensor;
        const Sweep sweeps[] = {
            {up, s.sphereSizeForward, s.maxDistanceForward, s.objectHitForward, s.distanceForward,
             s.hitGameObjectForward, s.timeCollidingForward, true},
            {s.offsetVectorLeft, s.sphereSizeForwardAngles, s.maxDistanceForwardLeft, s.objectHitForwardLeft,
             s.distanceForwardLeft, s.hitGameObjectForwardLeft, s.timeCollidingForwardLeft, false},
            {s.offsetVectorRight, s.sphereSizeForwardAngles, s.maxDistanceForwardRight,
             s.objectHitForwardRight, s.distanceForwardRight, s.hitGameObjectForwardRight,
             s.timeCollidingForwardRight, false},
        };
        Physics& physics = Use<Physics>();
        for (const Sweep& sweep : sweeps) {
            if (const auto hit = physics.SphereCast(self.Position(), sweep.radius, sweep.direction,
                                                    sweep.range, s.layerMaskFront)) {
                onHit(*hit, sweep.hit, sweep.distance, sweep.object, sweep.ramp, sweep.checkPlayer);
            } else {
                sweep.ramp = 0;
                sweep.hit = false;
            }
        }
    }

    /// The cast to the left or, with `toRight`, to the right.
    template <class Sensor>
    static std::optional<CastHit> Side(const Sensor& sensor, bool toRight) {
        const Object& self = sensor.Owner();
        return Use<Physics>().SphereCast(self.Position(), sensor.sphereSizeSide,
                                         toRight ? self.Right() : -self.Right(), sensor.maxDistanceSide,
                                         sensor.layerMaskSides);
    }
};

}  // namespace Tarnwick
