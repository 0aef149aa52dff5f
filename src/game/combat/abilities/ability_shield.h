#pragma once

#include "engine/core/curve.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "game/combat/abilities/ability.h"

namespace Tarnwick {

class AbilityShieldManager;
class BoolVariable;
class Energy;
class Flash;
class GameEvent;
class ParticleEffect;
class Template;

/// A bubble around the ship that keeps it from harm and pushes away what touches it, until its own energy
/// is used up or its time is over.
class AbilityShield : public Ability {
public:
    static void Describe(Type<AbilityShield>& type);

    void Initialize(Object& ship) override;
    void Activate() override;
    void BeginCooldown() override;

    Ref<Template> shieldGameObject;
    Ref<Object> shield;
    Ref<AbilityShieldManager> shieldManager;
    Ref<Energy> energy;
    float shieldEnergy = 0;
    Ref<BoolVariable> invulnerable;  ///< The player's own flag.
    Ref<GameEvent> shieldHitByBomber;
};

/// The bubble: follows the ship, pushes, wobbles towards hits, and breaks when its energy is gone.
class AbilityShieldManager : public Component {
public:
    static void Describe(Type<AbilityShieldManager>& type);

    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    void ActivateShield();
    void SetAbilityShield(AbilityShield* shield);
    void SetAbilityDuration(float duration) { abilityDuration = duration; }
    void SetGameEvents(GameEvent* hitByBomber);

    void Knockback(Object& target, float amount, ForceMode mode);

    Ref<Object> parent;
    Ref<GameEvent> shieldHitByBomber;
    float wobbleDuration = 1;  ///< Game seconds.
    float abilityDuration = 1;
    Curve scaleCurveX;
    Curve scaleCurveY;
    Vec3 originalScale{1};
    RoutineHandle animateShieldCoroutine;
    bool coroutineIsActive = false;
    Ref<Object> shieldVisualTransform;
    Ref<ParticleEffect> shieldMainParticleSystem;
    Ref<Template> shieldDeathParticleSystemGameObject;
    float orignialRadius = 0;
    Ref<GameEvent> activateAbilityCooldown;  ///< The break.
    bool isBroken = false;
    Ref<Flash> flash;
    Ref<Energy> energy;
    Ref<AbilityShield> abilityShield;

    Routine AnimateShield();
    Routine ShieldTimer();
    Routine ShieldLowEnergy();

private:
    void Contact(Collider& other, bool entering);
};

/// Switches a used break burst off once its sparks are gone.
class ShieldParticlesHandler : public Component {
public:
    static void Describe(Type<ShieldParticlesHandler>& type);

    void OnParticlesStopped() override;
};

}  // namespace Tarnwick
