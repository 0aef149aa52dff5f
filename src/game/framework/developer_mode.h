#pragma once

#include "engine/scene/service.h"

namespace Tarnwick {

/// Whether the program was started with `--dev`.
class DeveloperMode : public Service {
public:
    bool on = false;
};

}  // namespace Tarnwick
