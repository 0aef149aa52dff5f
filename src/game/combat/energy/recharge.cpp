/*
 * Refills playerEnergy frame by frame after a quiet spell, in steps that grow the longer it runs.
 * OnFrame turns shouldRecharge on once nextRecharge has passed, AddEnergy applies one step, and
 * FinishCharge sets the maximum and announces it. Delay interrupts this: it stops the refill,
 * resets the ramp and moves nextRecharge forward. The trigger handling calls it when a foreign
 * bullet or a laser touches the object.
 */
#include "game/combat/energy/recharge.h"

#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/combat/bullets/base_bullet.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/object_details.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {

void Recharge::Describe(Type<Recharge>& type) {
    type.Field("global", &Recharge::global, Required)
        .Field("rechargeRate", &Recharge::rechargeRate, Required)
        .Field("maxEnergy", &Recharge::maxEnergy)
        .Field("playerEnergy", &Recharge::playerEnergy, Required)
        .Field("shouldRecharge", &Recharge::shouldRecharge, Required)
        .Field("rechargeVariableSpeedRate", &Recharge::rechargeVariableSpeedRate, Required)
        .Field("rechargeDelay", &Recharge::rechargeDelay, Required)
        .Field("invulnerable", &Recharge::invulnerable, Required)
        .Field("rechargingAudio", &Recharge::rechargingAudio)
        .Field("fullChargeAudio", &Recharge::fullChargeAudio)
        .Field("bullet", &Recharge::bullet, Required)
        .Field("laser", &Recharge::laser, Required)
        .Field("fullChargeEvent", &Recharge::fullChargeEvent, Raises)
        .Operation("Delay", &Recharge::Delay)
        .Operation("RechargeToggle", &Recharge::RechargeToggle,
                   MayBeWired("a response that switches recharging"))
        .Operation("Spawn", &Recharge::Spawn)
        .Operation("PauseAudio", &Recharge::PauseAudio)
        .Operation("ResumeAudio", &Recharge::ResumeAudio)
        .Operation("StopAudio", &Recharge::StopAudio);
}

// Kept so that TriggerBehavior can tell the object's own shots from foreign ones.
void Recharge::OnStart() {
    if (const auto* details = Owner().Get<ObjectDetails>()) thisObjectTag = details->objectType;
}

// With a delay of 2, a call at time 10 lets OnFrame start again at 12; another call at 11 moves
// that to 13.
void Recharge::Delay() {
    shouldRecharge->value = false;
    recharging = false;
    nextRecharge = Time().Now() + rechargeDelay->Value;
    rechargeVariableSpeed = 0.001f;
    StopAudio();
}

// Switching on skips the wait, because OnFrame adds energy whenever the flag is set.
void Recharge::RechargeToggle() {
    shouldRecharge->value = !shouldRecharge->value;
}

void Recharge::OnFrame() {
    const BoolVariable* paused = global->GameIsPaused;
    const BoolVariable* dead = global->PlayerIsDead;
    if ((paused && paused->value) || (dead && dead->value)) return;
    // Without maxEnergy the limit is 0, so a positive energy never starts a refill.
    const float full = maxEnergy ? maxEnergy->Value : 0;
    if (Time().Now() >= nextRecharge && playerEnergy->Value < full) shouldRecharge->value = true;
    if (shouldRecharge->value) AddEnergy();
}

void Recharge::AddEnergy() {
    const float full = maxEnergy ? maxEnergy->Value : 0;
    if (playerEnergy->Value >= full) {
        FinishCharge();
        return;
    }
    // The ramp is squared below: with a rate of 0.5 it reaches about 1 after 2 seconds and 2 after
    // 4, so the step grows from 1 to 4 times rechargeRate.
    rechargeVariableSpeed += Time().Delta() * rechargeVariableSpeedRate->Value;
    // Once a frame, not once a second: the ramp is what grows with time.
    playerEnergy->Value += rechargeVariableSpeed * rechargeVariableSpeed * rechargeRate->Value;
    // The recharging flag makes the sound start once per refill rather than each frame.
    if (!recharging && rechargingAudio) rechargingAudio->Play();
    recharging = true;
    if (BoolVariable* depleted = global->PlayerEnergyDepleted) depleted->value = false;
}

// A step may overshoot: from 99.5 of 100 a step of 2 gives 101.5, and the next AddEnergy comes
// here and writes 100.
void Recharge::FinishCharge() {
    playerEnergy->Value = maxEnergy ? maxEnergy->Value : 0;
    shouldRecharge->value = false;
    recharging = false;
    StopAudio();
    if (fullChargeAudio) fullChargeAudio->PlaySingle(Owner());
    if (fullChargeEvent) fullChargeEvent->Raise();
}

// Runs on entry and on each stay callback, so a lasting contact keeps pushing the wait back.
void Recharge::TriggerBehavior(Collider& other) {
    if (invulnerable && invulnerable->value) return;
    const auto* details = other.Owner().Get<ObjectDetails>();
    if (!details || !details->objectType) return;
    if (details->objectType == bullet) {
        const auto* shot = other.Owner().Get<BaseBullet>();
        if (shot && shot->shotByTag != thisObjectTag) Delay();
    } else if (details->objectType == laser) {
        Delay();
    }
}

void Recharge::PauseAudio() {
    if (rechargingAudio) rechargingAudio->Pause();
}

void Recharge::ResumeAudio() {
    if (rechargingAudio) rechargingAudio->Resume();
}

void Recharge::StopAudio() {
    if (rechargingAudio) rechargingAudio->Stop();
}

}  // namespace Tarnwick
