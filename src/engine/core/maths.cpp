#include "engine/core/maths.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Tarnwick {

int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return LengthSquared(vector) > maxLength * maxLength ? Normalised(vector) * maxLength : vector;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    return glm::distance(from, to) <= maxDistance ? to : from + Normalised(to - from) * maxDistance;
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float across = glm::length(glm::cross(a, b));
    const float along = glm::dot(a, b);
    return across == 0 && along == 0 ? 0 : glm::degrees(std::atan2(across, along));
}

Quat RotationAbout(Vec3 axis, float degrees) {
    axis = Normalised(axis);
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
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    Vec3 radians{std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    if (std::abs(sinX) > 0.99999f) {
        // Pointing straight up or down, y and z turn about the same line; y takes all of it.
        radians.y = std::atan2(-m[0][2], m[0][0]);
        radians.z = 0;
    }
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

}  // namespace Tarnwick
