/*
 * Compares the object type of whatever hits this object with the wanted one, and raises the event
 * on a match. A collision that lacks details, or a trigger with no type or event set, is passed
 * over silently.
 */
#include "game/enemies/field/collision_event_trigger.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/framework/events/game_event.h"
#include "game/framework/object_details.h"

namespace Tarnwick {

void CollisionEventTrigger::Describe(Type<CollisionEventTrigger>& type) {
    type.Field("desiredHitObjectType", &CollisionEventTrigger::desiredHitObjectType, Required)
        .Field("objectHitEvent", &CollisionEventTrigger::objectHitEvent, Required, RaisesUnanswered);
}

void CollisionEventTrigger::OnCollisionEnter(const Collision& collision) {
    // Only the collider's own object counts, not the parents that it hangs under.
    const Object& other = collision.collider.Owner();
    const auto* details = other.Get<ObjectDetails>();
    if (!details || !objectHitEvent || !desiredHitObjectType) return;
    // Compares identity, not content: both must refer to the same ObjectType object.
    if (details->objectType.Get() != desiredHitObjectType.Get()) return;
    Log::Info("{} just hit {}! Raising event.", Owner().name, other.name);
    objectHitEvent->Raise();
}

}  // namespace Tarnwick
