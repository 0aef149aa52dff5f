#pragma once

#include "engine/scene/world.h"
#include "game/framework/developer_mode.h"

namespace Tarnwick {

/// The developer tools answer only in a game started with `--dev`.
inline bool DeveloperToolsOn() {
    const DeveloperMode* mode = TheWorld().FindService<DeveloperMode>();
    return mode && mode->on;
}

}  // namespace Tarnwick
