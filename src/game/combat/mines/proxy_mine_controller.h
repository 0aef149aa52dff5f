#pragma once

#include <memory>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "game/framework/pools.h"

namespace Tarnwick {

class AudioObject;
class Death;
class Flash;
class GameEvent;
class ObjectDetails;
class ObjectTag;
class ObjectType;
class ProxyMineDetection;
class Renderer;
class RigidBody;

/// A mine that drifts and spins, and while it is on screen hunts the nearest tracked object that came
/// within its detection sphere: it thrusts harder, and beeps faster, the closer it gets. What it does on
/// contact belongs to its damage and death components.
class ProxyMineController : public Component, public IOnObjectSpawn {
public:
    static void Describe(Type<ProxyMineController>& type);

    ~ProxyMineController() override;

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    /// Sends "Spawn" to every component of the mine.
    void OnObjectSpawn() override;
    virtual void Spawn();

    void SetTarget(Object* target);
    void AddToTargetList(Object* target);
    void RemoveFromTargetList(Object* target);
    void ClearTargetList();
    void CheckTargetDistances();
    void MoveTowardsTarget();
    void UpdateSpin();
    void UpdateDrag();

    /// The identity of the damageable object that the collider belongs to.
    static ObjectDetails* CheckForObjectDetails(Object* object);
    static float AngleDir(Vec3 forward, Vec3 targetDirection, Vec3 up);

    void PlayAudio();
    void PauseAudio();
    void ResumeAudio();
    void StopAudio();

    void ActivateMine() { mineIsActive = true; }
    void SetTimeBeforeActivation(float time) { timeBeforeActivation = time; }
    void UpdateSpinAmount(float amount);

    bool isEnemyMine = true;
    std::vector<Ref<ObjectTag>> tagsToTrack;
    Ref<ProxyMineDetection> mineDetection;
    Ref<RigidBody> rb;
    float thrustAmountMin = 0;
    float thrustAmountMax = 0;
    float maxTargetDistance = 1;
    float drag = 3;
    float driftSpeed = 3;

    float animationSpeed = 0;  ///< Seconds that the appear animation takes.
    Curve speedCurve;          ///< The visual's scale over the appear animation.
    Vec3 startScale{1};

    Ref<AudioObject> homingMissileBeepAudioRef;
    std::unique_ptr<AudioObject> proxyMineBeepAudio;  ///< This mine's own beep.

    std::vector<Ref<Object>> targetTransforms;
    Ref<Object> currentTarget;
    Ref<Object> mineVisualGameObject;
    Ref<Renderer> mineRenderer;
    Ref<Flash> flash;
    RoutineHandle flashingCoroutine;
    bool isFlashing = false;

    bool hasLifetime = false;
    float lifetime = 0;
    float currentLifetime = 0;
    Ref<Death> deathScript;

    RoutineHandle animatingOnCoroutine;
    bool isAnimating = false;
    bool activateOnSpawn = true;
    bool mineIsActive = false;  ///< Armed: only an armed mine thrusts.
    float timeBeforeActivation = 0;

    float spinSpeed = 1;      ///< Change of the spin per second, towards the target's side.
    float maxSpinAmount = 0;  ///< Degrees per frame.
    Vec3 objectSpin = kZero;
    float spinAmount = 0;

    Ref<ObjectType> playerObjectType;
    Ref<GameEvent> followPlayerGameEvent;
    bool isFollowingPlayer = false;
    Ref<ObjectDetails> followingObjectDetails;

protected:
    virtual Routine Flashing();

private:
    Routine AnimateOn();
    Routine WaitToActivate();
    bool IsListed(const Object* target) const;
    float DistanceTo(const Object& target) const;
};

}  // namespace Tarnwick
