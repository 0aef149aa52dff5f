/*
 * Answers a collision by checking the other object's type against a list, damaging it if it can
 * take damage, and then ending its own object through Death. The collider is switched off whenever
 * the object is enabled, and follows visibility from then on, through the visibility callbacks and
 * a check in each frame.
 */
#include "game/combat/damage/destroy_on_collision.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/combat/damage/death.h"
#include "game/combat/damage/take_damage.h"
#include "game/combat/energy/energy.h"
#include "game/framework/events/game_event.h"
#include "game/framework/events/game_event_list.h"
#include "game/framework/object_details.h"
#include "game/framework/variables.h"

namespace Tarnwick {

void DestroyOnCollision::Describe(Type<DestroyOnCollision>& type) {
    type.Field("damage", &DestroyOnCollision::damage, Required)
        .Field("collidableObjects", &DestroyOnCollision::collidableObjects);
}

void DestroyOnCollision::OnCreate() {
    deathScript = Owner().Get<Death>();
    collider = Owner().Get<CapsuleCollider>();
    renderers.clear();
    Owner().CollectInChildren(renderers);
    // The object's name decides this, so renaming an octomine without "OctoMine" in it would
    // silence its kill event.
    isOctomine = Owner().name.find("OctoMine") != std::string::npos;
}

void DestroyOnCollision::OnEnable() {
    if (collider) collider->SetEnabled(false);
}

void DestroyOnCollision::OnVisible() {
    if (collider) collider->SetEnabled(true);
}

void DestroyOnCollision::OnInvisible() {
    if (collider) collider->SetEnabled(false);
}

void DestroyOnCollision::OnFrame() {
    if (!collider) return;
    for (const Renderer* renderer : renderers) {
        if (renderer) collider->SetEnabled(renderer->IsVisible());
    }
}

void DestroyOnCollision::OnCollisionEnter(const Collision& collision) {
    const auto* details = collision.object.Get<ObjectDetails>();
    if (!details) return;
    // Types match by identity, not by name, and an empty list lets nothing count.
    const bool counts = std::ranges::any_of(collidableObjects, [&](const Ref<ObjectType>& type) {
        return type && type.Get() == details->objectType.Get();
    });
    if (!counts) return;
    if (auto* receiver = collision.object.Get<TakeDamage>()) {
        const Energy* energy = collision.object.Get<Energy>();
        // Judged before Damage lowers the energy: with a damage of 2, an enemy at 2 counts as
        // killed and one at 3 does not.
        if (isOctomine && energy && energy->currentEnergy <= damage->Value) {
            Log::Info("Enemy killed by octomine");
            if (GameEvent* kill = GameEventList::Instance().OctomineKilledEnemy) kill->Raise();
        }
        receiver->Damage(damage->Value);
    }
    // Also reached when the other object has no TakeDamage: a listed type is enough to set it off.
    if (deathScript) deathScript->DestroyObj();
}

}  // namespace Tarnwick
