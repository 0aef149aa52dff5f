#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace Tarnwick {

class Material;
class Texture;

/// Flat quads in pixels from the bottom left of the picture, drawn in the order in which they are added.
/// Fill it every frame, before `Present`; it is emptied once drawn.
class DrawList {
public:
    struct Corner {
        Vec2 position{0};
        Vec2 uv{0};
        Color color;
    };

    struct Batch {
        Ref<Texture> texture;
        Ref<Material> material;
        Vec4 clip;
        int first = 0;
        int count = 0;
    };

    /// The corners go round the quad. Without a texture it is plain; without a material, blended by alpha.
    void AddQuad(const std::array<Corner, 4>& corners, Texture* texture = nullptr,
                 Material* material = nullptr);
    void AddRect(Vec2 min, Vec2 max, Color color, Texture* texture = nullptr, Vec2 uvMin = Vec2{0},
                 Vec2 uvMax = Vec2{1}, Material* material = nullptr);

    /// Cuts off the quads that are added from now on.
    void SetClip(Vec2 min, Vec2 max) { clip = {min, max}; }
    void ClearClip() { clip = kNoClip; }

    void Clear();

    /// Six for each quad.
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    static constexpr Vec4 kNoClip{0, 0, 32768, 32768};

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    Vec4 clip = kNoClip;
};

}  // namespace Tarnwick
