#pragma once

#include <array>

#include "engine/scene/component.h"

namespace Tarnwick {

class RectTransform;

/// Something on an element that tells its parent's layout how large the element would like to be. A size
/// below 0 says nothing; of the sources on one object that say something, the highest priority wins, and
/// among equals the largest size. Inputs are worked out children first, widths before heights.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;

    virtual void CalculateHorizontalInput() {}
    virtual void CalculateVerticalInput() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

/// Something that sets sizes and positions: of its children, or (`ControlsSelf`) of its own element.
/// Parents are set before children, widths before heights.
class LayoutController {
public:
    virtual ~LayoutController() = default;

    virtual void SetHorizontalLayout() = 0;
    virtual void SetVerticalLayout() = 0;
    virtual bool ControlsSelf() const { return false; }
};

/// The sizes that an element's live sources report along an axis (0 is x).
namespace Layout {

float MinSize(const RectTransform& rect, int axis);
float PreferredSize(const RectTransform& rect, int axis);
float FlexibleSize(const RectTransform& rect, int axis);

/// Works out the sizes of a branch and lays it out now, children's inputs first. Its parent's rectangle
/// must be current.
void RebuildNow(RectTransform& rect);

/// Every canvas is laid out afresh in each layout phase, so marking a branch only says that it must be:
/// the next phase rebuilds it.
void MarkForRebuild(RectTransform& rect);

/// Works out the inputs of one branch along an axis, children first.
void CalculateInputs(Object& object, int axis);

}  // namespace Layout

/// Sizes that a designer sets on an element, over those of its text or image.
class LayoutElement : public Component, public LayoutSource {
public:
    static void Describe(Type<LayoutElement>& type);

    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }

    /// Layout groups pass over the element.
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    int layoutPriority = 1;
};

/// Where in its rectangle a layout group puts children that do not fill it.
enum class ChildAlignment {
    UpperLeft,
    UpperCentre,
    UpperRight,
    MiddleLeft,
    MiddleCentre,
    MiddleRight,
    LowerLeft,
    LowerCentre,
    LowerRight
};
constexpr auto Names(ChildAlignment) {
    return std::array{"UpperLeft",   "UpperCentre", "UpperRight",  "MiddleLeft", "MiddleCentre",
                      "MiddleRight", "LowerLeft",   "LowerCentre", "LowerRight"};
}

struct Padding {
    static void Describe(Type<Padding>& type);

    float left = 0, right = 0, top = 0, bottom = 0;

    /// Along an axis: left and right, or top and bottom.
    float Start(int axis) const { return axis == 0 ? left : top; }
    float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }
};

/// Places its active children, except those that ignore layout, in a row or a column, and reports the
/// sizes that they need together. Children are sized by their own sizes (`childControl…`) or keep theirs;
/// `childForceExpand…` lets them share the room that is left over as if each were flexible.
class LinearLayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    static void Describe(Type<LinearLayoutGroup>& type);

    void OnCreate() override;

    RectTransform& Rectangle() const;

    void CalculateHorizontalInput() override { CalculateAlong(0); }
    void CalculateVerticalInput() override { CalculateAlong(1); }
    float MinWidth() const override { return totals[0].min; }
    float PreferredWidth() const override { return totals[0].preferred; }
    float FlexibleWidth() const override { return totals[0].flexible; }
    float MinHeight() const override { return totals[1].min; }
    float PreferredHeight() const override { return totals[1].preferred; }
    float FlexibleHeight() const override { return totals[1].flexible; }

    void SetHorizontalLayout() override { SetAlong(0); }
    void SetVerticalLayout() override { SetAlong(1); }

    Padding padding;
    float spacing = 0;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

protected:
    explicit LinearLayoutGroup(bool vertical) : isVertical(vertical) {}

private:
    struct Totals {
        float min = 0, preferred = 0, flexible = 0;
    };

    std::vector<RectTransform*> Children() const;
    void CalculateAlong(int axis);
    void SetAlong(int axis);
    float StartOffset(int axis, float requiredWithoutPadding) const;
    Totals ChildSizes(const RectTransform& child, int axis) const;

    bool isVertical;
    std::array<Totals, 2> totals;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };
constexpr auto Names(FitMode) {
    return std::array{"Unconstrained", "MinSize", "PreferredSize"};
}

/// Sizes its own element to what the sources on it report, such as a layout group's total or a text's.
class ContentSizeFitter : public Component, public LayoutController {
public:
    static void Describe(Type<ContentSizeFitter>& type);

    void OnCreate() override;

    void SetHorizontalLayout() override { Fit(0); }
    void SetVerticalLayout() override { Fit(1); }
    bool ControlsSelf() const override { return true; }

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

private:
    void Fit(int axis);
};

}  // namespace Tarnwick
