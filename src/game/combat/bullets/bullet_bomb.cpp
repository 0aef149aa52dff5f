/*
 * Ends a bullet with an explosion and a sound, on a hit as well as at the end of its lifetime.
 */
#include "game/combat/bullets/bullet_bomb.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "game/combat/damage/explosion.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {

void BulletBomb::Describe(Type<BulletBomb>& type) {
    type.Field("explosionSize", &BulletBomb::explosionSize)
        .Field("explosionSFX", &BulletBomb::explosionSFX)
        .Field("explosionPool", &BulletBomb::explosionPool, Required);
}

void BulletBomb::DestroyBullet() {
    Log::Info("Destroy Bullet was called");
    // Only the object is switched off; it is still handed to the explosion and the sound below.
    Owner().SetActive(false);
    // Its source type stays that of the explosion's last use.
    if (explosionPool) SpawnExplosion(*explosionPool, Owner(), explosionSize);
    if (explosionSFX) explosionSFX->PlaySingle(Owner());
}

}  // namespace Tarnwick
