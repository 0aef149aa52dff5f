#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class Camera;

/// Keeps its object, such as the star field, centred on the main camera at its own depth.
class StarsFollowCamera : public Component {
public:
    static void Describe(Type<StarsFollowCamera>& type);

    void OnStart() override;
    void OnFrame() override;

    Ref<Camera> cam;
    Ref<Object> camPos;
};

}  // namespace Tarnwick
