/*
 * Runs a protective bubble that is created once per ship, kept inactive, and switched on by
 * Activate and off by BeginCooldown. While it is on, its manager follows the ship, pushes away
 * what it touches and wobbles towards new contacts. When its energy runs out, the manager raises
 * an event that can be wired back to BeginCooldown. The player's invulnerable flag is set by
 * Activate and cleared by BeginCooldown, so the two calls must stay paired.
 */
#include "game/combat/abilities/ability_shield.h"

#include <algorithm>
#include <cmath>

#include "engine/content/type.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/combat/energy/energy.h"
#include "game/combat/movement/velocity_handler.h"
#include "game/combat/shared.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/object_details.h"
#include "game/framework/variables.h"
#include "game/presentation/audio/audio_object.h"
#include "game/presentation/effects/flash.h"

namespace Tarnwick {
namespace {

// Gives a unit vector, or zero when the points nearly coincide, which avoids a division by zero.
Vec3 DirectionBetween(Vec3 from, Vec3 to) {
    const Vec3 difference = to - from;
    const float distance = glm::length(difference);
    return distance > 1e-5f ? difference / distance : kZero;
}

}  // namespace

void AbilityShield::Describe(Type<AbilityShield>& type) {
    type.Field("shieldGameObject", &AbilityShield::shieldGameObject, Required)
        .Field("shieldEnergy", &AbilityShield::shieldEnergy)
        .Field("invulnerable", &AbilityShield::invulnerable, Required)
        .Field("shieldHitByBomber", &AbilityShield::shieldHitByBomber, RaisesUnanswered)
        .Operation("BeginCooldown", &AbilityShield::BeginCooldown,
                   MayBeWired("the answer to the shield's break"));
}

void AbilityShield::Initialize(Object& ship) {
    parent = &ship;
    isActive = false;
    // The bubble is created without a parent, so it does not inherit the ship's rotation.
    // OnAfterFrame moves it along instead.
    shield = &TheWorld().Instantiate(*shieldGameObject);
    shieldManager = shield->Get<AbilityShieldManager>();
    if (shieldManager) {
        shieldManager->parent = &ship;
        shieldManager->shieldHitByBomber = shieldHitByBomber;
        shieldManager->abilityDuration = activeTime;
    }
    shield->SetPositionAndRotation(ship.Position(), kNoRotation);
    shield->SetActive(false);
    energy = shield->Get<Energy>();
    if (energy) energy->currentEnergy = shieldEnergy;
}

void AbilityShield::Activate() {
    Ability::Activate();
    // Refilled before the bubble is switched on, because OnFrame treats energy of zero or less as
    // a break.
    if (energy) energy->currentEnergy = shieldEnergy;
    if (shield) shield->SetActive(true);
    // Clears isBroken from an earlier break. With the flag still set, the next OnFrame would
    // switch the bubble off again.
    if (shieldManager) shieldManager->ActivateShield();
    if (invulnerable) invulnerable->value = true;
    if (abilitySFXActivate && shield) abilitySFXActivate->PlaySingle(*shield);
}

void AbilityShield::BeginCooldown() {
    Ability::BeginCooldown();
    Log::Info("Shield ability cooling down...");
    if (invulnerable) invulnerable->value = false;
    if (shield) shield->SetActive(false);
}

void AbilityShieldManager::Describe(Type<AbilityShieldManager>& type) {
    type.Field("wobbleDuration", &AbilityShieldManager::wobbleDuration)
        .Field("scaleCurveX", &AbilityShieldManager::scaleCurveX)
        .Field("scaleCurveY", &AbilityShieldManager::scaleCurveY)
        .Field("shieldVisualTransform", &AbilityShieldManager::shieldVisualTransform, Required)
        .Field("shieldMainParticleSystem", &AbilityShieldManager::shieldMainParticleSystem, Required)
        .Field("shieldDeathParticleSystemGameObject",
               &AbilityShieldManager::shieldDeathParticleSystemGameObject)
        .Field("activateAbilityCooldown", &AbilityShieldManager::activateAbilityCooldown, Raises)
        .Operation("ActivateShield", &AbilityShieldManager::ActivateShield)
        .Operation("SetAbilityDuration", &AbilityShieldManager::SetAbilityDuration);
}

void AbilityShieldManager::SetAbilityShield(AbilityShield* shield) {
    abilityShield = shield;
}

void AbilityShieldManager::SetGameEvents(GameEvent* hitByBomber) {
    shieldHitByBomber = hitByBomber;
}

void AbilityShieldManager::OnCreate() {
    // Read before any wobble has changed the scale, since each wobble is measured from this value.
    originalScale = Owner().LocalScale();
    flash = Owner().Get<Flash>();
    energy = Owner().Get<Energy>();
    orignialRadius = shieldMainParticleSystem->radius;
}

void AbilityShieldManager::ActivateShield() {
    isBroken = false;
    shieldMainParticleSystem->Owner().SetActive(true);
    shieldMainParticleSystem->Play();
}

// Follows after the frame's updates, so the bubble takes the position the ship has by then.
// Rotation is left alone because Contact uses it to aim the wobble.
void AbilityShieldManager::OnAfterFrame() {
    if (parent) Owner().SetPosition(parent->Position());
}

// A break takes two frames. The first stops the particles, raises the event, spawns the burst and
// sets isBroken; the next one switches the object off. The flag also keeps the event and the burst
// from repeating.
void AbilityShieldManager::OnFrame() {
    if (isBroken) {
        Owner().SetActive(false);
        return;
    }
    const BoolVariable* dead = GlobalGameVariables::Instance().PlayerIsDead;
    // The player's death empties the bubble, so it ends through the same break as a used-up one.
    if (dead && dead->value && energy) energy->currentEnergy = 0;
    if (!energy || energy->currentEnergy > 0) return;
    shieldMainParticleSystem->looping = false;
    shieldMainParticleSystem->Stop(true, true);
    if (activateAbilityCooldown) activateAbilityCooldown->Raise();
    if (shieldDeathParticleSystemGameObject) {
        const Vec3 at = parent ? parent->Position() : Owner().Position();
        TheWorld().Instantiate(*shieldDeathParticleSystemGameObject, at, kNoRotation);
    }
    isBroken = true;
}

void AbilityShieldManager::OnTriggerEnter(Collider& other) {
    Contact(other, true);
}

void AbilityShieldManager::OnTriggerStay(Collider& other) {
    Contact(other, false);
}

// Entering and staying both push, but only entering reports a bomber and starts a wobble. The
// touched object needs a "Damageable" object with details at or above it. Details without a type
// are let through, while the player's own type is not.
void AbilityShieldManager::Contact(Collider& other, bool entering) {
    Object& touched = other.Owner();
    if (touched.tag == "Detection" || touched.tag == "Bullet") return;
    Object* damageable = touched.FindTaggedAbove("Damageable");
    const ObjectDetails* details = damageable ? damageable->Get<ObjectDetails>() : nullptr;
    if (!details || (details->objectType && details->objectType->name == "Player_Tag")) return;
    if (entering && std::ranges::any_of(details->objectTags, [](const Ref<ObjectTag>& tag) {
            return tag && tag->name == "Enemy_Bomber_Tag";
        })) {
        Log::Info("Shield hit by a bomber! Raising event.");
        if (shieldHitByBomber) shieldHitByBomber->Raise();
    }
    Object* pushed = ObjectWithAbove<RigidBody>(&touched);
    if (!pushed) return;
    const RigidBody* shipBody = parent ? parent->Get<RigidBody>() : nullptr;
    // The push is as strong as the ship is fast: a velocity of (3, 4, 0) gives 5. It is 0 for a
    // ship at rest or without a body.
    Knockback(*pushed, shipBody ? glm::length(shipBody->velocity) : 0, ForceMode::VelocityChange);
    if (!entering) return;
    const Vec3 direction = DirectionBetween(pushed->Position(), Owner().Position());
    // Turns the bubble's up axis towards the contact. For an object to the right, direction is
    // (-1, 0) and the angle is -90; for one straight above, it is 0.
    const float angle = glm::degrees(std::atan2(direction.x, -direction.y));
    Owner().SetLocalRotation(RotationZ(angle));
    // The opposite turn keeps the picture upright, so only the axis along which the bubble is
    // squashed follows the hit.
    shieldVisualTransform->SetLocalRotation(RotationZ(-angle));
    // Two wobbles at once would both write the scale, so the running one is stopped first.
    if (coroutineIsActive) animateShieldCoroutine.Stop();
    animateShieldCoroutine = StartRoutine(AnimateShield());
}

// Needs both a body and a velocity handler, which may sit on different objects; otherwise nothing
// is pushed. The amount serves as the new speed cap and as the push.
void AbilityShieldManager::Knockback(Object& target, float amount, ForceMode mode) {
    if (target.tag == "Detection") return;
    Object* bodyObject = ObjectWithAbove<RigidBody>(&target);
    Object* cappedObject = ObjectWithAbove<VelocityHandler>(bodyObject);
    if (!bodyObject || !cappedObject) return;
    const Vec3 direction = DirectionBetween(target.Position(), Owner().Position());
    Log::Info("{} got knocked back.", target.name);
    cappedObject->Get<VelocityHandler>()->currentMaxVelocity = amount;
    // The direction points from the target to the bubble, so the minus sign pushes outwards: a
    // target at (2, 0) from a bubble at the origin with amount 5 gets (5, 0).
    bodyObject->Get<RigidBody>()->AddForce(-direction * amount, mode);
}

Routine AbilityShieldManager::AnimateShield() {
    coroutineIsActive = true;
    Vec3 scale = originalScale;
    float timer = 0;
    while (timer < wobbleDuration) {
        // The curves run over 0 to 1 and multiply the original scale. With a duration of 0.5, a
        // timer of 0.25 reads the curve at 0.5.
        scale.x = originalScale.x * scaleCurveX.Evaluate(timer / wobbleDuration);
        scale.y = originalScale.y * scaleCurveY.Evaluate(timer / wobbleDuration);
        Owner().SetLocalScale(scale);
        timer += Time().Delta();
        co_await NextFrame();
    }
    Owner().SetLocalScale(scale);
    coroutineIsActive = false;
}

Routine AbilityShieldManager::ShieldTimer() {
    Log::Info("ability duration 20% = {}", abilityDuration / 5);
    co_await ShieldLowEnergy();
}

Routine AbilityShieldManager::ShieldLowEnergy() {
    while (true) {
        if (flash) flash->StartFlash();
        co_await Seconds(2 * (flash && flash->flashTime ? flash->flashTime->Value : 0));
    }
}

void AbilityShieldManager::OnDisable() {
    StopAllRoutines();
    // A stopped AnimateShield does not reach its last line, so the flag has to be cleared here.
    coroutineIsActive = false;
}

void ShieldParticlesHandler::Describe(Type<ShieldParticlesHandler>& /*type*/) {}

void ShieldParticlesHandler::OnParticlesStopped() {
    // The burst's root is the parent of the particles, so the parent is what gets switched off.
    // Without one, nothing happens.
    if (Object* burst = Owner().Parent()) burst->SetActive(false);
}

}  // namespace Tarnwick
