#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class GlobalGameVariables;
class ThemeData;

/// Chooses the look of a scene as it starts: the theme the player last had, or a random one that the seed
/// decides, so that the same seed brings the same theme back.
class SetTheme : public Component {
public:
    static void Describe(Type<SetTheme>& type);

    void OnStart() override;

    Ref<ThemeData> themeData;
    Ref<GlobalGameVariables> global;
    bool random = false;
};

}  // namespace Tarnwick
