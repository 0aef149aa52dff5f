#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space: x right, y up, z away from the camera. Angles are degrees, and a positive angle about z is
// counter-clockwise on screen.

namespace Tarnwick {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

/// Clamps to 0..1. Not-a-number gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Blends from `a` to `b`, with `t` clamped to 0..1.
template <class T>
constexpr T Lerp(T a, T b, float t) {
    return a + (b - a) * Clamp01(t);
}

constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

/// Where `value` lies between `a` and `b`, clamped to 0..1; 0 if the two are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// Adds, stopping at the limits of the type.
int SaturatingAdd(int a, int b);

/// The nearest whole number; halves go to the even one.
int RoundToInt(float value);

/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

inline float LengthSquared(Vec3 vector) {
    return glm::dot(vector, vector);
}

/// The unit vector, or zero if `vector` is too short to have a direction.
inline Vec3 Normalised(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : kZero;
}

Vec3 ClampLength(Vec3 vector, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// The unsigned angle between two directions; 0 if either is zero.
float AngleBetween(Vec3 a, Vec3 b);

Quat RotationAbout(Vec3 axis, float degrees);
Quat RotationZ(float degrees);

/// Euler angles turn about z first, then x, then y.
Quat FromEuler(Vec3 degrees);

/// Each angle comes back in 0..360.
Vec3 ToEuler(Quat rotation);

/// Smooth two-dimensional gradient noise, from 0 to 1, that repeats every 256 units.
float PerlinNoise(float x, float y);

}  // namespace Tarnwick
