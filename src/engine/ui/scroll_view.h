#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Tarnwick {

class RectTransform;

/// Cuts off what its element's children draw outside its rectangle, and the pointer there.
class RectMask : public Component {
public:
    void OnCreate() override;
};

/// Shows part of a larger `content` through `viewport` (by default its own element): the wheel and a
/// dragging finger or mouse move it, it never leaves more of the viewport empty than it must, and a
/// newly selected control inside it is brought into view.
class ScrollView : public Component {
public:
    static void Describe(Type<ScrollView>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// After the layout: follows the selection, keeps the content in bounds and places it.
    void AfterLayout();

    /// 0 is the left or the bottom, 1 the right or the top.
    void SetNormalizedPosition(Vec2 position);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 60;  ///< Interface units per notch of the wheel.
    bool keepSelectionInView = true;

private:
    /// Moves the content by pixels of the picture.
    void Shift(Vec2 pixels);

    Ref<Object> lastSelected;
    int dragging = -2;
    Vec2 dragFrom{0};
    std::optional<Vec2> wantedPosition;
};

}  // namespace Tarnwick
