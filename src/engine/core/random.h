#pragma once

#include <cstdint>

#include "engine/core/maths.h"

namespace Tarnwick {

/// A small generator whose sequence depends on the seed alone, on every machine.
class Random {
public:
    explicit Random(int seed = 0) { Seed(seed); }

    void Seed(int seed) { state = static_cast<std::uint32_t>(seed); }

    /// From 0 to 1, both included.
    float Value();

    /// From `from` to `to`, both included, in either order.
    float Float(float from, float to);

    /// From `from` up to but not including `to`; `from` if there is no such number.
    int Int(int from, int to);

    Vec3 InsideUnitSphere();
    Quat Rotation();

private:
    std::uint64_t Next();

    std::uint64_t state = 0;
};

}  // namespace Tarnwick
