/*
 * Turns each frame's pointer and action input into interface hooks and selection changes. OnFrame
 * handles the mouse, then the touches, then directional moves, then submit and cancel, so the last
 * two go to whatever the earlier steps selected. Each pointer id keeps a PointerState from frame
 * to frame, and enter and exit come from comparing its old chain of objects with the new one.
 * Selection changes all pass through SetSelected, which puts off requests made by the hooks it is
 * running.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/user_interface.h"

namespace Tarnwick {
namespace {

/// The object under the pointer and those above it, up to the top of its canvas.
std::vector<Ref<Object>> ChainAt(Vec2 pixel) {
    // Innermost object first. The chain is empty when nothing is hit, and it holds Refs because
    // the hooks called along it may destroy objects.
    std::vector<Ref<Object>> chain;
    const Graphic* hit = Use<UserInterface>().Raycast(pixel);
    for (Object* at = hit ? &hit->Owner() : nullptr; at; at = at->Parent()) chain.emplace_back(at);
    return chain;
}

bool Holds(const std::vector<Ref<Object>>& chain, const Object* object) {
    return object &&
           std::ranges::any_of(chain, [&](const Ref<Object>& each) { return each.Get() == object; });
}

/// The nearest control in the chain, which is what a press or a click is meant for.
Selectable* ControlIn(const std::vector<Ref<Object>>& chain) {
    for (const Ref<Object>& object : chain) {
        if (Selectable* control = object ? object->Get<Selectable>() : nullptr) return control;
    }
    return nullptr;
}

}  // namespace

void EventSystem::Describe(Type<EventSystem>& type) {
    type.Field("firstSelected", &EventSystem::firstSelected)
        .Field("player", &EventSystem::player)
        .Field("horizontalAxis", &EventSystem::horizontalAxis)
        .Field("verticalAxis", &EventSystem::verticalAxis)
        .Field("submitAction", &EventSystem::submitAction)
        .Field("cancelAction", &EventSystem::cancelAction)
        .Field("moveThreshold", &EventSystem::moveThreshold)
        .Field("repeatDelay", &EventSystem::repeatDelay)
        .Field("repeatRate", &EventSystem::repeatRate)
        .Field("hoverSelects", &EventSystem::hoverSelects)
        .Field("dragThreshold", &EventSystem::dragThreshold)
        .Operation("SetSelected", &EventSystem::SetSelected)
        .Operation("ClearSelection", &EventSystem::ClearSelection)
        .RunOrder(-100);
}

std::string EventSystem::Problem() const {
    if (!(repeatRate > 0) || repeatDelay < 0)
        return "moves must repeat after a delay of 0 or more, at a rate above 0";
    return {};
}

void EventSystem::OnEnable() {
    current = this;
}

void EventSystem::OnDisable() {
    // Another system may have been enabled since and taken this place, which must then stay as it
    // is.
    if (current == this) current = nullptr;
}

void EventSystem::OnStart() {
    // A selection made before the start is kept.
    if (!selected && firstSelected) SetSelected(firstSelected.Get());
}

void EventSystem::SetSelected(Object* object) {
    // A hook called below has asked for another selection. Only the latest such request is kept,
    // and the outer call carries it out, so deselect and select hooks never nest.
    if (selecting) {
        waiting = Ref<Object>(object);
        return;
    }
    if (object == selected.Get()) return;
    selecting = true;
    Object* old = selected.Get();
    selected = object;
    if (old) old->Notify(&Component::OnDeselect);
    // The deselect hook may have destroyed the new object, so it is looked up again before it is
    // told.
    if (object && selected.Get() == object) object->Notify(&Component::OnSelect);
    selecting = false;
    // An optional holding a null Ref is a request to select nothing, which differs from no request
    // at all. It is emptied before the call, since that call may fill it again.
    if (waiting) {
        Object* next = waiting->Get();
        waiting.reset();
        SetSelected(next);
    }
}

void EventSystem::OnFrame() {
    Input& input = Use<Input>();
    // Marks every pointer as missing; ProcessPointer sets the mark again for those still reported,
    // and the loop below retires the rest.
    for (auto& [id, state] : pointers) state.seen = false;
    if (!input.mouseIsFinger) ProcessPointer(input.Mouse(), true);
    for (const Pointer& touch : input.Touches()) ProcessPointer(touch, false);
    for (auto state = pointers.begin(); state != pointers.end();) {
        if (state->second.seen) {
            ++state;
            continue;
        }
        // The pointer vanished without a last report, so what it was over is told here before its
        // state goes.
        for (const Ref<Object>& object : state->second.over) {
            if (object) object->Notify(&Component::OnPointerExit);
        }
        state = pointers.erase(state);
    }

    ProcessMove();
    InputPlayer& actions = input.Player(player);
    Object* chosen = selected.Get();
    if (chosen && chosen->IsActive()) {
        if (actions.Pressed(submitAction)) chosen->Notify(&Component::OnSubmit);
        // The submit hook may have moved the selection or switched the object off; cancel must
        // then not reach the old one.
        if (chosen == selected.Get() && chosen->IsActive() && actions.Pressed(cancelAction))
            chosen->Notify(&Component::OnCancel);
    }

    // Wherever there is something to choose, the pointer shows.
    const auto& controls = Use<UserInterface>().Selectables();
    if (std::ranges::any_of(controls, [](const Selectable* each) { return each->IsInteractable(); }))
        input.KeepPointerFree();
}

void EventSystem::ProcessPointer(const Pointer& pointer, bool hovers) {
    PointerState& state = pointers[pointer.id];
    state.seen = true;
    // The mouse is over things at all times, a finger only while it touches. The frame of release
    // still counts, or a lifted finger could never click.
    const bool touching = hovers || pointer.held || pointer.pressed || pointer.released;
    std::vector<Ref<Object>> over = touching ? ChainAt(pointer.position) : std::vector<Ref<Object>>{};

    // Exits are sent before enters. An object in both chains hears neither, so moving between two
    // children of one panel does not make the panel leave and enter.
    for (const Ref<Object>& object : state.over) {
        if (object && !Holds(over, object.Get())) object->Notify(&Component::OnPointerExit);
    }
    const std::vector<Ref<Object>> before = std::exchange(state.over, over);
    for (const Ref<Object>& object : over) {
        if (object && !Holds(before, object.Get())) object->Notify(&Component::OnPointerEnter);
    }
    Selectable* control = ControlIn(over);
    // Only a mouse that moves with no button held: a page that opens under a resting mouse keeps its own
    // selection, and dragging a list does not choose what passes under the pointer. Fingers select by
    // pressing.
    const bool roams = hovers && pointer.delta != Vec2{0} && !pointer.held;
    // Comparing with the control of the frame before means that moving about inside one control
    // does not select it again, so a selection since moved by keys stays.
    if (hoverSelects && roams && control && control != ControlIn(before) && control->IsInteractable())
        SetSelected(&control->Owner());

    if (pointer.pressed) {
        // The press goes to the nearest control, so pressing a label inside a button presses the
        // button. Without a control it goes to the innermost object, and over nothing the target
        // is null.
        Object* target = control ? &control->Owner() : (over.empty() ? nullptr : over.front().Get());
        state.pressed = target;
        state.pressedAt = pointer.position;
        if (target) target->Notify(&Component::OnPointerDown);
        // A control that is not interactable still hears the press but is not selected.
        if (control && control->IsInteractable()) SetSelected(&control->Owner());
    }
    if (pointer.released && state.pressed) {
        Object* target = state.pressed.Get();
        // Cleared before the hooks, so one press gives one release.
        state.pressed = nullptr;
        // The release goes to the object that was pressed, wherever the pointer is now; the click
        // needs the pointer to be still over it.
        target->Notify(&Component::OnPointerUp);
        // Dragging a list is not choosing what the drag began on.
        const bool dragged = glm::distance(pointer.position, state.pressedAt) > dragThreshold &&
                             target->GetInParents<ScrollView>();
        if (Holds(over, target) && !dragged) target->Notify(&Component::OnPointerClick);
    }
    // A finger that has gone leaves what it was over.
    if (!hovers && !pointer.held) {
        for (const Ref<Object>& object : state.over) {
            if (object) object->Notify(&Component::OnPointerExit);
        }
        state.over.clear();
    }
}

void EventSystem::ProcessMove() {
    InputPlayer& actions = Use<Input>().Player(player);
    const Vec2 axes{actions.Axis(horizontalAxis), actions.Axis(verticalAxis)};
    Vec2 direction{0};
    // The stronger axis wins and a tie goes to the horizontal, so a diagonal gives one straight
    // move. Axes of 0.6 and 0.7 move up.
    if (std::abs(axes.x) >= std::abs(axes.y) && std::abs(axes.x) > moveThreshold) {
        direction = {axes.x > 0 ? 1 : -1, 0};
    } else if (std::abs(axes.y) > moveThreshold) {
        direction = {0, axes.y > 0 ? 1 : -1};
    }
    // A new direction, or letting go, starts the count again, so the next push moves at once
    // without waiting for the repeat.
    if (direction != moving) moves = 0;
    moving = direction;
    if (direction == Vec2{0}) return;

    const double now = Time().RealNow();
    if (moves > 0 && now < nextMove) return;
    // With a delay of 0.5 and a rate of 8, a held direction moves at 0, 0.5, 0.625 and 0.75
    // seconds. The floor of 0.01 keeps a rate of 0 from dividing by zero.
    nextMove = now + (moves == 0 ? repeatDelay : 1 / std::max(repeatRate, 0.01f));
    ++moves;
    Move(direction);
}

void EventSystem::Move(Vec2 direction) {
    Object* chosen = selected.Get();
    Selectable* from = chosen && chosen->IsActive() ? chosen->Get<Selectable>() : nullptr;
    // With no active control selected there is nothing to move from, so this move only brings the
    // selection back to firstSelected.
    if (!from) {
        if (firstSelected && firstSelected->IsActive()) SetSelected(firstSelected.Get());
        return;
    }
    Selectable* to = direction.x > 0   ? from->FindSelectableOnRight()
                     : direction.x < 0 ? from->FindSelectableOnLeft()
                     : direction.y > 0 ? from->FindSelectableOnUp()
                                       : from->FindSelectableOnDown();
    if (to) SetSelected(&to->Owner());
}

}  // namespace Tarnwick
