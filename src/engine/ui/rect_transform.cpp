/*
 * Turns anchors, pivot and offsets into a rectangle in the element's own units and a matrix from
 * those units to pixels. Both flow from the top down: PlaceAsCanvas fixes the top, then
 * UpdateRects walks the active branch, each element reading its parent's finished rectangle and
 * matrix. The setters for size, inset and local position change only the anchor and offset fields,
 * so the rectangle and matrix stay as they were until the next update. Screen queries read that
 * last result.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/ui/canvas.h"

namespace Tarnwick {
namespace {

glm::mat3 Translation(Vec2 offset) {
    glm::mat3 matrix{1};
    matrix[2] = glm::vec3(offset, 1);
    return matrix;
}

/// The object's own turn about z and its scale in x and y.
glm::mat3 TurnAndScale(const Object& object) {
    const Vec3 right = object.LocalRotation() * kRight;
    // The angle is taken from where the x axis ends up in the plane.
    const float angle = std::atan2(right.y, right.x);
    const Vec2 scale{object.LocalScale()};
    glm::mat3 matrix{1};
    matrix[0] = glm::vec3(std::cos(angle) * scale.x, std::sin(angle) * scale.x, 0);
    matrix[1] = glm::vec3(-std::sin(angle) * scale.y, std::cos(angle) * scale.y, 0);
    return matrix;
}

}  // namespace

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("anchoredPosition", &RectTransform::anchoredPosition);
}

RectTransform& RectTransform::Of(Object& object) {
    RectTransform* found = object.Get<RectTransform>();
    return found ? *found : object.Add<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    // An element with a Canvas is a top even when nested under another rectangle, so UpdateRect
    // leaves it to PlaceAsCanvas.
    if (Owner().Get<Canvas>()) return nullptr;
    Object* parent = Owner().Parent();
    return parent ? parent->Get<RectTransform>() : nullptr;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->rect.size[axis] : 0;
    // The inverse of the sum in UpdateRect: in a parent 400 wide with anchors at 0.25 and 0.75, a
    // size of 300 needs a sizeDelta of 100.
    sizeDelta[axis] = size - parentSize * (anchorMax[axis] - anchorMin[axis]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(int axis, float inset, float size) {
    const float edge = axis == 0 ? 0.0f : 1.0f;
    anchorMin[axis] = anchorMax[axis] = edge;
    sizeDelta[axis] = size;
    // With y up, an inset from the top counts downwards. With the pivot at 0.5, inset 10 and size
    // 40 give 30 on x and -30 on y.
    anchoredPosition[axis] = axis == 0 ? inset + size * pivot.x : -inset - size * (1 - pivot.y);
}

Vec2 RectTransform::LocalPosition() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return anchoredPosition;
    const Rect& area = parent->rect;
    const Vec2 anchor = area.min + area.size * (anchorMin + (anchorMax - anchorMin) * pivot);
    return anchor + anchoredPosition;
}

void RectTransform::SetLocalPosition(Vec2 position) {
    anchoredPosition += position - LocalPosition();
}

Vec2 RectTransform::FromScreen(Vec2 pixel) const {
    const float determinant = glm::determinant(toScreen);
    // A branch scaled to nothing has no inverse; the far-off point makes hit tests on an ordinary
    // rectangle fail.
    if (std::abs(determinant) < 1e-12f) return Vec2(1e9f);
    return Vec2(glm::inverse(toScreen) * glm::vec3(pixel, 1));
}

Rect RectTransform::ScreenBounds() const {
    Vec2 low{1e9f}, high{-1e9f};
    // All four corners are needed, since a turned rectangle can have its extremes at any of them.
    for (const Vec2 corner :
         {rect.min, rect.Max(), Vec2{rect.min.x, rect.Max().y}, Vec2{rect.Max().x, rect.min.y}}) {
        const Vec2 pixel = ToScreen(corner);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return {low, high - low};
}

void RectTransform::UpdateRect() {
    const RectTransform* parent = ParentRect();
    if (!parent) return;
    const Rect& area = parent->rect;
    const Vec2 low = area.min + area.size * anchorMin;
    const Vec2 high = area.min + area.size * anchorMax;
    rect.size = high - low + sizeDelta;
    // Puts the pivot at the local origin: a width of 200 with pivot 0.25 runs from -50 to 150.
    rect.min = -pivot * rect.size;
    const Vec2 placed = low + (high - low) * pivot + anchoredPosition;
    // Applied from right to left: scale and turn about the pivot, move within the parent, then the
    // parent's own mapping.
    toScreen = parent->toScreen * Translation(placed) * TurnAndScale(Owner());
}

void RectTransform::UpdateRects() {
    UpdateRect();
    for (Object* child : Owner().Children()) {
        if (!child->IsActiveSelf()) continue;
        // A child without a rectangle ends the walk, so rectangles beneath it are not updated
        // here.
        if (RectTransform* below = child->Get<RectTransform>()) below->UpdateRects();
    }
}

void RectTransform::PlaceAsCanvas(Vec2 canvasSize, float pixelsPerUnit) {
    anchorMin = anchorMax = pivot = Vec2(0.5f);
    sizeDelta = canvasSize;
    anchoredPosition = Vec2(0);
    rect = {-canvasSize / 2.0f, canvasSize};
    glm::mat3 scale{1};
    scale[0][0] = scale[1][1] = pixelsPerUnit;
    // Moves the centred origin to the middle of the picture: 800 by 600 units at 2 pixels each put
    // it at pixel (800, 600).
    toScreen = Translation(canvasSize * pixelsPerUnit / 2.0f) * scale;
}

float RectTransform::PixelsPerUnit() const {
    // The determinant scales areas, so its root is a mean length: scales of 2 and 8 give 4.
    return std::sqrt(std::abs(glm::determinant(toScreen)));
}

}  // namespace Tarnwick
