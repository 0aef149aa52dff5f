/*
 * Turns a hit into lost energy, a flash, a sound, shakes and events. For the player it also
 * records hit times: Damage adds them, and OnFrame drops the old ones and decides whether the next
 * hit sounds large. Two global flags tell the rest of the game that the player was hit.
 */
#include "game/combat/damage/take_damage.h"

#include "engine/audio/audio_system.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "game/combat/energy/energy.h"
#include "game/combat/shared.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"
#include "game/presentation/audio/audio_object.h"
#include "game/presentation/effects/flash.h"

namespace Tarnwick {

void TakeDamage::Describe(Type<TakeDamage>& type) {
    type.Field("source", &TakeDamage::source)
        .Field("takeDamageAudio", &TakeDamage::takeDamageAudio)
        .Field("shakeUICam", &TakeDamage::shakeUICam, Raises)
        .Field("takeDamageEvent", &TakeDamage::takeDamageEvent, RaisesUnanswered)
        .Field("isPlayer", &TakeDamage::isPlayer)
        .Field("hitsBeforeStutter", &TakeDamage::hitsBeforeStutter)
        .Field("hitWindowTime", &TakeDamage::hitWindowTime)
        .Operation("Damage", &TakeDamage::Damage);
}

void TakeDamage::OnCreate() {
    energy = Owner().Get<Energy>();
    flash = Owner().Get<Flash>();
}

void TakeDamage::Damage(float power) {
    // Only the player's receiver ever reads the list, so only it keeps one.
    if (isPlayer) hitList.push_back(Time().Now());
    // In Energy this call can run the death at once, so the steps below may act on an object that
    // is already dying.
    if (energy) energy->UpdateEnergy(-power);
    // Looked up again in case the Flash was not there at creation.
    if (!flash) flash = Owner().Get<Flash>();
    if (flash) flash->StartFlash();
    if (takeDamageAudio) {
        takeDamageAudio->PlaySingle(Owner());
        // The choice dates from the last OnFrame, so with a threshold of 3 and one hit per frame,
        // the fourth hit is the first large one.
        if (isPlayer) Use<AudioSystem>().SetParameter(playBigStutter ? "damage_large" : "damage_small", 1);
    }
    GlobalGameVariables& global = GlobalGameVariables::Instance();
    // Invulnerability holds back just these flags here; the energy call above has already been
    // made.
    if (isPlayer && !(global.PlayerInvulnerable && global.PlayerInvulnerable->value)) {
        global.PlayerTookDamageThisRound = true;
        global.PlayerTookDamageThisFrame = true;
    }
    if (source) ShakeCamera(*source);
    if (shakeUICam) shakeUICam->Raise();
    if (takeDamageEvent) takeDamageEvent->Raise();
}

void TakeDamage::OnFrame() {
    if (!isPlayer) return;
    const double windowStart = Time().Now() - hitWindowTime;
    // With a window of 3 seconds and a time of 10, a hit at 7 stays and one at 6.9 goes.
    std::erase_if(hitList, [windowStart](double time) { return time < windowStart; });
    playBigStutter = static_cast<int>(hitList.size()) >= hitsBeforeStutter;
    // The flag therefore lasts from a hit until this receiver's next frame, and a reader has to
    // look in between.
    GlobalGameVariables::Instance().PlayerTookDamageThisFrame = false;
}

}  // namespace Tarnwick
