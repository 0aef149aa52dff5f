#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

struct Pointer;

/// Knows the selected control and passes the player's menu input to the interface: the named actions of
/// one input player move the selection (at once, then again after `repeatDelay` and `repeatRate` times a
/// second while held), submit and cancel; the mouse and fingers enter, press and click what they are over,
/// and the pointer selects the control that it comes over. Components hear of it through their interface
/// hooks. One is live at a time, usually on the object named "EventSystem".
class EventSystem : public Component {
public:
    static void Describe(Type<EventSystem>& type);

    /// The live one, or null.
    static EventSystem* Current() { return current; }

    std::string Problem() const override;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;

    Object* CurrentSelected() const { return selected.Get(); }

    /// Tells the old selection that it has lost it, then the new one that it has it; null selects nothing.
    /// A selection made while those hooks run takes effect once they are done.
    void SetSelected(Object* object);
    void ClearSelection() { SetSelected(nullptr); }

    Ref<Object> firstSelected;
    int player = 0;
    std::string horizontalAxis = "UIHorizontal";
    std::string verticalAxis = "UIVertical";
    std::string submitAction = "UISubmit";
    std::string cancelAction = "UICancel";
    float moveThreshold = 0.5f;
    float repeatDelay = 0.5f;  ///< Real seconds.
    float repeatRate = 8;      ///< Moves per real second after the delay.
    bool hoverSelects = true;

    /// Pixels that a pointer may move between press and release inside a scroll view and still click.
    float dragThreshold = 10;

private:
    struct PointerState {
        std::vector<Ref<Object>> over;
        Ref<Object> pressed;
        Vec2 pressedAt{0};
        bool seen = false;
    };

    void ProcessPointer(const Pointer& pointer, bool hovers);
    void ProcessMove();
    void Move(Vec2 direction);

    static inline EventSystem* current = nullptr;

    Ref<Object> selected;
    std::optional<Ref<Object>> waiting;
    bool selecting = false;

    std::map<int, PointerState> pointers;
    Vec2 moving{0};
    int moves = 0;
    double nextMove = 0;
};

}  // namespace Tarnwick
