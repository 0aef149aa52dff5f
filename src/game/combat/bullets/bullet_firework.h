#pragma once

#include "game/combat/bullets/base_bullet.h"

namespace Tarnwick {

class AudioObject;
class GameObjectPool;

/// Bursts into a ring of bullets where it ends.
class BulletFirework : public BaseBullet {
public:
    static void Describe(Type<BulletFirework>& type);

    void TriggerBullet() override { AddRelativeForce(); }
    void DestroyBullet() override;

    Ref<GameObjectPool> bulletPool;
    int bulletCount = 4;
    float fireworkInitialForce = 0;
    float fireworkLifeInSeconds = 0;
    Ref<AudioObject> explosionSFX;
};

}  // namespace Tarnwick
