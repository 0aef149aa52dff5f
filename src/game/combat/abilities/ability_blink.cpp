/*
 * Moves the ship a set distance in a short time while it is hidden, invulnerable and without
 * collision or controls. The ability is an asset, so for each ship it gathers the parts and hands
 * them to an `AbilityBlinkManager` that it adds to that ship. `Activate` starts the manager's
 * routine, which switches the parts off, moves the body frame by frame and switches them on again.
 * `Initialize` must run first, as it supplies the manager and everything that the routine works
 * on.
 */
#include "game/combat/abilities/ability_blink.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/world.h"
#include "game/combat/player/player_controller.h"
#include "game/framework/variables.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {

void AbilityBlink::Describe(Type<AbilityBlink>& type) {
    type.Field("blinkDistance", &AbilityBlink::blinkDistance)
        .Field("invulnerable", &AbilityBlink::invulnerable, Required)
        .Field("speedCurve", &AbilityBlink::speedCurve)
        .Field("blinkParticlesStartGO", &AbilityBlink::blinkParticlesStartGO);
}

void AbilityBlink::Initialize(Object& ship) {
    parent = &ship;
    // The asset outlives rounds; a round left mid-blink must not leave it marked active.
    isActive = false;
    rb = ship.Get<RigidBody>();
    if (!rb) Log::Error("No Rigidbody Detected!");
    parentCollider = ship.GetInChildren<CapsuleCollider>();
    if (parentCollider) {
        Log::Info("Collider Detected!");
    } else {
        Log::Warning("No Collider Detected!");
    }
    // The move lasts as long as the ability is active. The value is copied here, so a later change
    // of `activeTime` reaches the manager only with the next `Initialize`.
    blinkTime = activeTime;
    blinkManager = &ship.Add<AbilityBlinkManager>();
    // Handed over separately, as `SetBlinkVariables` does not carry it.
    blinkManager->invulnerable = invulnerable;

    std::vector<Ref<TrailRenderer>> trails;
    std::vector<Ref<MeshRenderer>> meshes;
    std::vector<Ref<ParticleEffect>> effects;
    // The parts are gathered once. Anything attached to the ship later is not hidden during a
    // blink.
    ship.CollectInChildren(trails);
    ship.CollectInChildren(meshes);
    ship.CollectInChildren(effects);
    // One burst is made for each ship and used at both ends of the blink. Without a prefab it
    // stays null and `SpawnParticles` does nothing.
    blinkParticlesStart = blinkParticlesStartGO ? &TheWorld().Instantiate(*blinkParticlesStartGO) : nullptr;
    blinkManager->SetBlinkVariables(std::move(trails), std::move(meshes), std::move(effects),
                                    blinkParticlesStart, blinkTime, blinkDistance, rb, speedCurve,
                                    parentCollider.Get());
}

void AbilityBlink::Activate() {
    Log::Info("Blink activated!!");
    isActive = true;
    if (blinkManager) blinkManager->StartBlink();
    if (abilitySFXActivate && parent) abilitySFXActivate->PlaySingle(*parent);
}

// This does not stop the routine, which ends by its own timer and restores the ship itself.
void AbilityBlink::BeginCooldown() {
    isActive = false;
    if (abilitySFXDeactivate && parent) abilitySFXDeactivate->PlaySingle(*parent);
}

void AbilityBlinkManager::Describe(Type<AbilityBlinkManager>& type) {
    type.Field("blinkTime", &AbilityBlinkManager::blinkTime)
        .Field("blinkDistance", &AbilityBlinkManager::blinkDistance)
        .Field("speedCurve", &AbilityBlinkManager::speedCurve)
        .Operation("StartBlink", &AbilityBlinkManager::StartBlink);
}

void AbilityBlinkManager::OnCreate() {
    playerController = Owner().Get<PlayerController>();
}

void AbilityBlinkManager::SetBlinkVariables(std::vector<Ref<TrailRenderer>> shipTrails,
                                            std::vector<Ref<MeshRenderer>> shipMeshes,
                                            std::vector<Ref<ParticleEffect>> exhaustParticles, Object* burst,
                                            float time, float distance, RigidBody* body, Curve curve,
                                            Collider* shipCollider) {
    trails = std::move(shipTrails);
    meshes = std::move(shipMeshes);
    shipExhaustParticles = std::move(exhaustParticles);
    blinkParticlesGO = burst;
    blinkTime = time;
    blinkDistance = distance;
    rb = body;
    speedCurve = std::move(curve);
    collider = shipCollider;
    // Cleared even when there is no burst, so that no effects of an earlier one remain.
    blinkParticles.clear();
    if (burst) burst->CollectInChildren(blinkParticles);
}

void AbilityBlinkManager::StartBlink() {
    StartRoutine(Blinking());
}

void AbilityBlinkManager::SpawnParticles(Vec3 position) {
    if (!blinkParticlesGO) return;
    // The same burst is moved and played again, first at the start and later at the end.
    blinkParticlesGO->SetPosition(position);
    for (ParticleEffect* effect : blinkParticles) {
        if (effect) effect->Play();
    }
}

// Runs over several frames. What is switched off before the loop is switched on after it, and the
// references are checked again each time, since a part may be destroyed in between.
Routine AbilityBlinkManager::Blinking() {
    if (invulnerable) invulnerable->value = true;
    if (playerController) playerController->EnableAllControls(false);
    for (MeshRenderer* mesh : meshes) {
        if (mesh) mesh->SetEnabled(false);
    }
    for (TrailRenderer* trail : trails) {
        if (trail && trail->emitting) trail->SetEmitting(false);
    }
    for (ParticleEffect* effect : shipExhaustParticles) {
        if (!effect) continue;
        effect->emissionEnabled = false;
        effect->Stop();
    }
    if (collider) collider->SetEnabled(false);

    Object& body = rb ? rb->Owner() : Owner();
    // The velocity is saved before the body becomes kinematic and given back at the end, so the
    // ship flies on as it did before.
    const Vec3 velocity = rb ? rb->velocity : kZero;
    if (rb) rb->isKinematic = true;

    float timer = 0;
    const Vec3 start = body.Position();
    // The direction comes from the controller's `objectDirection` if there is one, otherwise from
    // the body's own up axis.
    const Object* direction = playerController ? playerController->objectDirection.Get() : nullptr;
    // Both ends are fixed before the first step, so turning during the blink does not bend the
    // path.
    const Vec3 end = body.ToWorld((direction ? direction->Up() : body.Up()) * blinkDistance);
    SpawnParticles(start);
    // With a `blinkTime` of 0 the loop is skipped, so the division below never has a zero divisor.
    while (timer < blinkTime) {
        // The curve maps the share of time to the share of distance. At 0.1 of 0.2 seconds it is
        // read at 0.5, and a result of 0.8 puts the ship 80% of the way. Clamping keeps a curve
        // that overshoots from carrying the ship beyond either end.
        const float progress = std::clamp(speedCurve.Evaluate(timer / blinkTime), 0.0f, 1.0f);
        body.SetPosition(start + progress * (end - start));
        timer += Time().Delta();
        co_await NextFrame();
    }

    SpawnParticles(end);
    // There is no wait from here to the end, so protection, controls, physics, looks and collision
    // all return in the same frame.
    if (invulnerable) invulnerable->value = false;
    if (playerController) playerController->EnableAllControls(true);
    if (rb) {
        rb->isKinematic = false;
        rb->velocity = velocity;
    }
    for (MeshRenderer* mesh : meshes) {
        if (mesh) mesh->SetEnabled(true);
    }
    for (TrailRenderer* trail : trails) {
        if (trail && !trail->emitting) trail->SetEmitting(true);
    }
    if (collider) collider->SetEnabled(true);
    for (ParticleEffect* effect : shipExhaustParticles) {
        if (!effect) continue;
        effect->emissionEnabled = true;
        effect->Play();
    }
}

}  // namespace Tarnwick
