#pragma once

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace Tarnwick {

/// Draws a picture in its object's x-y plane, centred on it.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    void SetColor(Color value) { color = value; }

    BoundingSphere Bounds() const override;
    void Submit(RenderQueue& queue) const override;

    Ref<Texture> sprite;
    Color color = kWhite;
    Vec2 size{1};  ///< In the object's own units.
};

}  // namespace Tarnwick
