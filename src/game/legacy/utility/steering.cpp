/*
 * Gives ships their shared steering arithmetic: exhaust settings, input to direction, side checks
 * and turning towards a target. `SideRays::Cast` sets the flags that `EaseAngleAdjust` takes, and
 * the offset it returns can go into `ChaseAim::Step`, which adds it to the heading. The state
 * between steps sits in the two structs and in the offset the caller keeps.
 */
#include "game/legacy/utility/steering.h"

#include "engine/particles/particle_effect.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace Tarnwick {

void SetExhaust(std::span<const Ref<ParticleEffect>> exhausts, float startSize) {
    for (ParticleEffect* exhaust : exhausts) {
        if (!exhaust) continue;
        exhaust->startSize = {startSize, startSize};
        exhaust->startSpeed = {4.3f, 4.3f};
        exhaust->startLifetime = {0.18f, 0.18f};
        exhaust->rateOverTime = 100;
    }
}

// From (1, 0), an input of y = 1 at sensitivity 1 gives (1, 1), hence (0.71, 0.71); a higher
// sensitivity turns faster. An input that cancels the direction leaves zero, and the next input
// then sets the direction alone.
Vec2 SteerDirection(Vec2 direction, float x, float y, float sensitivity) {
    direction += Vec2(std::clamp(x, -1.0f, 1.0f), std::clamp(y, -1.0f, 1.0f)) * sensitivity;
    const float length = glm::length(direction);
    return length > 1e-5f ? direction / length : Vec2(0);
}

float HeadingOf(Vec3 point) {
    return glm::degrees(std::atan2(point.y, point.x));
}

void SideRays::Cast(const Object& ship, float length) {
    const Vec3 p = ship.Position();
    const Vec3 right = ship.Right();
    const Vec3 up = ship.Up();
    const std::array<Vec3, 4> origins{p + 0.26f * right - 0.25f * up, p + 0.26f * right + 0.25f * up,
                                      p - 0.26f * right - 0.25f * up, p - 0.26f * right + 0.25f * up};
    Physics& physics = Use<Physics>();
    for (std::size_t i = 0; i < origins.size(); ++i) {
        const bool rightSide = i < 2;
        bool& side = rightSide ? onRight : onLeft;
        if (physics.RayCast(origins[i], rightSide ? right : -right, length)) {
            objectOnSide = true;
            side = true;
            // A hit on the right returns before the left rays are cast, so `onLeft` keeps its
            // value from an earlier call.
            return;
        }
        objectOnSide = false;
        side = false;
    }
}

float EaseAngleAdjust(float angleAdjust, bool onRight, bool onLeft, float frameTime) {
    // Capping the share at 1 keeps a long frame from overshooting the goal. With 0.1, an offset of
    // 0 goes to 9 and then 17.1 with something on the right; with both sides set, 0 goes to 9 and
    // then to -0.9.
    const float t = std::clamp(frameTime, 0.0f, 1.0f);
    if (onRight) angleAdjust += (90 - angleAdjust) * t;
    if (onLeft) angleAdjust += (-90 - angleAdjust) * t;
    if (!onRight && !onLeft && angleAdjust != 0) {
        angleAdjust += (0 - angleAdjust) * t;
        if (std::abs(angleAdjust) <= 0.01f) angleAdjust = 0;
    }
    return angleAdjust;
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxRadians) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < 1e-6f || toLength < 1e-6f) return from;
    const Vec3 a = from / fromLength;
    const Vec3 b = to / toLength;
    // Rounding can push the dot product just past 1, where acos would give NaN.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    if (angle <= maxRadians || angle < 1e-6f) return b * fromLength;
    Vec3 axis = glm::cross(a, b);
    // Opposite vectors have no cross product to turn about, so a perpendicular axis is picked,
    // using a second reference when the first is nearly parallel to `a`.
    if (LengthSquared(axis) < 1e-12f)
        axis = std::abs(a.z) < 0.9f ? glm::cross(a, kForward) : glm::cross(a, kUp);
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * a * fromLength;
}

float ChaseAim::Step(const Object& ship, Vec3 locatedPlayer, float turnSpeed, float angleAdjust,
                     float stepTime) {
    const Vec3 p = ship.Position();
    const Vec3 d{locatedPlayer.x - p.x, locatedPlayer.y - p.y, 0};
    // The aim is an offset from the ship, not a place in the world; it moves in a straight line at
    // `turnSpeed` units a second.
    if (glm::distance(aimTarget, d) > 0.001f) aimTarget = MoveTowards(aimTarget, d, turnSpeed * stepTime);
    angleToPlayer = AngleBetween(aimTarget, ship.Up());
    const Vec3 heading = RotateTowards(ship.Forward(), aimTarget, 3 * stepTime);
    // The nose is the up axis, so an aim straight up, at 90 degrees, needs a rotation of 0.
    // `HeadingOf` ignores z: for a ship whose forward axis is z, even a small tilt towards the aim
    // already has the aim's full bearing.
    return HeadingOf(heading) - 90 + angleAdjust;
}

}  // namespace Tarnwick
