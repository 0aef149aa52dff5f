#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class Ability;
class GameEvent;

/// Runs the pilot's ability through ready, active and cooldown, in real time.
class AbilityController : public Component {
public:
    static void Describe(Type<AbilityController>& type);

    enum class AbilityState { ready, active, cooldown };

    void OnFrame() override;

    /// Starts the cooldown without telling the ability.
    void ChangeAbilityStateCooldown();

    Ref<Ability> ability;
    Ref<GameEvent> abilityActivated;
    Ref<GameEvent> abilityReady;

    float cooldownTime = 0;
    float activeTime = 0;
    bool buttonPressed = false;
    AbilityState state = AbilityState::ready;

private:
    void EndActivePhase();
};

}  // namespace Tarnwick
