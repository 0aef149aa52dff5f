/*
 * Keeps an object's energy and acts on its thresholds. Each change goes through EnergyCheck, which
 * starts one flashing routine when energy is low and calls Death when it runs out.
 */
#include "game/combat/energy/energy.h"

#include "engine/content/type.h"
#include "game/combat/damage/death.h"
#include "game/framework/variables.h"
#include "game/presentation/effects/flash.h"

namespace Tarnwick {

void Energy::Describe(Type<Energy>& type) {
    type.Field("startingEnergy", &Energy::startingEnergy)
        .Field("lowEnergyThreshold", &Energy::lowEnergyThreshold)
        .Operation("Spawn", &Energy::Spawn);
}

void Energy::OnCreate() {
    deathScript = Owner().Get<Death>();
    flash = Owner().Get<Flash>();
}

void Energy::OnStart() {
    Spawn();
}

void Energy::Spawn() {
    // Without a starting variable the object begins at zero, though no check runs until the first
    // update.
    currentEnergy = startingEnergy ? startingEnergy->Value : 0;
    // A death during the low-energy flashing stops the routine without clearing its flag.
    lowEnergy = false;
}

void Energy::UpdateEnergy(float amount) {
    // The amount is signed and the sum is not clamped: 1 energy and a hit of 3 leave -2.
    currentEnergy += amount;
    EnergyCheck(currentEnergy);
}

void Energy::UpdateEnergy(float /*amount*/, bool /*playerShot*/) {}

void Energy::EnergyCheck(float energy) {
    if (!Owner().IsActive()) return;
    if (energy <= static_cast<float>(lowEnergyThreshold) && !lowEnergy) {
        // Raised before the routine starts, so further hits while energy is low do not start a
        // second one.
        lowEnergy = true;
        StartRoutine(LowEnergy());
    }
    if (energy <= 0 && deathScript) deathScript->DestroyObj();
}

float Energy::FlashTime() const {
    return flash && flash->flashTime ? flash->flashTime->Value : 0;
}

Routine Energy::LowEnergy() {
    while (currentEnergy > 0 && currentEnergy <= static_cast<float>(lowEnergyThreshold)) {
        if (flash) flash->StartFlash();
        co_await Seconds(2 * FlashTime());
    }
    if (flash) flash->SwitchMaterial(0);
    // Lets a later drop below the threshold start the flashing again.
    lowEnergy = false;
}

}  // namespace Tarnwick
