#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class Death;
class Flash;
class FloatVariable;

/// The health of anything that can be damaged. It flashes while low and runs the object's death at zero.
class Energy : public Component {
public:
    static void Describe(Type<Energy>& type);

    void OnCreate() override;
    void OnStart() override;

    virtual void Spawn();

    /// Damage (negative) and gains.
    virtual void UpdateEnergy(float amount);

    /// The cost of a shot, as a share of the starting energy. Only the player pays it.
    virtual void UpdateEnergy(float amount, bool playerShot);

    virtual void EnergyCheck(float energy);

    Ref<FloatVariable> startingEnergy;
    int lowEnergyThreshold = 2;

    float currentEnergy = 0;

protected:
    virtual Routine LowEnergy();
    float FlashTime() const;

    Ref<Death> deathScript;
    Ref<Flash> flash;
    bool lowEnergy = false;  ///< The low-energy routine is running.
};

}  // namespace Tarnwick
