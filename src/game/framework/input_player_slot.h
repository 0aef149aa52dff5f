#pragma once

#include "engine/content/asset.h"

namespace Tarnwick {

class InputPlayer;

/// Names the input player whose actions a component reads.
class InputPlayerSlot : public Asset {
public:
    static void Describe(Type<InputPlayerSlot>& type);

    int playerId = 0;
    InputPlayer* player = nullptr;  ///< Filled by whoever wants rumble.
};

}  // namespace Tarnwick
