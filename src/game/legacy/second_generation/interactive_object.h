/*
 * Lays out a small hierarchy of pooled actors: a damageable base, a ship that adds thrust and a
 * weapon, an enemy that adds chasing and avoidance, and an asteroid built straight on the base. A
 * separate trigger component reports to the enemy by writing its public flags. Lookups made once
 * belong in OnCreate, and the state of a single life belongs in OnObjectSpawn.
 */
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/legacy/first_generation/game_manager_old.h"
#include "game/legacy/utility/steering.h"

namespace Tarnwick {

class GlobalGameVariables;
class LocatePlayerOld;
class ParticleEffect;
class Renderer;
class RigidBody;
class ScreenWrap;
class ShakeTransform;
class ShakeTransformEventData;
class Weapon;

/// A pooled object of the second generation that takes damage and flashes.
class InteractiveObject : public Component, public IPooledObject {
public:
    static void Describe(Type<InteractiveObject>& type);

    void OnCreate() override;
    void OnFrame() override;
    void OnObjectSpawn() override;

    virtual void TakeDamage(float power);
    virtual Routine Death();
    Routine Flash();

    Ref<GlobalGameVariables> global;
    float startEnergy = 3;
    // This stays 0 until OnObjectSpawn copies startEnergy into it, so a test for death must not
    // run before the first spawn.
    float energy = 0;
    int pointValue = 1;
    Ref<ShakeTransform> st;
    Ref<ShakeTransformEventData> data;
    Ref<GameManagerOld> gameManager;
    Ref<ObjectPooler> objectPooler;
    Ref<Renderer> objectRenderer;
    Color originalColor = kWhite;
    Ref<ScreenWrap> screenWrap;
    // BaseEnemy fills this at each spawn; the base class leaves it null.
    Ref<LocatePlayerOld> locatePlayer;
    float explosionSize = 1;
    float flashTime = 0.1f;
    Ref<RigidBody> rb;

protected:
    void SetColor(Color color);
};

class BaseShip : public InteractiveObject {
public:
    static void Describe(Type<BaseShip>& type);

    void OnCreate() override;
    void OnObjectSpawn() override;
    void OnStep() override;
    virtual void FireWeapon();

    void Thrusters(float drag, float exhaustSize);
    // Only the upper end is capped: with thrustMax at 20, 25 gives 20, while -5 stays -5. The
    // thrust field is not changed.
    float AddThrust(float t) const { return std::min(t, thrustMax); }

    Ref<Object> shipBody;
    Ref<Object> shipWeapon;
    Vec3 vectorDirection{0, 1, 0};
    Ref<Weapon> weapon;
    std::array<Ref<Object>, 2> shipExhaust;
    float exhaustStartSizeOn = 1;
    float exhaustStartSizeOff = 0;
    // Matches shipExhaust by index, so the two arrays must keep the same size.
    std::array<Ref<ParticleEffect>, 2> shipExhaustParticles;
    float maxSpeed = 5;
    float thrustMax = 20;
    float thrustIncrement = 2;
    float thrust = 0;
    float ang = 1;
    bool thrusting = false;
    bool shooting = false;
    // The drag while thrusting; driftDrag takes over when thrust stops, and its default of 0 lets
    // the ship coast.
    float thustDrag = 0.35f;
    float driftDrag = 0;
};

class BaseEnemy : public BaseShip {
public:
    static void Describe(Type<BaseEnemy>& type);

    void OnCreate() override;
    void OnObjectSpawn() override;
    void OnFrame() override;
    void OnStep() override;
    void OnVisible() override;
    void OnInvisible() override;

    /// The avoidance easing, with a line for each side that it steers away from.
    void TurnShip();

    float turnSpeed = 10;
    float sideCheckRayLength = 1;
    // Eased in OnFrame and used in OnStep, so it carries the avoidance from the frame step to the
    // physics step.
    float angleAdjust = 0;
    // This flag and the two range flags below are written by Detection and read in OnFrame.
    bool proximityCheck = false;
    bool playerInRange = false;
    bool playerInShootingRange = false;
    bool isVisible = false;

    ChaseAim aim;
    SideRays sides;

private:
    Routine OffScreen();
};

class AsteroidControllerOld : public InteractiveObject {
public:
    static void Describe(Type<AsteroidControllerOld>& type);

    void OnCreate() override;
    void OnObjectSpawn() override;

    float maxSpeed = 1;
    // The push on each axis is drawn between minus and plus this value, so the default of 0 leaves
    // the asteroid at rest.
    float maxThrust = 0;
    float maxTorque = 0;
    Vec3 spin = kZero;
    int curLife = 0;
    Ref<Object> sceneHandler;  ///< The stage builder's object; not used further.
};

/// One of an enemy's three trigger sensors, which the object's name selects: the player, the proximity of
/// obstacles, or the shooting range.
class Detection : public Component {
public:
    static void Describe(Type<Detection>& type);

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float playerDetectorSize = 10;
    float proximityDetectorSize = 5;
    // OnStart sets this from the object's name: 0 for the player, 1 for proximity, 2 for the
    // shooting range.
    int detectionType = 0;
    Ref<BaseEnemy> enemy;
};

}  // namespace Tarnwick
