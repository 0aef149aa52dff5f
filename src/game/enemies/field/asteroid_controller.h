#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class RigidBody;
class VelocityHandler;

/// Sends a play-field asteroid off on a fresh random drift and spin each time it is enabled.
class AsteroidController : public Component {
public:
    static void Describe(Type<AsteroidController>& type);

    void OnCreate() override;
    void OnEnable() override;

    void SetAsteroidPhysics();

    float maxThrust = 0;  ///< Bound of the push along each of x and y.
    float maxTorque = 0;  ///< Bound of each of the three turning pushes.
    float terminalVelocity = 0;
    Ref<VelocityHandler> velocityHandler;
    Ref<RigidBody> rb;
};

}  // namespace Tarnwick
