#pragma once

#include "game/combat/damage/death.h"

namespace Tarnwick {

class BoolVariable;

/// The player ship's death, which also sets the dead flag that the whole game reads.
class PlayerDeath : public Death {
public:
    static void Describe(Type<PlayerDeath>& type);

    void Spawn() override;
    void DestroyObj() override;

    /// Dies with an explosion and the first death action only.
    void DestroyObjectNoActions();

    Ref<BoolVariable> playerIsDead;
};

}  // namespace Tarnwick
