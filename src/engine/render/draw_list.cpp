/*
 * Splits quads into triangles and gathers neighbours that share texture, material and clip into
 * one batch, so that fewer draw calls are needed.
 */
#include "engine/render/draw_list.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace Tarnwick {

void DrawList::AddQuad(const std::array<Corner, 4>& corners, Texture* texture, Material* material) {
    // Compared with the last batch alone, because joining an earlier one would change the order of
    // drawing.
    if (batches.empty() || batches.back().texture.Get() != texture ||
        batches.back().material.Get() != material || batches.back().clip != clip) {
        batches.push_back({texture, material, clip, static_cast<int>(vertices.size())});
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const std::size_t i : {0, 1, 2, 0, 2, 3}) {
        vertices.push_back({Vec3{corners[i].position, 0}, corners[i].uv, corners[i].color});
    }
    batches.back().count += 6;
}

void DrawList::AddRect(Vec2 min, Vec2 max, Color color, Texture* texture, Vec2 uvMin, Vec2 uvMax,
                       Material* material) {
    AddQuad({{{min, uvMin, color},
              {{max.x, min.y}, {uvMax.x, uvMin.y}, color},
              {max, uvMax, color},
              {{min.x, max.y}, {uvMin.x, uvMax.y}, color}}},
            texture, material);
}

void DrawList::Clear() {
    vertices.clear();
    batches.clear();
    ClearClip();
}

}  // namespace Tarnwick
