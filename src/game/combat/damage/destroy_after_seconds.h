#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

/// Destroys its object after a wait. The caller starts the routine.
class DestroyAfterSeconds : public Component {
public:
    using Component::Destroy;

    Routine Destroy(float waitTime);
    Routine DestroyRealtime(float waitTime);

private:
    void Finish(float waitTime);
};

}  // namespace Tarnwick
