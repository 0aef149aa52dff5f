#pragma once

#include "engine/content/asset.h"

namespace Tarnwick {

class AudioObject;
class Object;

/// A pilot's special move. `AbilityController` decides when it starts and ends; a subclass, what that does.
/// Its times are real seconds.
class Ability : public Asset {
public:
    static void Describe(Type<Ability>& type);

    /// Called by each new player ship.
    virtual void Initialize(Object& ship);
    virtual void Activate();
    virtual void BeginCooldown();

    float activeTime = 0;
    float cooldownTime = 0;
    bool cancellable = false;  ///< A second press ends it early.
    Ref<AudioObject> abilitySFXActivate;
    Ref<AudioObject> abilitySFXDeactivate;

    bool isActive = false;
    Ref<Object> parent;
};

}  // namespace Tarnwick
