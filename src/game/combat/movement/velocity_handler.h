#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class FloatVariable;
class RigidBody;

/// Caps a body's speed. Recoil and knockback raise `currentMaxVelocity`, which then decays step by step.
class VelocityHandler : public Component {
public:
    static void Describe(Type<VelocityHandler>& type);

    void OnCreate() override;
    void OnStep() override;

    void SetTemporaryVelocity(float value) { currentMaxVelocity = value; }
    void SetTemporaryTerminalVelocity(float value) { terminalVelocity = value; }
    void ResetTerminalVelocity() {}

    bool clampVelocity = true;
    float terminalVelocity = 10;
    Ref<FloatVariable> decreaseVelocityPercentage;  ///< The share of a raised cap that survives a step.
    float currentMaxVelocity = 0;

private:
    static constexpr float defaultDecreaseVelocityPercentage = 0.99f;

    float originalTerminalVelocity() const { return terminalVelocity; }

    Ref<RigidBody> rb;
};

}  // namespace Tarnwick
