#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class EventSystem;

/// Selects again, one frame after its page is enabled, the control last chosen on the page, so that a
/// gamepad always has one and the control shows itself selected.
class LastSelectedHandler : public Component {
public:
    static void Describe(Type<LastSelectedHandler>& type);

    void OnCreate() override;
    void OnEnable() override;

    void SetLastSelectedObject(Object* control) { lastSelectedObject = control; }
    void SetLastSelectedCharacter();

    Ref<Object> firstSelectedObject;
    bool setCharacter = false;
    bool setWeapon = false;
    bool setShip = false;
    std::vector<Ref<Object>> selectableObjects;
    Ref<Object> lastSelectedObject;
    Ref<EventSystem> eventSystem;

private:
    Routine SelectNextFrame();
};

}  // namespace Tarnwick
