/*
 * Enters a renderer in Graphics while it is enabled and picks the material it draws with: its own
 * instance if OwnMaterial has made one, otherwise the shared one.
 */
#include "engine/render/renderer.h"

#include "engine/content/type.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace Tarnwick {

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("material", &Renderer::material)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Operation("SetMaterial", &Renderer::SetMaterial);
}

void Renderer::SetMaterial(Material* value) {
    // Resetting here would delete the very material that was passed in.
    if (value && value == instance.get()) return;
    instance.reset();
    material = value;
}

Material* Renderer::OwnMaterial() {
    if (!instance && material) instance = std::make_unique<Material>(material.Get());
    return instance.get();
}

void Renderer::OnEnable() {
    Use<Graphics>().Add(*this);
}

void Renderer::OnDisable() {
    Use<Graphics>().Remove(*this);
    // The flag is cleared before the notice goes out, so handlers already see it as hidden, and a
    // renderer that was out of view sends none.
    if (std::exchange(visible, false)) Owner().Notify(&Component::OnInvisible);
}

const Material* Renderer::DrawnMaterial() const {
    return instance ? &instance->Plainest() : material.Get();
}

float Renderer::LargestScale() const {
    const Vec3 scale = glm::abs(Owner().Scale());
    return std::max({scale.x, scale.y, scale.z});
}

}  // namespace Tarnwick
