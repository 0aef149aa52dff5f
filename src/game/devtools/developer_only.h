#pragma once

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "game/framework/developer_mode.h"

namespace Tarnwick {

/// The developer tools answer only in a game started with `--dev`.
inline bool DeveloperToolsOn() {
    const DeveloperMode* mode = TheWorld().FindService<DeveloperMode>();
    return mode && mode->on;
}

/// Keeps its object, a developer view, out of a game started without `--dev`.
class DeveloperOnly : public Component {
public:
    static void Describe(Type<DeveloperOnly>& type);

    void OnCreate() override;
};

}  // namespace Tarnwick
