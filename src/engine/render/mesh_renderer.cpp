/*
 * Offers a model to the queue and reports the sphere used for it, scaled by the object's largest
 * axis so that uneven scaling cannot push the model outside. Without a mesh the radius is zero and
 * nothing is submitted.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/content/type.h"
#include "engine/render/render_queue.h"

namespace Tarnwick {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Field("mesh", &MeshRenderer::mesh);
}

BoundingSphere MeshRenderer::Bounds() const {
    return {Owner().Position(), mesh ? mesh->Radius() * LargestScale() : 0};
}

void MeshRenderer::Submit(RenderQueue& queue) const {
    const Material* drawn = DrawnMaterial();
    if (mesh && drawn) queue.AddMesh(*mesh, *drawn, Owner().Matrix(), sortingOrder);
}

}  // namespace Tarnwick
