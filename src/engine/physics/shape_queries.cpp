/*
 * Finds the overlap of two shapes and the first touch of a moving sphere. A shape is treated as a
 * core box, `halfCore` to each side of `centre`, grown all round by `radius`; a zero core makes it
 * a sphere. Where a sphere is involved, the nearest point on the other core settles the matter,
 * and only two extended cores go to Bullet.
 */
#include "engine/physics/shape_queries.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace Tarnwick {
namespace {

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btTransform TransformOf(const Shape& shape) {
    const Quat& q = shape.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(shape.centre));
}

// Clamps the point in the box's own frame. A point inside the core comes back as itself, at
// distance zero. The conjugate undoes the rotation only for a unit quaternion.
Vec3 NearestOnCore(const Shape& shape, Vec3 point) {
    const Vec3 local = glm::conjugate(shape.rotation) * (point - shape.centre);
    return shape.centre + shape.rotation * glm::clamp(local, -shape.halfCore, shape.halfCore);
}

std::optional<Touch> OverlapCores(Vec3 onA, float radiusA, Vec3 onB, float radiusB) {
    // Radii of 1 and 0.5 with the points 1.2 apart give a depth of 0.3. Exact contact, depth 0,
    // still counts.
    const float depth = radiusA + radiusB - glm::distance(onA, onB);
    if (depth < 0) return {};
    Vec3 normal = Normalised(onA - onB);
    // Coinciding points give no direction, so a fixed one stands in.
    if (normal == kZero) normal = kRight;
    return Touch{onB + normal * radiusB, normal, depth};
}

}  // namespace

std::optional<Touch> Overlap(const Shape& a, const Shape& b) {
    if (a.halfCore == kZero) return OverlapCores(a.centre, a.radius, NearestOnCore(b, a.centre), b.radius);
    if (b.halfCore == kZero) return OverlapCores(NearestOnCore(a, b.centre), a.radius, b.centre, b.radius);

    // Bullet rounds a box by its margin.
    btBoxShape boxA(ToBullet(a.halfCore + a.radius)), boxB(ToBullet(b.halfCore + b.radius));
    // The extents above include the radius; setting the margin takes it off again, which leaves
    // `halfCore` as the inner box.
    boxA.setMargin(a.radius);
    boxB.setMargin(b.radius);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = TransformOf(a);
    input.m_transformB = TransformOf(b);
    btPointCollector result;
    btGjkPairDetector(&boxA, &boxB, &simplex, &penetration).getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult || result.m_distance > 0) return {};
    return Touch{FromBullet(result.m_pointInWorld), FromBullet(result.m_normalOnBInWorld),
                 -result.m_distance};
}

std::optional<Touch> Sweep(Vec3 origin, float radius, Vec3 direction, float maxDistance, const Shape& shape) {
    // The gap to a convex shape is convex along a line, so Newton's method closes it without overshooting.
    constexpr float kTouching = 1e-4f;
    constexpr int kMostRounds = 24;
    float travelled = 0;
    Vec3 normal = -direction;
    for (int round = 0; round < kMostRounds && travelled <= maxDistance; ++round) {
        const Vec3 centre = origin + direction * travelled;
        const Vec3 core = NearestOnCore(shape, centre);
        const float apart = glm::distance(centre, core);
        const float gap = apart - radius - shape.radius;
        // Very near the core the direction is lost to rounding, so the normal of the round before
        // is kept. A ray that meets a box of radius 0 ends this way.
        if (apart > kTouching) normal = (centre - core) / apart;
        if (gap <= kTouching) {
            if (round == 0) return {};
            return Touch{core + normal * shape.radius, normal, travelled};
        }
        // How much the gap shrinks per unit travelled. At zero or less the sphere moves alongside
        // or away, and a convex gap will not close later.
        const float approach = -glm::dot(normal, direction);
        if (approach <= kTouching) return {};
        // A sphere of radius 0.5 moving right from x = 0 towards one of radius 1 at x = 5 has a
        // gap of 3.5 and an approach of 1. The next round finds no gap and reports distance 3.5 at
        // x = 4.
        travelled += gap / approach;
    }
    return {};
}

}  // namespace Tarnwick
