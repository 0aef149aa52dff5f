#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace Tarnwick {

struct Touch {
    Vec3 point;
    Vec3 normal;     ///< Away from the second shape, or from the one that a cast hit.
    float distance;  ///< The depth of an overlap, or how far a cast went.
};

std::optional<Touch> Overlap(const Shape& a, const Shape& b);

/// Moves a sphere along a unit direction. A shape that it starts inside is not hit.
std::optional<Touch> Sweep(Vec3 origin, float radius, Vec3 direction, float maxDistance, const Shape& shape);

}  // namespace Tarnwick
