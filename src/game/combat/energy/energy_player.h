#pragma once

#include "game/combat/energy/energy.h"

namespace Tarnwick {

class AudioObject;
class BoolVariable;
class GameEvent;
class PlayerEnergyVariable;
class Recharge;

/// The player's energy, which is both health and ammunition. Below a quarter it is critical; at zero it is
/// depleted, and the next hit destroys the ship.
class EnergyPlayer : public Energy {
public:
    static void Describe(Type<EnergyPlayer>& type);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Spawn() override;
    void UpdateEnergy(float amount) override;
    void UpdateEnergy(float amount, bool playerShot) override;
    void EnergyCheck(float energy) override;

    void PauseAudio();
    void ResumeAudio();
    void StopAudio();

    Ref<PlayerEnergyVariable> playerEnergy;
    Ref<BoolVariable> invulnerable;
    Ref<AudioObject> playerEnergyCriticalAudio;
    Ref<AudioObject> playerEnergyDepletedAudio;
    Ref<AudioObject> playerEnergyReturn;
    Ref<BoolVariable> energyCritical;
    Ref<BoolVariable> energyDepleted;
    Ref<GameEvent> energyCriticalStartEvent;
    Ref<GameEvent> energyCriticalEndEvent;

    void OnDisable() override;

    /// Whether the save says that the first-play tutorial is over. Until it is, no damage counts.
    static bool TutorialComplete();

protected:
    Routine LowEnergy() override;

private:
    float CriticalLevel() const;
    void ChangeBy(float amount);
    void EndCriticalState();

    Ref<Recharge> recharge;
};

}  // namespace Tarnwick
