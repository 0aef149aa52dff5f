/*
 * Describes the project's lists to the content system and looks up layers by name, within a limit
 * of 32.
 */
#include "engine/content/project.h"

#include <algorithm>

#include "engine/content/type.h"

namespace Tarnwick {
namespace {

constexpr std::ptrdiff_t kMostLayers = 32;

}  // namespace

void Project::Describe(Type<Project>& type) {
    type.Field("scenes", &Project::scenes).Field("tags", &Project::tags).Field("layers", &Project::layers);
}

std::string Project::Problem() const {
    return std::ssize(layers) > kMostLayers ? "there can be at most 32 layers" : "";
}

std::optional<Layer> Project::FindLayer(std::string_view layerName) const {
    // An unknown name gives an index equal to the size, so the test below catches it along with
    // layers past the limit.
    const auto index = std::ranges::find(layers, layerName) - layers.begin();
    if (index >= std::min(std::ssize(layers), kMostLayers)) return std::nullopt;
    return Layer{static_cast<int>(index)};
}

}  // namespace Tarnwick
