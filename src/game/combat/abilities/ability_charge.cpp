/*
 * Throws the ship forward for the active time, lifts its speed cap, makes the player invulnerable
 * and switches on a hit zone that damages and pushes back what enters it. AbilityCharge creates
 * the zone in Initialize and hands it the designer's numbers and two events; Activate and
 * BeginCooldown then switch the zone and the invulnerable flag on and off together. Contacts
 * arrive in AbilityChargeManager::OnTriggerEnter, while a routine fades the hit sprite. Initialize
 * has to come before Activate, which works on what it found.
 */
#include "game/combat/abilities/ability_charge.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/type.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/combat/damage/take_damage.h"
#include "game/combat/energy/energy.h"
#include "game/combat/movement/velocity_handler.h"
#include "game/combat/player/player_controller.h"
#include "game/combat/shared.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/object_details.h"
#include "game/framework/toolbox.h"
#include "game/framework/variables.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {

void AbilityCharge::Describe(Type<AbilityCharge>& type) {
    type.Field("chargeSpeed", &AbilityCharge::chargeSpeed)
        .Field("knockbackAmount", &AbilityCharge::knockbackAmount)
        .Field("chargeDamage", &AbilityCharge::chargeDamage)
        .Field("chargePrefab", &AbilityCharge::chargePrefab, Required)
        .Field("invulnerable", &AbilityCharge::invulnerable, Required)
        .Field("enemyHitWithChargeAbility", &AbilityCharge::enemyHitWithChargeAbility, RaisesUnanswered)
        .Field("enemyKilledWithChargeAbility", &AbilityCharge::enemyKilledWithChargeAbility,
               RaisesUnanswered);
}

// The zone takes its rotation from the player's objectDirection when there is one, otherwise from
// the ship. A missing body or velocity handler is logged and later skipped, but chargePrefab is
// used without a test and must be set.
void AbilityCharge::Initialize(Object& ship) {
    parent = &ship;
    isActive = false;
    rb = ship.Get<RigidBody>();
    if (!rb) Log::Error("No Rigidbody Detected!");
    velocityHandler = ship.Get<VelocityHandler>();
    if (!velocityHandler) Log::Error("No Velocity Handler Detected!");

    const PlayerController* controller = ship.Get<PlayerController>();
    Object* direction = controller && controller->objectDirection ? controller->objectDirection.Get() : &ship;
    charge = &TheWorld().Instantiate(*chargePrefab, ship.Position(), direction->Rotation(), direction);
    chargeManager = charge->Get<AbilityChargeManager>();
    if (!chargeManager) return;
    chargeManager->SetChargeVariables(knockbackAmount, chargeDamage, activeTime);
    chargeManager->SetEvents(enemyHitWithChargeAbility, enemyKilledWithChargeAbility);
    // Switches the sprite and collider off whatever state the prefab was saved in, so that nothing
    // shows or collides before the first charge.
    chargeManager->Deactivate();
}

void AbilityCharge::Activate() {
    if (abilitySFXActivate && charge) abilitySFXActivate->PlaySingle(*charge);
    if (chargeManager) chargeManager->Activate();
    isActive = true;
    // The cap and the push use the same number: with chargeSpeed 40, a cap left at 15 would not
    // let the burst through.
    if (velocityHandler) {
        velocityHandler->currentMaxVelocity = chargeSpeed;
        Log::Info("Max Velocity Updater");
    }
    if (rb) {
        // The push follows the up axis of the shared PlayerTransform, or world up when that is not
        // set, and adds to the velocity the ship already has.
        const Object* facing = GlobalGameVariables::Instance().PlayerTransform;
        rb->AddForce(chargeSpeed * (facing ? facing->Up() : kUp), ForceMode::VelocityChange);
        Log::Info("Charge!");
    }
    if (invulnerable) invulnerable->value = true;
}

// The flag has to be lowered here, since nothing else in this class does it and the ship would
// stay invulnerable.
void AbilityCharge::BeginCooldown() {
    if (chargeManager) chargeManager->Deactivate();
    isActive = false;
    if (invulnerable) invulnerable->value = false;
}

// Activate and Deactivate go through chargeHitVisualGO and collider without a null test, so both
// must be set.
void AbilityChargeManager::Describe(Type<AbilityChargeManager>& type) {
    type.Field("knockbackAmount", &AbilityChargeManager::knockbackAmount)
        .Field("damage", &AbilityChargeManager::damage)
        .Field("chargeParticleSystems", &AbilityChargeManager::chargeParticleSystems)
        .Field("chargeHitVisualGO", &AbilityChargeManager::chargeHitVisualGO, Required)
        .Field("collider", &AbilityChargeManager::collider, Required)
        .Field("animationCurve", &AbilityChargeManager::animationCurve)
        .Field("chargeHitVisual", &AbilityChargeManager::chargeHitVisual)
        .Field("cameraImpulseSource", &AbilityChargeManager::cameraImpulseSource)
        .Operation("Activate", &AbilityChargeManager::Activate)
        .Operation("Deactivate", &AbilityChargeManager::Deactivate);
}

// Needed before the first Activate: the fade divides by duration, and the particle effects get the
// same length so that they end with the charge.
void AbilityChargeManager::SetChargeVariables(float knockback, float hitDamage, float chargeDuration) {
    knockbackAmount = knockback;
    damage = hitDamage;
    duration = chargeDuration;
    for (ParticleEffect* effect : chargeParticleSystems) {
        if (effect) effect->duration = duration;
    }
}

void AbilityChargeManager::SetEvents(GameEvent* objectHit, GameEvent* objectKilled) {
    enemyHitWithChargeAbility = objectHit;
    enemyKilledWithChargeAbility = objectKilled;
}

void AbilityChargeManager::Activate() {
    isActive = true;
    Log::Info("charge: activating particles");
    for (ParticleEffect* effect : chargeParticleSystems) {
        if (effect) effect->Play();
    }
    chargeHitVisualGO->SetActive(true);
    collider->SetEnabled(true);
    StartRoutine(AnimateChargeVisual());
    ShakeCamera();
}

void AbilityChargeManager::Deactivate() {
    isActive = false;
    chargeHitVisualGO->SetActive(false);
    collider->SetEnabled(false);
}

// Anything tagged Damageable with a known type, other than the player, takes the damage and the
// push; the two events are for enemies alone.
void AbilityChargeManager::OnTriggerEnter(Collider& other) {
    if (!isActive) return;
    Object& hit = other.Owner();
    if (hit.tag != "Damageable") return;
    const ObjectDetails* details = hit.Get<ObjectDetails>();
    if (!details || !details->objectType || details->objectType->name == "Player_Tag") return;
    if (details->objectType->name == "Enemy_Tag") {
        if (enemyHitWithChargeAbility) enemyHitWithChargeAbility->Raise();
        Log::Info("Enemy hit with charge ability.");
        const Energy* energy = hit.Get<Energy>();
        // The kill is judged from the energy before the damage goes in, so this test must stay
        // ahead of Damage. With damage 50, an enemy at 50 counts as killed and one at 51 does not.
        if (energy && energy->currentEnergy <= damage) {
            if (enemyKilledWithChargeAbility) enemyKilledWithChargeAbility->Raise();
            Log::Info("Enemy killed with charge ability.");
        }
    }
    if (auto* receiver = hit.Get<TakeDamage>()) receiver->Damage(damage);
    const float force = Toolbox::CalculateForce(knockbackAmount, 0);
    // This vector points from the target to the zone, so it is negated for the push. With the zone
    // at the origin and the target at (3, 4, 0), the distance is 5 and the push goes along (0.6,
    // 0.8, 0). Centres that coincide give a zero direction instead of a division by zero.
    const Vec3 toZone = Owner().Position() - hit.Position();
    const float distance = glm::length(toZone);
    const Vec3 direction = distance > 1e-5f ? toZone / distance : kZero;
    if (auto* body = hit.Get<RigidBody>()) {
        Log::Info("{} got knocked back.", hit.name);
        body->AddForce(-direction * force);
    }
}

// Alpha is one minus the curve's value: halfway through a 0.5 second charge the curve is read at
// 0.5, and a value of 0.3 there leaves alpha at 0.7. A duration of zero skips the loop, and with
// it the division.
Routine AbilityChargeManager::AnimateChargeVisual() {
    visualColor = kWhite;
    float timer = 0;
    while (timer < duration) {
        timer += Time().Delta();
        visualColor.a = 1 - animationCurve.Evaluate(timer / duration);
        if (chargeHitVisual) chargeHitVisual->SetColor(visualColor);
        co_await NextFrame();
    }
}

void AbilityChargeManager::ShakeCamera() {
    if (cameraImpulseSource) Tarnwick::ShakeCamera(*cameraImpulseSource);
}

}  // namespace Tarnwick
