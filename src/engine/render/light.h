#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

/// Shines along its object's forward axis from far away. The light that was enabled last is the one in use.
class Light : public Component {
public:
    static void Describe(Type<Light>& type);

    void OnEnable() override;
    void OnDisable() override;

    Color color = kWhite;
    float intensity = 1;
};

}  // namespace Tarnwick
