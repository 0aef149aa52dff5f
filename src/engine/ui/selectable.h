#pragma once

#include <array>

#include "engine/scene/responses.h"
#include "engine/ui/graphic.h"

namespace Tarnwick {

class Selectable;

enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };
constexpr auto Names(NavigationMode) {
    return std::array{"None", "Horizontal", "Vertical", "Automatic", "Explicit"};
}

/// Where the selection goes from a control. Automatic finds the nearest live control in the direction on
/// the picture; `Horizontal` and `Vertical` do so along one axis only; `Explicit` goes to the controls named.
struct Navigation {
    static void Describe(Type<Navigation>& type);

    NavigationMode mode = NavigationMode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// The tints of a control's graphic in each state.
struct ColorBlock {
    static void Describe(Type<ColorBlock>& type);

    Color normalColor = kWhite;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  ///< Real seconds.

    Color For(SelectionState state) const;
};

/// A control that the event system can select, navigate between and point at. It shows its state by
/// tinting `targetGraphic` (by default the graphic on its object). It cannot be used while it is not
/// `interactable` or a canvas group above says so.
class Selectable : public Component {
public:
    static void Describe(Type<Selectable>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerEnter() override { hovered = true; }
    void OnPointerExit() override { hovered = false; }
    void OnPointerDown() override { pressed = true; }
    void OnPointerUp() override { pressed = false; }

    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }

    /// Highlighted while the pointer is on it, unless another control is the selected one: then only that
    /// one shows.
    SelectionState State() const;
    bool IsSelected() const;

    /// Makes this the event system's selected control.
    void Select();

    /// The control to which the selection moves in a direction on the picture; null if there is none.
    Selectable* FindSelectable(Vec2 direction) const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    Navigation navigation;

protected:
    /// Shows the pressed state for a moment, as a key does not hold it.
    void FlashPressed();

private:
    void ApplyTint(bool instantly);

    bool hovered = false;
    bool pressed = false;
    double pressedUntil = -1;
    Color shownTint = kWhite;
    Color fadeFrom = kWhite;
    Color fadeTo = kWhite;
    double fadeStart = 0;
};

/// A control that does what its `onClick` responses say when it is clicked, tapped or submitted.
class Button : public Selectable {
public:
    static void Describe(Type<Button>& type);

    void OnPointerClick() override { Press(); }
    void OnSubmit() override;

    /// Runs the responses if the button can be used.
    void Press();

    Responses onClick;
};

/// A control that is on or off, and shows `graphic` while it is on.
class Toggle : public Selectable {
public:
    static void Describe(Type<Toggle>& type);

    void OnCreate() override;
    void OnPointerClick() override { Flip(); }
    void OnSubmit() override;

    void SetIsOn(bool value);
    void Flip();

    bool isOn = true;
    Ref<Graphic> graphic;
    Responses onValueChanged;

private:
    void ShowState();
};

}  // namespace Tarnwick
