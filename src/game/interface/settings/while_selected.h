#pragma once

#include "engine/scene/component.h"
#include "engine/scene/responses.h"

namespace Tarnwick {

/// Runs its responses once a frame while its object is the selected control: the resolution row steps
/// through the sizes while the stick is held on it.
class WhileSelected : public Component {
public:
    static void Describe(Type<WhileSelected>& type);

    void OnFrame() override;

    Responses whileSelected;
};

}  // namespace Tarnwick
