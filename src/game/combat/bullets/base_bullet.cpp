/*
 * Carries a pooled bullet from launch to its return. Enabling resets the state of the last flight,
 * and the collider stays off until the bullet is seen. A hit and the end of the lifetime both go
 * through the virtual DestroyBullet, where objectHit tells the two apart.
 */
#include "game/combat/bullets/base_bullet.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/combat/damage/take_damage.h"
#include "game/combat/movement/screen_wrap.h"
#include "game/combat/shared.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/object_details.h"
#include "game/framework/toolbox.h"

namespace Tarnwick {

void BaseBullet::Describe(Type<BaseBullet>& type) {
    type.Field("global", &BaseBullet::global, Required)
        .Field("damage", &BaseBullet::damage)
        .Field("maxInvisibleTime", &BaseBullet::maxInvisibleTime)
        .Field("lifetime", &BaseBullet::lifetime)
        .Field("initialForce", &BaseBullet::initialForce)
        .Field("forceMod", &BaseBullet::forceMod)
        .Operation("TriggerBullet", &BaseBullet::TriggerBullet)
        .Operation("DestroyBullet", &BaseBullet::DestroyBullet)
        .Operation("StartBulletLife", &BaseBullet::StartBulletLife)
        .Operation("RotateRandomly", &BaseBullet::RotateRandomly)
        .Operation("AddRandomTorque", &BaseBullet::AddRandomTorque);
}

void BaseBullet::OnCreate() {
    screenWrap = Owner().Get<ScreenWrap>();
    rb = Owner().Get<RigidBody>();
    collider = Owner().Get<Collider>();
}

// Old velocity would add to the next launch, so it is cleared. The shooter falls back to the
// bullet itself, so whoever fires must set shotByGameObject after enabling.
void BaseBullet::OnEnable() {
    if (rb) rb->velocity = kZero;
    shotByGameObject = &Owner();
    objectHit = nullptr;
    if (collider) collider->SetEnabled(false);
    invisibleTimer = 0;
    becameInvisible = false;
}

void BaseBullet::OnFrame() {
    // A pause also holds the off-screen timer.
    if (global->GameIsPaused && global->GameIsPaused->value) return;
    if (screenWrap) screenWrap->BackgroundCheck();
    if (!becameInvisible) return;
    invisibleTimer += Time().Delta();
    // Plainly put away, without the bullet's end effect.
    if (invisibleTimer > maxInvisibleTime) Owner().SetActive(false);
}

void BaseBullet::OnVisible() {
    Log::Info("bullet becamse visible");
    becameInvisible = false;
    invisibleTimer = 0;
    if (collider) collider->SetEnabled(true);
}

void BaseBullet::OnInvisible() {
    becameInvisible = true;
    if (collider) collider->SetEnabled(false);
}

void BaseBullet::OnTriggerEnter(Collider& other) {
    Object& touched = other.Owner();
    if (touched.tag == "Detection" || touched.tag == "Bullet") return;
    Object* target = touched.FindTaggedAbove("Damageable");
    if (!target) return;
    const auto* details = target->Get<ObjectDetails>();
    // Types are compared by identity, so a target without a type is also spared when shotByTag is
    // unset.
    if (!details || details->objectType.Get() == shotByTag.Get()) return;
    auto* receiver = target->Get<TakeDamage>();
    if (!receiver) return;
    receiver->Damage(damage);
    // Must be set before DestroyBullet, because overrides read it to find the target.
    objectHit = target;
    DestroyBullet();
}

void BaseBullet::AddRelativeForce() {
    // A force of 1000 with a forceMod of 1.5 at a time scale of 0.5 gives 3000.
    if (rb) rb->AddForce(Owner().Up() * initialForce * forceMod / GameplayTimeScale());
}

void BaseBullet::DestroyBullet() {
    Owner().SetActive(false);
}

void BaseBullet::StartBulletLife() {
    StartRoutine(BulletLife());
}

Routine BaseBullet::BulletLife() {
    co_await Toolbox::WaitForSeconds(lifetime);
    if (!Owner().IsActive()) co_return;
    // It ends without a hit, whatever it hit before.
    objectHit = nullptr;
    // The virtual call lets a bullet kind show its end effect here too.
    DestroyBullet();
}

void BaseBullet::RotateRandomly(float rotationRange) {
    // A range of 10 turns a bullet facing 90 to somewhere between 80 and 100.
    const float angle = Rng().Float(-rotationRange, rotationRange);
    Owner().SetLocalRotation(FromEuler(ToEuler(Owner().Rotation()) + Vec3(0, 0, angle)));
}

void BaseBullet::AddRandomTorque(float torqueRange) {
    if (rb)
        rb->AddTorque(Owner().Forward() * Rng().Float(-torqueRange, torqueRange), ForceMode::VelocityChange);
}

void BulletSpray::Describe(Type<BulletSpray>& type) {
    type.Field("rotationRange", &BulletSpray::rotationRange);
}

void BulletSpray::TriggerBullet() {
    // Must come first, because the push follows the bullet's up axis.
    RotateRandomly(rotationRange);
    AddRelativeForce();
}

}  // namespace Tarnwick
