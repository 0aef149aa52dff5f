/*
 * Deals a blast's damage and knockback to what enters its hitbox, and spawns such blasts from a
 * pool. Each enabling clears the hit list and switches the hitbox on; OnTriggerEnter then filters
 * what it touches, damages it, pushes it and checks whether an asteroid's blast killed an enemy.
 * GameAction_Explosion connects this to Death: its Object form calls SpawnExplosion and passes on
 * the type that exploded.
 */
#include "game/combat/damage/explosion.h"

#include <algorithm>

#include "engine/camera/virtual_camera.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/combat/damage/take_damage.h"
#include "game/combat/energy/energy.h"
#include "game/combat/movement/velocity_handler.h"
#include "game/combat/shared.h"
#include "game/framework/events/game_event.h"
#include "game/framework/object_details.h"
#include "game/framework/pools.h"
#include "game/framework/toolbox.h"

namespace Tarnwick {

void Explosion::Describe(Type<Explosion>& type) {
    type.Field("damage", &Explosion::damage)
        .Field("source", &Explosion::source)
        .Field("explosionSource", &Explosion::explosionSource)
        .Field("triggerExplosionSource", &Explosion::triggerExplosionSource)
        .Field("objectTagsToIgnore", &Explosion::objectTagsToIgnore)
        .Field("knockbackAmount", &Explosion::knockbackAmount)
        .Field("explosionDestroyedObject", &Explosion::explosionDestroyedObject, Raises)
        .Operation("DisableHitBox", &Explosion::DisableHitBox, Wired("the explosion's animation event"))
        .Operation("SetInactive", &Explosion::SetInactive, Wired("the explosion's animation event"))
        .Operation("SetExplosionSource", &Explosion::SetExplosionSource,
                   MayBeWired("a response that names the explosion's source"))
        .Operation("SetTriggerExplosionSource", &Explosion::SetTriggerExplosionSource,
                   MayBeWired("a response that names the explosion's source"));
}

void Explosion::OnCreate() {
    boxCollider = Owner().Get<BoxCollider>();
    objectsHit.clear();
    objectsHit.reserve(16);  // so that a blast in the thick of play need not reach the heap
}

void Explosion::OnEnable() {
    // A reused explosion still holds the hits of its last blast, which would shield those objects
    // from this one.
    objectsHit.clear();
    // Undoes the DisableHitBox of the previous run.
    if (boxCollider) boxCollider->SetEnabled(true);
    if (source) {
        ShakeCamera(*source);
    } else {
        source = Owner().Get<ImpulseSource>();
    }
}

void Explosion::DisableHitBox() {
    if (boxCollider) boxCollider->SetEnabled(false);
}

void Explosion::SetExplosionSource(ObjectType* objectType) {
    explosionSource = objectType;
}

void Explosion::OnTriggerEnter(Collider& other) {
    Object& touched = other.Owner();
    // These tags are turned away before any lookup, so blasts do not act on one another or on
    // bullets.
    if (touched.tag == "Detection" || touched.tag == "Bullet" || touched.tag == "Explosion") return;
    Object* hit = ObjectWithAbove<ObjectDetails>(&touched);
    if (!hit) return;
    const ObjectType* hitType = hit->Get<ObjectDetails>()->objectType;
    const bool ignored = std::ranges::any_of(
        objectTagsToIgnore, [hitType](const Ref<ObjectTag>& tag) { return tag && tag.Get() == hitType; });
    if (ignored) return;
    // The list holds the object that carries ObjectDetails, not the collider, so two colliders
    // that lead to the same object count as one hit.
    if (std::ranges::find(objectsHit, hit, [](const Ref<Object>& each) { return each.Get(); }) !=
        objectsHit.end())
        return;
    // Noted before the TakeDamage lookup, so an object that cannot be damaged is not searched
    // again either.
    objectsHit.emplace_back(hit);

    Object* damaged = ObjectWithAbove<TakeDamage>(hit);
    if (!damaged) return;
    // Has to come before CheckAsteroidKill, which reads the energy left after the hit.
    damaged->Get<TakeDamage>()->Damage(damage);
    KnockBack(*damaged);
    // Both types are recognised by their names, so renaming either asset ends the asteroid kill
    // check.
    if (explosionSource && explosionSource->name == "Asteroid_Tag" && hitType && hitType->name == "Enemy_Tag")
        CheckAsteroidKill(*hitType, *damaged);
}

void Explosion::KnockBack(Object& object) {
    // Points from the object to the blast, and the push uses the reverse: a blast at x = 0 and an
    // object at x = 3 give d = (-1, 0, 0) and a push of +x before it is turned into the body's
    // frame.
    const Vec3 toExplosion = Owner().Position() - object.Position();
    // Normalising a vector of no length would yield NaN, so an object at the blast's very centre
    // gets a zero push instead.
    const Vec3 d = glm::length(toExplosion) > 1e-5f ? glm::normalize(toExplosion) : kZero;
    RigidBody* body = object.Get<RigidBody>();
    // The body may sit on the direct parent; the search goes no higher. The velocity handler below
    // is found the same way.
    if (!body && object.Parent()) body = object.Parent()->Get<RigidBody>();
    if (!body) {
        Log::Error("There is no rigidbody on {} or its parent (if any).", object.name);
        return;
    }
    VelocityHandler* cap = object.Get<VelocityHandler>();
    if (!cap && object.Parent()) cap = object.Parent()->Get<VelocityHandler>();
    // The handler is needed as well as the body: without it the object takes the damage but is not
    // pushed.
    if (!cap) {
        Log::Error("There is no velocity handler on{}", object.name);
        return;
    }
    // The speed limit takes the same number that sizes the push, and is set before the force is
    // added.
    cap->currentMaxVelocity = knockbackAmount;
    // Pushed in the body's own frame, as a force for that speed.
    const Vec3 push = -d * Toolbox::CalculateForce(knockbackAmount, body->mass);
    body->AddForce(body->Owner().Rotation() * push);
}

void Explosion::CheckAsteroidKill(const ObjectType& enemyType, Object& enemy) {
    // A blast whose source type is the enemy's own type never counts as an asteroid kill.
    if (!triggerExplosionSource || explosionSource.Get() == &enemyType) return;
    // Energy above zero means that the enemy survived. One without an Energy component counts as
    // destroyed.
    if (const Energy* energy = enemy.Get<Energy>()) {
        Log::Info("Other enemy life = {}", energy->currentEnergy);
        if (energy->currentEnergy > 0) return;
    }
    if (explosionDestroyedObject) explosionDestroyedObject->Raise();
    Log::Info("asteroid blow up enemy to claat!");
}

void GameAction_Explosion::Describe(Type<GameAction_Explosion>& type) {
    // Required, because PerformAction dereferences the pool without a check.
    type.Field("explosionPool", &GameAction_Explosion::explosionPool, Required)
        .Field("explosionSize", &GameAction_Explosion::explosionSize)
        .Field("_type", &GameAction_Explosion::_type);
}

void GameAction_Explosion::PerformAction(Object& gameObject) {
    Object* explosion = SpawnExplosion(*explosionPool, gameObject, explosionSize);
    if (!explosion || !_type) return;
    // A pooled object without an Explosion is still placed and scaled, but has no source to set.
    if (auto* blast = explosion->Get<Explosion>()) blast->explosionSource = _type;
}

Object* SpawnExplosion(GameObjectPool& pool, const Object& at, float size) {
    Object* explosion = pool.GetPooledObject(at.Position(), RandomQuarterTurn());
    // The blast grows with the object: a scale of 2 and a size of 1.5 give 3.
    if (explosion) explosion->SetLocalScale(at.LocalScale() * size);
    return explosion;
}

}  // namespace Tarnwick
