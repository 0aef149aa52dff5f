#pragma once

#include <array>

#include "engine/scene/component.h"

namespace Tarnwick {

class RectTransform;

/// How a canvas turns the picture's size into its own.
enum class ScreenMatch { MatchWidthOrHeight, Expand, Shrink, ConstantPixelSize };
constexpr auto Names(ScreenMatch) {
    return std::array{"MatchWidthOrHeight", "Expand", "Shrink", "ConstantPixelSize"};
}

/// The top of a tree of interface elements, drawn over the scene and covering the whole picture. It is laid
/// out for `referenceResolution` and scaled to the picture: `Expand` keeps all of the reference size in
/// view, `Shrink` fills the picture with it, `MatchWidthOrHeight` blends between matching the width (0) and
/// the height (1).
class Canvas : public Component {
public:
    static void Describe(Type<Canvas>& type);

    /// Lays out every canvas now, so that rectangles and the layout are current.
    static void UpdateAllNow();

    std::string Problem() const override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Pixels of the picture to one interface unit, as of the last layout.
    float ScaleFactor() const { return scaleFactor; }

    /// Works out the scale for a picture of that size.
    float ScaleFor(Vec2 screen) const;

    RectTransform& Rectangle() const;

    int sortingOrder = 0;
    Vec2 referenceResolution{1920, 1080};
    ScreenMatch screenMatch = ScreenMatch::Expand;
    float matchWidthOrHeight = 0.5f;

private:
    friend class UserInterface;

    float scaleFactor = 1;
};

/// Makes the branch below it fainter, unable to be used, or let the pointer through. Groups multiply down
/// the tree, unless one ignores those above it.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    void SetAlpha(float value) { alpha = value; }
    void SetInteractable(bool value) { interactable = value; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

/// What the canvas groups above an object allow, all together.
struct GroupEffect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static GroupEffect Of(const Object& object);
};

}  // namespace Tarnwick
