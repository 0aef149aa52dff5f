#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/core/maths.h"

namespace Tarnwick {

struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
    Vec3 normal{0, 0, -1};  ///< On a model, averaged over the facets that meet here.
};

/// A model in an OBJ file.
class Mesh : public FileAsset {
public:
    /// Three for each triangle.
    const std::vector<Vertex>& Vertices() const;

    /// Of the sphere about the origin that holds the model.
    float Radius() const;

private:
    void Load() const;

    mutable std::vector<Vertex> vertices;
    mutable float radius = 0;
    mutable bool loaded = false;
};

}  // namespace Tarnwick
