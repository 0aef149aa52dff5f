#pragma once

#include <array>
#include <vector>

#include "engine/render/mesh.h"

namespace Tarnwick {

class Material;
class Texture;

/// What one camera is about to draw, as the renderers in its view submit it. Opaque models come first; the
/// rest follows by sorting order, then from far to near.
class RenderQueue {
public:
    struct Item {
        const Material* material = nullptr;
        const Texture* texture = nullptr;
        const Mesh* mesh = nullptr;
        Mat4 matrix{1};
        int first = 0;  ///< Of its vertices, if it has no mesh.
        int count = 0;
        int order = 0;
        float depth = 0;
        int sequence = 0;
    };

    // The camera, for quads that face it.
    Vec3 eye{0};
    Vec3 right = kRight;
    Vec3 up = kUp;
    Vec3 forward = kForward;

    void AddMesh(const Mesh& mesh, const Material& material, const Mat4& matrix, int order = 0);

    /// Starts a run of quads that is sorted as one thing at `position`. Without a material they are blended
    /// by alpha; a texture stands in for the material's "_MainTex".
    void BeginQuads(const Material* material, const Texture* texture, Vec3 position, int order = 0);

    /// In the world, going round the quad.
    void AddQuad(const std::array<Vertex, 4>& corners);

    /// Shows the whole texture.
    void AddQuad(Vec3 centre, Vec3 halfRight, Vec3 halfUp, Color color);

    /// Faces the camera, turned by `degrees`.
    void AddBillboard(Vec3 centre, Vec2 size, float degrees, Color color);

    void Clear();
    void Sort();

    const std::vector<Item>& Items() const { return items; }
    const std::vector<Vertex>& Vertices() const { return vertices; }

private:
    std::vector<Item> items;
    std::vector<Vertex> vertices;
};

}  // namespace Tarnwick
