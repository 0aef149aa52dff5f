/*
 * Keeps the player's energy in the shared playerEnergy variable and moves it between normal,
 * critical and depleted. Damage and shot costs both pass through ChangeBy, which hands the new
 * value to EnergyCheck. That check starts the LowEnergy routine, marks depletion or triggers the
 * death script. The routine then polls the variable until energy recovers or the player dies, and
 * EndCriticalState allows a later drop to start it again.
 */
#include "game/combat/energy/energy_player.h"

#include "engine/audio/audio_system.h"
#include "engine/content/type.h"
#include "game/combat/damage/death.h"
#include "game/combat/energy/recharge.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/save/game_data_handler.h"
#include "game/presentation/audio/audio_object.h"
#include "game/presentation/effects/flash.h"

namespace Tarnwick {

// playerEnergy, invulnerable, energyCritical and energyDepleted are used without a null check, so
// they must be set; the sounds and events are checked before use.
void EnergyPlayer::Describe(Type<EnergyPlayer>& type) {
    type.Field("playerEnergy", &EnergyPlayer::playerEnergy, Required)
        .Field("invulnerable", &EnergyPlayer::invulnerable, Required)
        .Field("playerEnergyCriticalAudio", &EnergyPlayer::playerEnergyCriticalAudio)
        .Field("playerEnergyDepletedAudio", &EnergyPlayer::playerEnergyDepletedAudio)
        .Field("playerEnergyReturn", &EnergyPlayer::playerEnergyReturn)
        .Field("energyCritical", &EnergyPlayer::energyCritical, Required)
        .Field("energyDepleted", &EnergyPlayer::energyDepleted, Required)
        .Field("energyCriticalStartEvent", &EnergyPlayer::energyCriticalStartEvent, Raises)
        .Field("energyCriticalEndEvent", &EnergyPlayer::energyCriticalEndEvent, Raises)
        .Operation("PauseAudio", &EnergyPlayer::PauseAudio)
        .Operation("ResumeAudio", &EnergyPlayer::ResumeAudio)
        .Operation("StopAudio", &EnergyPlayer::StopAudio);
}

bool EnergyPlayer::TutorialComplete() {
    return GameDataHandler::Instance().gameData.tutorialComplete;
}

void EnergyPlayer::OnCreate() {
    Energy::OnCreate();
    recharge = Owner().Get<Recharge>();
}

// Copies the variable each frame so that currentEnergy also follows changes that bypass ChangeBy.
void EnergyPlayer::OnFrame() {
    currentEnergy = playerEnergy->Value;
}

void EnergyPlayer::OnDisable() {
    StopAudio();
}

void EnergyPlayer::OnDestroy() {
    StopAudio();
}

// A starting energy of 100 gives 25; without startingEnergy the level is 0.
float EnergyPlayer::CriticalLevel() const {
    return (startingEnergy ? startingEnergy->Value : 0) * 0.25f;
}

void EnergyPlayer::Spawn() {
    playerEnergy->Value = startingEnergy ? startingEnergy->Value : 0;
    currentEnergy = playerEnergy->Value;
    energyCritical->value = false;
    energyDepleted->value = false;
    invulnerable->value = false;
    lowEnergy = false;
}

void EnergyPlayer::ChangeBy(float amount) {
    playerEnergy->Value += amount;
    currentEnergy = playerEnergy->Value;
    EnergyCheck(currentEnergy);
}

// Whatever the sign of the amount, an accepted call also restarts the recharge wait.
void EnergyPlayer::UpdateEnergy(float amount) {
    if (!TutorialComplete() || invulnerable->value) return;
    if (recharge) recharge->Delay();
    ChangeBy(amount);
}

// The amount is a fraction: with 100 to start and 0.02 passed, energy falls by 2. Neither the
// tutorial nor invulnerability blocks this cost.
void EnergyPlayer::UpdateEnergy(float amount, bool /*playerShot*/) {
    ChangeBy(-(startingEnergy ? startingEnergy->Value : 0) * amount);
}

// Death takes two steps. From 10, a change of -30 gives -20, which sets energyDepleted and resets
// energy to 0; a further -5 finds the flag set and calls DestroyObj.
void EnergyPlayer::EnergyCheck(float energy) {
    if (playerEnergy->Value < CriticalLevel() && !lowEnergy) {
        // Set before the routine starts, so further hits cannot start a second one.
        lowEnergy = true;
        StartRoutine(LowEnergy());
    }
    if (energy > 0) return;
    if (!energyDepleted->value) {
        energyDepleted->value = true;
        playerEnergy->Value = 0;
        currentEnergy = 0;
    } else if (deathScript) {
        deathScript->DestroyObj();
    }
}

Routine EnergyPlayer::LowEnergy() {
    energyCritical->value = true;
    if (playerEnergyCriticalAudio) playerEnergyCriticalAudio->PlaySingle(Owner());
    if (energyCriticalStartEvent) energyCriticalStartEvent->Raise();

    AudioSystem& audio = Use<AudioSystem>();
    const BoolVariable* dead = GlobalGameVariables::Instance().PlayerIsDead;
    // The limit itself counts here but not in EnergyCheck: at exactly 25 of 100 a running routine
    // goes on, yet none starts.
    while (playerEnergy->Value <= CriticalLevel() && !(dead && dead->value)) {
        if (audio.Parameter("energylow") < 1) audio.SetParameter("energylow", 1);
        if (playerEnergyDepletedAudio) {
            const bool playing = playerEnergyDepletedAudio->IsPlaying();
            if (energyDepleted->value && !playing) playerEnergyDepletedAudio->Play();
            if (!energyDepleted->value && playing) playerEnergyDepletedAudio->Stop();
        }
        if (flash) flash->StartFlash();
        co_await Seconds(2 * FlashTime());
    }
    EndCriticalState();
}

// Listeners to the end event still see energyCritical as true, since it is cleared after the
// raise.
void EnergyPlayer::EndCriticalState() {
    if (energyCriticalEndEvent) energyCriticalEndEvent->Raise();
    energyCritical->value = false;
    if (flash) flash->SwitchMaterial(0);
    lowEnergy = false;
    if (playerEnergyReturn) playerEnergyReturn->PlaySingle(Owner());
    Use<AudioSystem>().SetParameter("energylow", 0);
}

void EnergyPlayer::PauseAudio() {
    if (playerEnergyDepletedAudio) playerEnergyDepletedAudio->Pause();
}

void EnergyPlayer::ResumeAudio() {
    if (playerEnergyDepletedAudio) playerEnergyDepletedAudio->Resume();
}

void EnergyPlayer::StopAudio() {
    if (playerEnergyDepletedAudio) playerEnergyDepletedAudio->Stop();
}

}  // namespace Tarnwick
