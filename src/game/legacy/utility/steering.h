#pragma once

#include <span>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace Tarnwick {

class Object;
class ParticleEffect;

// What the older ships share; each keeps its own numbers.

/// Gives each plume its start size at the exhaust's fixed speed, lifetime and rate.
void SetExhaust(std::span<const Ref<ParticleEffect>> exhausts, float startSize);

/// Adds stick or mouse axes, each clamped to -1..1, to a steering direction and brings the sum back to
/// unit length, or to zero when it is too short to have one.
Vec2 SteerDirection(Vec2 direction, float x, float y, float sensitivity);

/// The ship's heading, in degrees about z, of a point on the plane.
float HeadingOf(Vec3 point);

/// Four rays from the ship's sides: two from the right and two from the left, at the tail and the nose.
/// The first that hits sets its side and ends the check; each one before it that misses clears its side.
struct SideRays {
    bool objectOnSide = false;
    bool onRight = false;
    bool onLeft = false;

    void Cast(const Object& ship, float length);
};

/// Eases a steering offset towards 90 with something on the right, then towards -90 with something on the
/// left, or back to 0, snapping there within 0.01.
float EaseAngleAdjust(float angleAdjust, bool onRight, bool onLeft, float frameTime);

/// Turns `from` towards `to` by at most `maxRadians`, keeping its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxRadians);

/// An enemy's aim: the point that follows the located player, the angle from the nose to it, and the
/// body's heading towards it. Call it once a physics step.
struct ChaseAim {
    Vec3 aimTarget = kZero;
    float angleToPlayer = 0;

    /// Returns the heading, in degrees about z, that turns the ship's up axis to the aim.
    float Step(const Object& ship, Vec3 locatedPlayer, float turnSpeed, float angleAdjust, float stepTime);
};

}  // namespace Tarnwick
