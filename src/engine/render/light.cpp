/*
 * Adds a light to the end of the list in `Graphics` when enabled and takes it out when disabled,
 * keeping the order of enabling.
 */
#include "engine/render/light.h"

#include "engine/content/type.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace Tarnwick {

void Light::Describe(Type<Light>& type) {
    type.Field("color", &Light::color).Field("intensity", &Light::intensity);
}

void Light::OnEnable() {
    Use<Graphics>().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Use<Graphics>().lights, this);
}

}  // namespace Tarnwick
