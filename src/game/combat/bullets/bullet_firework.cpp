/*
 * Ends a bullet by putting a ring of pooled bullets in its place, spaced evenly over the full
 * circle. DestroyBullet switches its owner off, then hands each spark the shooter's identity,
 * launches it and starts its life through the BaseBullet interface.
 */
#include "game/combat/bullets/bullet_firework.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "game/framework/pools.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {

void BulletFirework::Describe(Type<BulletFirework>& type) {
    type.Field("bulletPool", &BulletFirework::bulletPool, Required)
        .Field("bulletCount", &BulletFirework::bulletCount)
        .Field("fireworkInitialForce", &BulletFirework::fireworkInitialForce)
        .Field("fireworkLifeInSeconds", &BulletFirework::fireworkLifeInSeconds)
        .Field("explosionSFX", &BulletFirework::explosionSFX);
}

void BulletFirework::DestroyBullet() {
    Log::Info("Destroy Bullet was called");
    if (explosionSFX) explosionSFX->PlaySingle(Owner());
    Owner().SetActive(false);
    // Without a pool or a positive count the bullet still ends with its sound, and the division
    // below cannot meet a zero.
    if (!bulletPool || bulletCount <= 0) return;
    const Vec3 position = Owner().Position();
    // The default count of 4 gives a step of 90 degrees, so sparks leave at 0, 90, 180 and 270.
    const float step = 360.0f / static_cast<float>(bulletCount);
    float angle = 0;
    for (int i = 0; i < bulletCount; ++i, angle += step) {
        // A pool that has run dry gives nothing, and the burst goes without that spark.
        Object* spark = bulletPool->GetNextInactivePooledObject(position, RotationZ(angle));
        BaseBullet* bullet = spark ? spark->Get<BaseBullet>() : nullptr;
        if (!bullet) continue;
        bullet->shotByGameObject = shotByGameObject;
        bullet->shotByTag = shotByTag;
        bullet->initialForce = fireworkInitialForce;
        bullet->TriggerBullet();
        bullet->lifetime = fireworkLifeInSeconds;
        bullet->StartBulletLife();
    }
}

}  // namespace Tarnwick
