#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class GlobalGameVariables;
class ObjectType;
class RigidBody;
class ScreenWrap;
class SoundClip;

/// A pooled projectile. It hits the first damageable object that is not of its shooter's kind, and returns
/// to its pool after a hit, at the end of its life, or after a while off screen, where it hits nothing.
class BaseBullet : public Component {
public:
    static void Describe(Type<BaseBullet>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnVisible() override;
    void OnInvisible() override;

    /// Launches the bullet.
    virtual void TriggerBullet() {}
    virtual void AddRelativeForce();

    /// Ends the bullet, with whatever effect its kind has.
    virtual void DestroyBullet();

    void StartBulletLife();
    void RotateRandomly(float rotationRange);
    void AddRandomTorque(float torqueRange);
    void BulletShotBy(int tag) { shotBy = tag; }
    void SetSFX(SoundClip* /*audioClip*/) {}

    Ref<GlobalGameVariables> global;
    float damage = 1;
    float maxInvisibleTime = 1;

    // Set by whoever fires the bullet.
    float lifetime = 0;
    int shotBy = 0;
    float initialForce = 1000;
    float forceMod = 1;
    Ref<ObjectType> shotByTag;
    Ref<Object> shotByGameObject;

protected:
    Ref<RigidBody> rb;
    Ref<Object> objectHit;

private:
    Routine BulletLife();

    Ref<Collider> collider;
    Ref<ScreenWrap> screenWrap;
    bool becameInvisible = false;
    float invisibleTimer = 0;
};

/// Flies straight.
class BulletStandard : public BaseBullet {
public:
    void TriggerBullet() override { AddRelativeForce(); }
};

/// Leaves the muzzle at a random angle.
class BulletSpray : public BaseBullet {
public:
    static void Describe(Type<BulletSpray>& type);

    void TriggerBullet() override;

    float rotationRange = 0;  ///< Degrees to either side.
};

}  // namespace Tarnwick
