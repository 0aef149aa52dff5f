#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "game/combat/abilities/ability.h"

namespace Tarnwick {

class AbilityBlinkManager;
class BoolVariable;
class CapsuleCollider;
class Collider;
class MeshRenderer;
class ParticleEffect;
class PlayerController;
class RigidBody;
class Template;
class TrailRenderer;

/// The ship vanishes and reappears a little way ahead, keeping its speed. While it is gone it cannot be
/// touched, hurt or flown.
class AbilityBlink : public Ability {
public:
    static void Describe(Type<AbilityBlink>& type);

    void Initialize(Object& ship) override;
    void Activate() override;
    void BeginCooldown() override;

    float blinkDistance = 0;
    float blinkTime = 0;  ///< Game seconds; the active time.
    Ref<RigidBody> rb;
    Ref<AbilityBlinkManager> blinkManager;
    Ref<BoolVariable> invulnerable;  ///< The player's own flag.
    Curve speedCurve;                ///< Progress along the jump over the blink's time, both from 0 to 1.
    Ref<Template> blinkParticlesStartGO;
    Ref<Object> blinkParticlesStart;
    Ref<CapsuleCollider> parentCollider;
};

/// Carries out a blink on the ship that it sits on.
class AbilityBlinkManager : public Component {
public:
    static void Describe(Type<AbilityBlinkManager>& type);

    void OnCreate() override;

    void SetBlinkVariables(std::vector<Ref<TrailRenderer>> shipTrails,
                           std::vector<Ref<MeshRenderer>> shipMeshes,
                           std::vector<Ref<ParticleEffect>> exhaustParticles, Object* burst, float time,
                           float distance, RigidBody* body, Curve curve, Collider* shipCollider);
    void StartBlink();
    void SpawnParticles(Vec3 position);

    std::vector<Ref<TrailRenderer>> trails;
    float blinkTime = 1;
    float blinkDistance = 1;
    Ref<RigidBody> rb;
    std::vector<Ref<MeshRenderer>> meshes;
    std::vector<Ref<ParticleEffect>> shipExhaustParticles;
    Ref<Object> blinkParticlesGO;
    std::vector<Ref<ParticleEffect>> blinkParticles;
    Ref<BoolVariable> invulnerable;
    Ref<PlayerController> playerController;
    Ref<Collider> collider;
    Curve speedCurve;

private:
    Routine Blinking();
};

}  // namespace Tarnwick
