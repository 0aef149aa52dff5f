/*
 * Draws numbers, points and rotations from a single 64-bit state. Every draw advances that state,
 * so the same seed and the same order of calls repeat the same results.
 */
#include "engine/core/random.h"

namespace Tarnwick {

// SplitMix64: neighbouring seeds give unrelated sequences from the very first draw.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    constexpr float kLargest = (1 << 24) - 1;
    // The top 24 bits fit a float exactly, and the division makes both 0 and 1 possible.
    return static_cast<float>(Next() >> 40) / kLargest;
}

float Random::Float(float from, float to) {
    return from + (to - from) * Value();
}

// `to` itself is never drawn: Int(0, 3) gives 0, 1 or 2.
int Random::Int(int from, int to) {
    if (to <= from) return from;
    // Widened first, since the distance between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{to} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(Next() % count));
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        if (LengthSquared(point) <= 1) return point;
    }
}

Quat Random::Rotation() {
    while (true) {
        const Quat point{Float(-1, 1), Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        const float length = glm::length(point);
        // Points outside the ball would favour its corners, and very short ones divide badly.
        if (length > 0.01f && length <= 1) return point / length;
    }
}

}  // namespace Tarnwick
