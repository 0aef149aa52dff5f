#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

/// Makes its object, usually the camera, the place from which sounds are heard.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tarnwick
