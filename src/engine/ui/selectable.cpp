/*
 * Gives controls their state, tint and keyboard neighbours, and builds buttons and toggles on top.
 * State is derived afresh from the interactable flags, the press and hover fields and the event
 * system's current selection; ApplyTint turns it into a colour and fades the target graphic
 * towards it, once a frame and on selection changes. Enabled controls register with UserInterface,
 * whose list FindSelectable searches for the best neighbour in a direction. Submitting a button or
 * toggle flashes it as pressed and then goes through Press or Flip, which check again that the
 * control is live and interactable.
 */
#include "engine/ui/selectable.h"

#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/user_interface.h"

namespace Tarnwick {
namespace {

Color Scaled(Color color, float factor) {
    // Alpha is scaled too, and each channel stops at 1: 0.6 with a multiplier of 2 gives 1.
    return {Clamp01(color.r * factor), Clamp01(color.g * factor), Clamp01(color.b * factor),
            Clamp01(color.a * factor)};
}

/// The point where a ray from the middle of the box in a direction leaves it.
Vec2 EdgeToward(const Rect& box, Vec2 direction) {
    const Vec2 half = box.size / 2.0f;
    // The nearer side decides. For half sizes 50 and 10 and direction (0.6, 0.8) the distances are
    // about 83 and 12.5, so the ray leaves through the top. The huge value rules out a side that
    // the ray runs parallel to.
    const Vec2 scaled{direction.x == 0 ? 1e9f : half.x / std::abs(direction.x),
                      direction.y == 0 ? 1e9f : half.y / std::abs(direction.y)};
    return box.Centre() + direction * std::min(scaled.x, scaled.y);
}

// Used for searched and for named neighbours alike, so a control whose mode is None is never
// reached by navigation.
bool CanTakeSelection(const Selectable* target) {
    return target && target->IsLive() && target->IsInteractable() &&
           target->navigation.mode != NavigationMode::None;
}

}  // namespace

void Navigation::Describe(Type<Navigation>& type) {
    type.Field("mode", &Navigation::mode)
        .Field("selectOnUp", &Navigation::selectOnUp)
        .Field("selectOnDown", &Navigation::selectOnDown)
        .Field("selectOnLeft", &Navigation::selectOnLeft)
        .Field("selectOnRight", &Navigation::selectOnRight);
}

void ColorBlock::Describe(Type<ColorBlock>& type) {
    type.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

Color ColorBlock::For(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted:
            return Scaled(highlightedColor, colorMultiplier);
        case SelectionState::Pressed:
            return Scaled(pressedColor, colorMultiplier);
        case SelectionState::Selected:
            return Scaled(selectedColor, colorMultiplier);
        case SelectionState::Disabled:
            return Scaled(disabledColor, colorMultiplier);
        default:
            return Scaled(normalColor, colorMultiplier);
    }
}

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("colors", &Selectable::colors)
        .Field("navigation", &Selectable::navigation)
        .Operation("SetInteractable", &Selectable::SetInteractable)
        .Operation("Select", &Selectable::Select);
}

void Selectable::OnCreate() {
    RectTransform::Of(Owner());
    // A graphic that was already assigned is kept.
    if (!targetGraphic) targetGraphic = Owner().Get<Graphic>();
}

void Selectable::OnEnable() {
    Use<UserInterface>().Add(*this);
    ApplyTint(true);
}

void Selectable::OnDisable() {
    Use<UserInterface>().Remove(*this);
    // Cleared before the tint is applied, because State reads these fields.
    hovered = pressed = false;
    pressedUntil = -1;
    ApplyTint(true);
}

void Selectable::OnFrame() {
    ApplyTint(false);
}

void Selectable::OnSelect() {
    ApplyTint(false);
}

void Selectable::OnDeselect() {
    ApplyTint(false);
}

bool Selectable::IsInteractable() const {
    // Both the control's own flag and the effect of its groups must allow it.
    return interactable && GroupEffect::Of(Owner()).interactable;
}

bool Selectable::IsSelected() const {
    const EventSystem* events = EventSystem::Current();
    return events && events->CurrentSelected() == &Owner();
}

SelectionState Selectable::State() const {
    // The order of the tests is the ranking: a disabled control never looks pressed, and a
    // selected one that is held down shows as pressed.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed || Time().RealNow() < pressedUntil) return SelectionState::Pressed;
    if (IsSelected()) return SelectionState::Selected;
    // One control stands out at a time: a pointer resting on this one while the keys have chosen another
    // leaves it plain, since submitting goes to the chosen one.
    const EventSystem* events = EventSystem::Current();
    const Object* chosen = events ? events->CurrentSelected() : nullptr;
    // A selection whose object is no longer active does not hold back the highlight.
    if (hovered && !(chosen && chosen->IsActive())) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Current(); events && IsLive()) events->SetSelected(&Owner());
}

void Selectable::FlashPressed() {
    // Submitting does not set the pressed field, so a deadline stands in for it. The minimum of
    // 0.1 keeps the flash visible even when the fade duration is 0.
    pressedUntil = Time().RealNow() + std::max(colors.fadeDuration, 0.1f);
}

void Selectable::ApplyTint(bool instantly) {
    const Color wanted = IsLive() ? colors.For(State()) : colors.For(SelectionState::Normal);
    const double now = Time().RealNow();
    // A new target starts from the tint now on show, so a change in the middle of a fade does not
    // jump. While the target stays the same, the start time must stay too, or the fade would never
    // finish.
    if (wanted != fadeTo) {
        fadeFrom = shownTint;
        fadeTo = wanted;
        fadeStart = now;
    }
    // The test for 0 or less also keeps such a duration out of the division.
    const float progress = instantly || colors.fadeDuration <= 0
                               ? 1
                               : static_cast<float>((now - fadeStart) / colors.fadeDuration);
    shownTint = Lerp(fadeFrom, fadeTo, progress);
    if (targetGraphic) targetGraphic->tint = shownTint;
}

Selectable* Selectable::FindSelectable(Vec2 direction) const {
    // Normalising a zero vector would give values that are not numbers.
    if (glm::length(direction) < 1e-6f) return nullptr;
    direction = glm::normalize(direction);
    // Measuring from the edge rather than the centre keeps a wide control's own width out of the
    // distance to its neighbours.
    const Vec2 from = EdgeToward(RectTransform::Of(Owner()).ScreenBounds(), direction);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* other : Use<UserInterface>().Selectables()) {
        if (other == this || !CanTakeSelection(other)) continue;
        const Vec2 toward = RectTransform::Of(other->Owner()).ScreenBounds().Centre() - from;
        const float along = glm::dot(direction, toward);
        // Drops controls level with or behind the edge, and ensures that the squared distance
        // below is not zero.
        if (along <= 0) continue;
        // Nearer and straighter ahead both count.
        const float score = along / glm::dot(toward, toward);
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

namespace {

Selectable* Choose(const Selectable& from, const Ref<Selectable>& named, Vec2 direction, bool horizontal) {
    switch (from.navigation.mode) {
        case NavigationMode::None:
            return nullptr;
        case NavigationMode::Explicit:
            // A named neighbour that cannot take the selection ends the move; there is no search
            // for another.
            return CanTakeSelection(named.Get()) ? named.Get() : nullptr;
        case NavigationMode::Horizontal:
            // The single-axis modes refuse moves along the other axis, and like the default mode
            // they ignore the named neighbours.
            return horizontal ? from.FindSelectable(direction) : nullptr;
        case NavigationMode::Vertical:
            return horizontal ? nullptr : from.FindSelectable(direction);
        default:
            return from.FindSelectable(direction);
    }
}

}  // namespace

Selectable* Selectable::FindSelectableOnUp() const {
    // Screen pixels have y up here, so up is positive.
    return Choose(*this, navigation.selectOnUp, {0, 1}, false);
}

Selectable* Selectable::FindSelectableOnDown() const {
    return Choose(*this, navigation.selectOnDown, {0, -1}, false);
}

Selectable* Selectable::FindSelectableOnLeft() const {
    return Choose(*this, navigation.selectOnLeft, {-1, 0}, true);
}

Selectable* Selectable::FindSelectableOnRight() const {
    return Choose(*this, navigation.selectOnRight, {1, 0}, true);
}

void Button::Describe(Type<Button>& type) {
    type.Field("onClick", &Button::onClick).Operation("Press", &Button::Press);
}

void Button::OnSubmit() {
    // Tested before the flash, so a refused submit leaves no pressed deadline behind.
    if (!IsInteractable()) return;
    FlashPressed();
    Press();
}

void Button::Press() {
    // Press is also offered as an operation, so it makes its own checks; called that way it does
    // not flash.
    if (IsLive() && IsInteractable()) onClick.Invoke();
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Operation("SetIsOn", &Toggle::SetIsOn)
        .Operation("Flip", &Toggle::Flip);
}

void Toggle::OnCreate() {
    // The base sets up the rectangle and the target graphic, which an override would otherwise
    // skip.
    Selectable::OnCreate();
    // Shows the initial value without invoking onValueChanged.
    ShowState();
}

void Toggle::OnSubmit() {
    if (!IsInteractable()) return;
    FlashPressed();
    Flip();
}

void Toggle::SetIsOn(bool value) {
    // Setting the same value again raises no event, so a listener that writes the current value
    // back does not loop.
    if (value == isOn) return;
    isOn = value;
    // The field and the graphic are up to date before the listeners run, so they see the new
    // state.
    ShowState();
    onValueChanged.Invoke();
}

void Toggle::Flip() {
    // Only flipping depends on the control being usable; SetIsOn also changes a disabled toggle.
    if (IsLive() && IsInteractable()) SetIsOn(!isOn);
}

void Toggle::ShowState() {
    // Switches the graphic component rather than its object, and a toggle without one still keeps
    // its value.
    if (graphic) graphic->SetEnabled(isOn);
}

}  // namespace Tarnwick
