#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

/// Scales an object by a factor that an animation drives.
class ObjectScaler : public Component {
public:
    static void Describe(Type<ObjectScaler>& type);

    void OnCreate() override;
    void OnFrame() override;

    Vec3 scaler = kZero;

private:
    Vec3 originalScale{1};
};

}  // namespace Tarnwick
