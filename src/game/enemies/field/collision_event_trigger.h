#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class GameEvent;
class ObjectType;

/// Raises an event when something of one type runs into this object.
class CollisionEventTrigger : public Component {
public:
    static void Describe(Type<CollisionEventTrigger>& type);

    void OnCollisionEnter(const Collision& collision) override;

    Ref<ObjectType> desiredHitObjectType;  ///< If this object is hit, it will trigger an event.
    Ref<GameEvent> objectHitEvent;
};

/// Marks where a near miss would be noticed; it has no behaviour.
class NearMissDetector : public Component {};

}  // namespace Tarnwick
