/*
 * Holds the state that abilities share: the ship they act on and whether they are active. The base
 * methods only store the ship, switch `isActive` and log; a subclass that overrides them without
 * calling them must keep `parent` and `isActive` itself.
 */
#include "game/combat/abilities/ability.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {

void Ability::Describe(Type<Ability>& type) {
    type.Field("activeTime", &Ability::activeTime)
        .Field("cooldownTime", &Ability::cooldownTime)
        .Field("cancellable", &Ability::cancellable)
        .Field("abilitySFXActivate", &Ability::abilitySFXActivate)
        .Field("abilitySFXDeactivate", &Ability::abilitySFXDeactivate);
}

void Ability::Initialize(Object& ship) {
    parent = &ship;
}

void Ability::Activate() {
    Log::Info("Ability activated!");
    isActive = true;
}

void Ability::BeginCooldown() {
    isActive = false;
    Log::Info("Ability cooling down!");
}

}  // namespace Tarnwick
