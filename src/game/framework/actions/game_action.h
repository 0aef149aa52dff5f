#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/core/maths.h"

namespace Tarnwick {

class RigidBody;
class Object;

/// A command that designers put into lists: on a death, on a button, at the end of a round. The holder of
/// the list calls the overloads that it has arguments for, and each action answers the one that it needs.
class GameAction : public Asset {
public:
    static void Describe(Type<GameAction>& type);

    virtual void PerformAction() {}
    virtual void PerformAction(Vec3 /*position*/) {}
    virtual void PerformAction(Object& /*gameObject*/) {}
    virtual void PerformAction(int /*difficulty*/, bool /*add*/) {}
    virtual void PerformAction(RigidBody& /*rb*/) {}

    /// The object overload, for wiring in content.
    void PerformActionOn(Object* gameObject) {
        if (gameObject) PerformAction(*gameObject);
    }

protected:
    GameAction() = default;
};

/// Performs each action without an argument, skipping empty entries.
void PerformActions(const std::vector<Ref<GameAction>>& actions);

}  // namespace Tarnwick
