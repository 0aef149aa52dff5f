#pragma once

#include <optional>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/layer.h"

namespace Tarnwick {

/// The names that the rest of the content builds on.
class Project : public Asset {
public:
    static void Describe(Type<Project>& type);

    std::string Problem() const override;

    std::optional<Layer> FindLayer(std::string_view layerName) const;

    std::vector<std::string> scenes;  ///< In the order of a normal run; others can be loaded by name.
    std::vector<std::string> tags;
    std::vector<std::string> layers{"Default"};
};

}  // namespace Tarnwick
