/*
 * Submits one quad along its object's right and up axes, as a run of its own. It is skipped when
 * fully transparent, or when it has neither picture nor material.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/content/type.h"
#include "engine/render/render_queue.h"

namespace Tarnwick {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Operation("SetColor", &SpriteRenderer::SetColor);
}

BoundingSphere SpriteRenderer::Bounds() const {
    // Half the diagonal reaches the corners however the object is turned: a size of 3 by 4 at
    // scale 2 gives 5 / 2 * 2 = 5.
    return {Owner().Position(), glm::length(size) / 2 * LargestScale()};
}

void SpriteRenderer::Submit(RenderQueue& queue) const {
    if (color.a <= 0 || (!sprite && !DrawnMaterial())) return;
    const Vec2 half = size * Vec2(Owner().Scale()) / 2.0f;
    queue.BeginQuads(DrawnMaterial(), sprite, Owner().Position(), sortingOrder);
    queue.AddQuad(Owner().Position(), Owner().Right() * half.x, Owner().Up() * half.y, color);
}

}  // namespace Tarnwick
