/*
 * Declares the renderer that pairs a shared mesh with the material and sorting order inherited
 * from its base.
 */
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Tarnwick {

/// Draws a model.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    BoundingSphere Bounds() const override;
    void Submit(RenderQueue& queue) const override;

    Ref<Mesh> mesh;
};

}  // namespace Tarnwick
