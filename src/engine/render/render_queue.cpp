/*
 * Gathers meshes and runs of quads as items, then sorts them for drawing. Quads share one vertex
 * list, in which an item marks its run by first and count, so Sort may move items without touching
 * vertices. Set the camera vectors before adding anything, since depth and billboards are worked
 * out at once.
 */
#include "engine/render/render_queue.h"

#include <algorithm>
#include <tuple>
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace Tarnwick {

void RenderQueue::AddMesh(const Mesh& mesh, const Material& material, const Mat4& matrix, int order) {
    items.push_back({.material = &material,
                     .mesh = &mesh,
                     .matrix = matrix,
                     .order = order,
                     .depth = glm::dot(Vec3(matrix[3]) - eye, forward),
                     .sequence = static_cast<int>(items.size())});
}

void RenderQueue::BeginQuads(const Material* material, const Texture* texture, Vec3 position, int order) {
    items.push_back({.material = material,
                     .texture = texture,
                     .first = static_cast<int>(vertices.size()),
                     .order = order,
                     .depth = glm::dot(position - eye, forward),
                     .sequence = static_cast<int>(items.size())});
}

void RenderQueue::AddQuad(const std::array<Vertex, 4>& corners) {
    for (const std::size_t i : {0, 1, 2, 0, 2, 3}) vertices.push_back(corners[i]);
    // The quad goes to the last item, so BeginQuads must come first, with no AddMesh or Sort in
    // between. Two triangles make six vertices.
    items.back().count += 6;
}

void RenderQueue::AddQuad(Vec3 centre, Vec3 halfRight, Vec3 halfUp, Color color) {
    AddQuad({{{centre - halfRight - halfUp, {0, 0}, color},
              {centre + halfRight - halfUp, {1, 0}, color},
              {centre + halfRight + halfUp, {1, 1}, color},
              {centre - halfRight + halfUp, {0, 1}, color}}});
}

void RenderQueue::AddBillboard(Vec3 centre, Vec2 size, float degrees, Color color) {
    const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
    AddQuad(centre, (right * cosine + up * sine) * (size.x / 2), (up * cosine - right * sine) * (size.y / 2),
            color);
}

void RenderQueue::Clear() {
    items.clear();
    vertices.clear();
}

void RenderQueue::Sort() {
    // Neighbours of one look are drawn in one call, so the look decides wherever the order does not matter.
    const auto key = [](const Item& item) {
        // The mesh is tested first because a run of quads may have a null material.
        const bool isSolid = item.mesh && item.material->blend == Blend::Opaque;
        const auto look = [](const Asset* asset) { return reinterpret_cast<std::uintptr_t>(asset); };
        // False sorts first, so solid models lead, with order and depth zeroed to group them by
        // look. For the rest, depth is negated to put far before near, in steps of 1/16: depths 10
        // and 10.02 both give -160 and count as equal, while 10.1 gives -162 and is drawn earlier.
        // The sequence settles what is left, as the sort is not stable.
        return std::tuple(!isSolid, isSolid ? 0 : item.order, isSolid ? 0 : -std::round(item.depth * 16),
                          look(item.material), look(item.mesh), look(item.texture), item.sequence);
    };
    std::ranges::sort(items, {}, key);
}

}  // namespace Tarnwick
