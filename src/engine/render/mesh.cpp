/*
 * Reads an OBJ file into a flat list of triangle corners when it is first asked for. Vertices and
 * Radius both go through Load, which fills the shared mutable fields once and has SmoothNormals
 * set the normals last. A failed read is logged, leaves the list empty and is not tried again,
 * because the flag is set before the work starts.
 */
#include "engine/render/mesh.h"

#include <tiny_obj_loader.h>
#include <map>
#include <tuple>
#include "engine/core/log.h"

namespace Tarnwick {

namespace {

// Corners are matched by exact position, so those that differ only in uv or colour still get one
// normal between them and no seam shows.
void SmoothNormals(std::vector<Vertex>& vertices) {
    std::map<std::tuple<float, float, float>, Vec3> sums;
    const auto sumAt = [&](Vec3 at) -> Vec3& {
        return sums.try_emplace({at.x, at.y, at.z}, kZero).first->second;
    };
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vec3 a = vertices[i].position, b = vertices[i + 1].position, c = vertices[i + 2].position;
        // The factor lifts small facets away from zero: edges of 0.01 at a right angle give a
        // cross product of 0.0001, raised to 0.1. Normalising here gives each facet equal weight,
        // whatever its area.
        const Vec3 normal = Normalised(glm::cross(b - a, c - a) * 1000.0f);
        for (const Vec3 corner : {a, b, c}) sumAt(corner) += normal;
    }
    for (Vertex& vertex : vertices) vertex.normal = Normalised(sumAt(vertex.position));
}

}  // namespace

const std::vector<Vertex>& Mesh::Vertices() const {
    Load();
    return vertices;
}

float Mesh::Radius() const {
    Load();
    return radius;
}

void Mesh::Load() const {
    if (loaded) return;
    loaded = true;
    tinyobj::ObjReader reader;
    if (!reader.ParseFromString(ReadFile(), "")) return Log::Error("The model {} cannot be read.", name);

    const tinyobj::attrib_t& file = reader.GetAttrib();
    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        for (const tinyobj::index_t& index : shape.mesh.indices) {
            const auto at = static_cast<std::size_t>(index.vertex_index) * 3;
            // With 4 vertices there are 12 floats: index 3 reads 9 to 11 and passes, index 4 would
            // read up to 14 and is refused.
            if (index.vertex_index < 0 || at + 2 >= file.vertices.size()) {
                vertices.clear();
                return Log::Error("The model {} uses a vertex that it does not have.", name);
            }
            Vertex vertex{.position = {file.vertices[at], file.vertices[at + 1], file.vertices[at + 2]}};
            if (at + 2 < file.colors.size())
                vertex.color = {file.colors[at], file.colors[at + 1], file.colors[at + 2], 1};
            const auto uvAt = static_cast<std::size_t>(index.texcoord_index) * 2;
            if (index.texcoord_index >= 0 && uvAt + 1 < file.texcoords.size()) {
                vertex.uv = {file.texcoords[uvAt], file.texcoords[uvAt + 1]};
            }
            radius = std::max(radius, glm::length(vertex.position));
            vertices.push_back(vertex);
        }
    }
    SmoothNormals(vertices);
}

}  // namespace Tarnwick
