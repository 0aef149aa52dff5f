#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class RigidBody;

/// Slows a body down to a drift speed, and no further.
class DragHandler : public Component {
public:
    static void Describe(Type<DragHandler>& type);

    void OnFrame() override;

    float dragAmount = 0;
    float driftSpeed = 0;
    Ref<RigidBody> rb;
};

}  // namespace Tarnwick
