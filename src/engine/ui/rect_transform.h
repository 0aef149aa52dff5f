#pragma once

#include <glm/mat3x3.hpp>

#include "engine/scene/component.h"

namespace Tarnwick {

class Canvas;

/// A rectangle in interface units, with y up.
struct Rect {
    Vec2 min{0};
    Vec2 size{0};

    Vec2 Max() const { return min + size; }
    Vec2 Centre() const { return min + size / 2.0f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

/// Places an interface element in its parent's rectangle. Its anchors are points of the parent's rectangle
/// (0 to 1 on each axis); apart, they stretch it. The pivot is the point of its own rectangle that
/// `anchoredPosition` places, and about which the object's scale and rotation turn it. The size is
/// `sizeDelta` plus the distance between the anchors. All lengths are interface units: pixels of the
/// canvas's reference picture.
///
/// The interface works out every rectangle in the world's layout phase; between phases the values below
/// are those of the last one.
class RectTransform : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    /// The rectangle of the object, adding one if it has none.
    static RectTransform& Of(Object& object);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
    Vec2 anchoredPosition{0};

    /// Relative to the pivot.
    const Rect& GetRect() const { return rect; }
    Vec2 Size() const { return rect.size; }

    /// The parent's rectangle, or null for the top of a canvas.
    RectTransform* ParentRect() const;

    /// Sets the size along one axis (0 is x) while keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// Anchors the element to the parent's left (axis 0) or top (axis 1) edge, at a distance and a size.
    void SetInsetAndSizeFromParentEdge(int axis, float inset, float size);

    /// Where the pivot sits in the parent's rectangle, measured from the parent's pivot; the inverse sets
    /// `anchoredPosition`.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);

    /// From this rectangle's units, measured from its pivot, to pixels of the picture.
    const glm::mat3& ToScreen() const { return toScreen; }
    Vec2 ToScreen(Vec2 local) const { return Vec2(toScreen * glm::vec3(local, 1)); }
    Vec2 FromScreen(Vec2 pixel) const;

    /// The smallest upright box of pixels that holds the rectangle.
    Rect ScreenBounds() const;
    bool ContainsScreenPoint(Vec2 pixel) const { return rect.Contains(FromScreen(pixel)); }

    /// Works out this rectangle from its parent's, which must be current.
    void UpdateRect();

    /// The same for the whole branch.
    void UpdateRects();

    /// For the top of a canvas, which covers the picture.
    void PlaceAsCanvas(Vec2 canvasSize, float pixelsPerUnit);

    /// How many pixels of the picture one of this rectangle's units covers.
    float PixelsPerUnit() const;

private:
    Rect rect{{-50, -50}, {100, 100}};
    glm::mat3 toScreen{1};
};

}  // namespace Tarnwick
