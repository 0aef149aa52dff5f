#pragma once

#include <cstdint>

namespace Tarnwick {

/// One of the project's named layers, by its position in the project's list.
struct Layer {
    int index = 0;

    bool operator==(const Layer&) const = default;
};

/// A set of layers; all of them unless content says otherwise.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask Of(Layer layer) { return {1u << layer.index}; }
    bool Contains(Layer layer) const { return bits >> layer.index & 1u; }
};

}  // namespace Tarnwick
