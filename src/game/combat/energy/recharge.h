#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class AudioObject;
class BoolVariable;
class FloatVariable;
class GameEvent;
class GlobalGameVariables;
class ObjectType;
class PlayerEnergyVariable;

/// Refills the player's energy, ever faster, once the ship has neither fired nor been hit for a moment.
class Recharge : public Component {
public:
    static void Describe(Type<Recharge>& type);

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { StopAudio(); }
    void OnTriggerEnter(Collider& other) override { TriggerBehavior(other); }
    void OnTriggerStay(Collider& other) override { TriggerBehavior(other); }

    /// Stops the recharge and restarts the wait for it.
    void Delay();

    void RechargeToggle();
    void Spawn() {}
    void PauseAudio();
    void ResumeAudio();
    void StopAudio();

    Ref<GlobalGameVariables> global;
    Ref<FloatVariable> rechargeRate;
    Ref<FloatVariable> maxEnergy;
    Ref<PlayerEnergyVariable> playerEnergy;
    Ref<BoolVariable> shouldRecharge;
    Ref<FloatVariable> rechargeVariableSpeedRate;
    Ref<FloatVariable> rechargeDelay;
    Ref<BoolVariable> invulnerable;
    Ref<AudioObject> rechargingAudio;
    Ref<AudioObject> fullChargeAudio;
    Ref<ObjectType> bullet;
    Ref<ObjectType> laser;
    Ref<GameEvent> fullChargeEvent;

private:
    void AddEnergy();
    void FinishCharge();
    void TriggerBehavior(Collider& other);

    bool recharging = false;
    float rechargeVariableSpeed = 0;
    double nextRecharge = 0;
    Ref<ObjectType> thisObjectTag;
};

}  // namespace Tarnwick
