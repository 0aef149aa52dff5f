#pragma once

#include "game/combat/bullets/base_bullet.h"

namespace Tarnwick {

/// Knocks its targets back, and can pass through several.
class BulletBigShot : public BaseBullet {
public:
    static void Describe(Type<BulletBigShot>& type);

    void OnEnable() override;
    void TriggerBullet() override { AddRelativeForce(); }
    void DestroyBullet() override;

    int maxHit = 1;

private:
    int currentHit = 0;
};

}  // namespace Tarnwick
