#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

/// For trailer captures: A switches between the close-up camera and the default one, in developer mode.
class TrailerManager : public Component {
public:
    static void Describe(Type<TrailerManager>& type);

    void OnFrame() override;

    Ref<Object> closeCam;
    Ref<Object> defaultCam;
    bool activate = false;
};

}  // namespace Tarnwick
