/*
 * Supplies arithmetic, angle, rotation and noise helpers that hold no state, apart from a shuffle
 * table built on first use. Angles come in and go out as degrees and become radians only around
 * the trigonometric calls.
 */
#include "engine/core/maths.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace Tarnwick {

int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, where two ints cannot overflow, and then clamped.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, and the remainder gives 20, the short way round.
    return std::remainder(to - from, 360.0f);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return LengthSquared(vector) > maxLength * maxLength ? Normalised(vector) * maxLength : vector;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    // Returning `to` itself within reach avoids overshooting and lands exactly on the goal.
    return glm::distance(from, to) <= maxDistance ? to : from + Normalised(to - from) * maxDistance;
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float across = glm::length(glm::cross(a, b));
    const float along = glm::dot(a, b);
    // Both values scale with the lengths of `a` and `b`, so neither needs to be a unit vector.
    // Unlike an arc cosine, atan2 stays accurate near 0 and 180 degrees.
    return across == 0 && along == 0 ? 0 : glm::degrees(std::atan2(across, along));
}

Quat RotationAbout(Vec3 axis, float degrees) {
    axis = Normalised(axis);
    // An axis too short to normalise gives no rotation.
    return axis == kZero ? kNoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quat RotationZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), kForward);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine slightly past 1, where asin would give not-a-number.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    Vec3 radians{std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    if (std::abs(sinX) > 0.99999f) {
        // Pointing straight up or down, y and z turn about the same line; y takes all of it.
        radians.y = std::atan2(-m[0][2], m[0][0]);
        radians.z = 0;
    }
    // Adding a full turn first makes negative angles positive: -90 becomes 270, while 90 becomes
    // 450 and wraps back to 90.
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

namespace {

/// A fixed shuffle of 0..255, made once from a small generator so that every run sees the same noise.
const std::array<std::uint8_t, 512>& Permutation() {
    static const auto table = [] {
        std::array<std::uint8_t, 512> made{};
        for (int i = 0; i < 256; ++i) made[i] = static_cast<std::uint8_t>(i);
        // This kind of generator needs a state other than zero, which it would never leave.
        std::uint32_t state = 2463534242u;
        for (int i = 255; i > 0; --i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            std::swap(made[i], made[state % (i + 1)]);
        }
        // The second copy spares wrapping: a table value plus a cell index plus 1 reaches at most
        // 255 + 255 + 1 = 511.
        for (int i = 0; i < 256; ++i) made[256 + i] = made[i];
        return made;
    }();
    return table;
}

// Runs from 0 to 1 with no slope or curvature at either end, so neighbouring cells join without a
// crease.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

float Gradient(std::uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

}  // namespace

float PerlinNoise(float x, float y) {
    const auto& p = Permutation();
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // The mask wraps negative cells too: -1 becomes 255.
    const int xi = static_cast<int>(fx) & 255;
    const int yi = static_cast<int>(fy) & 255;
    const float dx = x - fx;
    const float dy = y - fy;
    const float u = Fade(dx);
    const float v = Fade(dy);
    const int a = p[xi] + yi;
    const int b = p[xi + 1] + yi;
    // Each corner's gradient is applied to the offset from that corner, hence `dx - 1` on the
    // right.
    const float bottom = Lerp(Gradient(p[a], dx, dy), Gradient(p[b], dx - 1, dy), u);
    const float top = Lerp(Gradient(p[a + 1], dx, dy - 1), Gradient(p[b + 1], dx - 1, dy - 1), u);
    // The sum lies within about -1..1.
    return std::clamp((Lerp(bottom, top, v) + 1) * 0.5f, 0.0f, 1.0f);
}

}  // namespace Tarnwick
