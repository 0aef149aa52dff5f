#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class VectorVariable;

/// Keeps the distances from its object to some shared positions, refreshed every few frames. Entry 0 is, by
/// convention, the player's position.
class TargetList : public Component {
public:
    static void Describe(Type<TargetList>& type);

    void OnStart() override;
    void OnFrame() override;

    int frameInterval = 5;  ///< At least 1.
    std::vector<Ref<VectorVariable>> targetPositions;
    std::vector<float> distances;
    Ref<Object> thisTransform;
    std::vector<Ref<Object>> targetTransforms;
};

}  // namespace Tarnwick
