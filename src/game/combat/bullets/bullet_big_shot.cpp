/*
 * Pushes each target it hits and flies on until maxHit is reached, while an end without a target
 * puts it away at once.
 */
#include "game/combat/bullets/bullet_big_shot.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"

namespace Tarnwick {

void BulletBigShot::Describe(Type<BulletBigShot>& type) {
    type.Field("maxHit", &BulletBigShot::maxHit);
}

void BulletBigShot::OnEnable() {
    BaseBullet::OnEnable();
    currentHit = 0;
}

void BulletBigShot::DestroyBullet() {
    if (!objectHit) {
        Owner().SetActive(false);
        return;
    }
    Log::Info("Object hit by {} = {}.", Owner().name, objectHit->name);
    // Heavier targets get more force: a mass of 2 gives 1500.
    if (auto* body = objectHit->Get<RigidBody>()) body->AddForce(Owner().Up() * (1000 + 250 * body->mass));
    objectHit = nullptr;
    if (++currentHit == maxHit) Owner().SetActive(false);
}

}  // namespace Tarnwick
