/*
 * Feeds on-screen buttons and sticks into the input players as virtual actions. Each frame a
 * control compares the current touches with its rectangle and passes the result to `Hold` or
 * `Steer`, which write to the input only when the value changes. Disabling a control sends zero
 * through the same path, so no action stays held.
 */
#include "engine/ui/touch_controls.h"

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Tarnwick {

void TouchButton::Describe(Type<TouchButton>& type) {
    type.Field("action", &TouchButton::action, Required)
        .Field("player", &TouchButton::player)
        .Field("pressedTint", &TouchButton::pressedTint)
        .Field("interactable", &TouchButton::interactable);
}

void TouchButton::OnCreate() {
    RectTransform::Of(Owner());
}

void TouchButton::OnFrame() {
    const RectTransform& rect = RectTransform::Of(Owner());
    bool touched = false;
    // No finger is remembered: one that slides onto the button presses it, and one that slides off
    // lets go.
    for (const Pointer& touch : Use<Input>().Touches()) {
        touched = touched || ((touch.held || touch.pressed) && rect.ContainsScreenPoint(touch.position));
    }
    touched = touched && interactable;
    Hold(touched);
}

void TouchButton::OnDisable() {
    Hold(false);
}

void TouchButton::Hold(bool value) {
    if (value == held) return;
    held = value;
    Use<Input>().Player(player).SetVirtual(action, held ? 1.0f : 0.0f);
    if (Image* image = Owner().Get<Image>()) image->tint = held ? pressedTint : kWhite;
}

void TouchStick::Describe(Type<TouchStick>& type) {
    type.Field("horizontalAction", &TouchStick::horizontalAction)
        .Field("verticalAction", &TouchStick::verticalAction)
        .Field("player", &TouchStick::player)
        .Field("radius", &TouchStick::radius)
        .Field("deadZone", &TouchStick::deadZone)
        .Field("knob", &TouchStick::knob);
}

std::string TouchStick::Problem() const {
    if (!(radius > 0)) return "a stick's radius must be above 0";
    if (!(deadZone >= 0 && deadZone < 1)) return "a dead zone must be at least 0 and below 1";
    return {};
}

void TouchStick::OnCreate() {
    RectTransform::Of(Owner());
}

void TouchStick::OnFrame() {
    const RectTransform& rect = RectTransform::Of(Owner());
    const Pointer* held = nullptr;
    // Only a touch that begins on the stick, while no other finger has it, is adopted. After that
    // it is followed by its id, even outside the rectangle.
    for (const Pointer& touch : Use<Input>().Touches()) {
        if (finger == kNoFinger && touch.pressed && rect.ContainsScreenPoint(touch.position))
            finger = touch.id;
        if (touch.id == finger) held = &touch;
    }
    if (!held || !held->held) {
        finger = kNoFinger;
        return Steer(Vec2{0});
    }
    const float reach = radius * rect.PixelsPerUnit();
    if (reach <= 0) return;
    const Vec2 offset = (held->position - rect.ToScreen(rect.GetRect().Centre())) / reach;
    const float length = glm::length(offset);
    Vec2 steer{0};
    // The range from the dead zone to 1 is stretched to 0 to 1, so steering starts without a jump.
    // With a dead zone of 0.15, a length of 0.575 gives 0.425 / 0.85 = 0.5.
    if (length > deadZone) steer = offset / length * InverseLerp(deadZone, 1, std::min(length, 1.0f));
    Steer(steer);
    // This must follow `Steer`, which puts the knob back in the middle for a zero value. Within
    // the dead zone the knob still shows the finger.
    if (knob) knob->anchoredPosition = length > 1 ? offset / length * radius : offset * radius;
}

void TouchStick::OnDisable() {
    finger = kNoFinger;
    Steer(Vec2{0});
}

void TouchStick::Steer(Vec2 newValue) {
    // Done before the early return, because the value may already be zero while the knob is off
    // centre within the dead zone.
    if (newValue == Vec2{0} && knob) knob->anchoredPosition = Vec2{0};
    if (newValue == value) return;
    value = newValue;
    InputPlayer& actions = Use<Input>().Player(player);
    actions.SetVirtual(horizontalAction, value.x);
    actions.SetVirtual(verticalAction, value.y);
}

}  // namespace Tarnwick
