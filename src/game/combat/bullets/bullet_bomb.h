/*
 * Declares a bullet that launches by the inherited relative force and carries its own size, sound
 * and pool for the explosion it leaves.
 */
#pragma once

#include "game/combat/bullets/base_bullet.h"

namespace Tarnwick {

class AudioObject;
class GameObjectPool;

/// Leaves an explosion where it ends.
class BulletBomb : public BaseBullet {
public:
    static void Describe(Type<BulletBomb>& type);

    void TriggerBullet() override { AddRelativeForce(); }
    void DestroyBullet() override;

    float explosionSize = 1;
    Ref<AudioObject> explosionSFX;
    Ref<GameObjectPool> explosionPool;
};

}  // namespace Tarnwick
