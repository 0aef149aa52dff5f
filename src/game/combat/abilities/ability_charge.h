#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "game/combat/abilities/ability.h"

namespace Tarnwick {

class AbilityChargeManager;
class BoolVariable;
class GameEvent;
class ImpulseSource;
class ParticleEffect;
class RigidBody;
class SphereCollider;
class SpriteRenderer;
class Template;
class VelocityHandler;

/// Flings the ship forward, untouchable, through a hit zone that damages and knocks away what it meets.
class AbilityCharge : public Ability {
public:
    static void Describe(Type<AbilityCharge>& type);

    void Initialize(Object& ship) override;
    void Activate() override;
    void BeginCooldown() override;

    float chargeSpeed = 0;  ///< The burst of speed, and the speed cap that lets it through.
    Ref<RigidBody> rb;
    Ref<VelocityHandler> velocityHandler;
    float knockbackAmount = 0;
    float chargeDamage = 0;
    Ref<Template> chargePrefab;
    Ref<Object> charge;
    Ref<AbilityChargeManager> chargeManager;
    Ref<BoolVariable> invulnerable;  ///< The player's own flag.
    Ref<GameEvent> enemyHitWithChargeAbility;
    Ref<GameEvent> enemyKilledWithChargeAbility;
};

/// The hit zone in front of a charging ship.
class AbilityChargeManager : public Component {
public:
    static void Describe(Type<AbilityChargeManager>& type);

    void OnTriggerEnter(Collider& other) override;

    void SetChargeVariables(float knockback, float hitDamage, float chargeDuration);
    void SetEvents(GameEvent* objectHit, GameEvent* objectKilled);
    void Activate();
    void Deactivate();

    float knockbackAmount = 500;
    float damage = 1;
    float duration = 0;
    bool isActive = false;
    Ref<GameEvent> enemyHitWithChargeAbility;
    Ref<GameEvent> enemyKilledWithChargeAbility;
    std::vector<Ref<ParticleEffect>> chargeParticleSystems;
    Ref<Object> chargeHitVisualGO;
    Ref<SphereCollider> collider;
    Curve animationCurve;  ///< How far the hit sprite has faded, over the charge.
    Ref<SpriteRenderer> chargeHitVisual;
    Color visualColor = kWhite;
    Ref<ImpulseSource> cameraImpulseSource;

private:
    Routine AnimateChargeVisual();
    void ShakeCamera();
};

}  // namespace Tarnwick
