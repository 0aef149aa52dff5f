/*
 * Draws an image as textured quads in its element's rectangle. Draw rejects what cannot be seen,
 * then hands over to DrawSliced, to DrawFilled or to a single full box. Positions are worked out
 * as shares of an area from 0 to 1 and pass through RectTransform::ToScreen only at the end.
 * Except in the sliced form, the same shares serve as texture coordinates, so a partial fill crops
 * the picture and does not squeeze it.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/content/type.h"
#include "engine/render/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace Tarnwick {
namespace {

/// Draws part of a rectangle, given by shares of it from 0 to 1, with the same share of the picture.
struct Painter {
    DrawList& list;
    const RectTransform& rect;
    Rect area;
    Texture* texture;
    Color color;
    Material* material = nullptr;

    Vec2 Point(Vec2 share) const { return rect.ToScreen(area.min + area.size * share); }

    void Quad(std::array<Vec2, 4> shares) const {
        std::array<DrawList::Corner, 4> corners;
        for (std::size_t i = 0; i < 4; ++i) corners[i] = {Point(shares[i]), shares[i], color};
        list.AddQuad(corners, texture, material);
    }

    // Corners run from the low one along x, to the high one, and back along the other side.
    void Box(Vec2 low, Vec2 high) const { Quad({low, {high.x, low.y}, high, {low.x, high.y}}); }
};

/// Where a ray from the centre of the square from -1 to 1 leaves it, as a share of the square.
Vec2 Edge(float radians) {
    const Vec2 direction{std::cos(radians), std::sin(radians)};
    // The larger part of a unit vector is at least about 0.7, so this never divides by zero.
    // Stretching that part to 1 puts the point on the square: an angle of 0 gives {1, 0.5} and an
    // eighth of a turn gives {1, 1}.
    const float reach = 1 / std::max(std::abs(direction.x), std::abs(direction.y));
    return (direction * reach + 1.0f) / 2.0f;
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Field("sprite", &Image::sprite)
        .Field("material", &Image::material)
        .Field("type", &Image::type)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("border", &Image::border)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
        .Field("fillCenter", &Image::fillCenter)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Operation("SetFillAmount", &Image::SetFillAmount);
}

std::string Image::Problem() const {
    if (!(pixelsPerUnitMultiplier > 0)) return "pixelsPerUnitMultiplier must be above 0";
    // A radial fill can start at four edges, a straight one at two ends. The origin is not checked
    // for other types, which do not use it.
    const int origins = type != ImageType::Filled ? 1 : fillMethod == FillMethod::Radial360 ? 4 : 2;
    if (type == ImageType::Filled && (fillOrigin < 0 || fillOrigin >= origins))
        return fmt::format("fillOrigin must be from 0 to {} for this fill", origins - 1);
    return {};
}

float Image::PreferredWidth() const {
    return sprite ? static_cast<float>(sprite->Size().x) : 0;
}

float Image::PreferredHeight() const {
    return sprite ? static_cast<float>(sprite->Size().y) : 0;
}

void Image::Draw(DrawList& list, Color shown) {
    if (shown.a <= 0) return;
    const RectTransform& rect = Rectangle();
    Rect area = rect.GetRect();
    if (area.size.x <= 0 || area.size.y <= 0) return;
    // Without a sprite or a border there is nothing to slice, and the image is drawn by the plain
    // path below.
    if (type == ImageType::Sliced && sprite && glm::length(border) > 0) return DrawSliced(list, shown);

    if (preserveAspect && sprite && sprite->Size().y > 0) {
        const float aspect = static_cast<float>(sprite->Size().x) / static_cast<float>(sprite->Size().y);
        // An area of 200 by 100 is wider than a square picture, so the height decides and the
        // result is 100 by 100.
        const Vec2 fitted = area.size.x / area.size.y > aspect ? Vec2{area.size.y * aspect, area.size.y}
                                                               : Vec2{area.size.x, area.size.x / aspect};
        // The pivot shares out the room left over: 100 spare units with a pivot of 0.5 move the
        // picture in by 50.
        area = {area.min + (area.size - fitted) * rect.pivot, fitted};
    }
    if (type == ImageType::Filled) return DrawFilled(list, shown, area);
    Painter{list, rect, area, sprite.Get(), shown, material.Get()}.Box(Vec2{0}, Vec2{1});
}

void Image::DrawSliced(DrawList& list, Color shown) {
    const RectTransform& rect = Rectangle();
    const Rect area = rect.GetRect();
    const Vec2 pixels{sprite->Size()};
    if (pixels.x <= 0 || pixels.y <= 0) return;

    // Left, bottom, right, top; corners shrink together where the rectangle is too small for them.
    const float multiplier = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
    // From the picture's pixels to interface units: a border of 10 with a multiplier of 2 is shown
    // 5 units wide.
    Vec4 units = border / multiplier;
    // Borders of 30 and 30 in a width of 40 are both scaled by 40 / 60 to 20, so they meet and do
    // not overlap. Each axis shrinks by itself.
    for (const int axis : {0, 1}) {
        const float both = units[axis] + units[axis + 2];
        if (both > area.size[axis] && both > 0) {
            units[axis] *= area.size[axis] / both;
            units[axis + 2] *= area.size[axis] / both;
        }
    }
    // The four cuts on each axis, as shares of the rectangle here and of the picture below. The
    // picture's cuts keep the full border even where the shown one has shrunk, so a corner is
    // scaled down whole.
    const std::array<float, 4> xs{0, units.x / area.size.x, 1 - units.z / area.size.x, 1};
    const std::array<float, 4> ys{0, units.y / area.size.y, 1 - units.w / area.size.y, 1};
    const std::array<float, 4> us{0, border.x / pixels.x, 1 - border.z / pixels.x, 1};
    const std::array<float, 4> vs{0, border.y / pixels.y, 1 - border.w / pixels.y, 1};

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            // Skips cells without area, such as the middle column when the side borders meet, or
            // the edge cells where a border is 0.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            std::array<DrawList::Corner, 4> corners;
            const std::array<std::array<std::size_t, 2>, 4> around{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
            for (std::size_t i = 0; i < 4; ++i) {
                const std::size_t x = column + around[i][0], y = row + around[i][1];
                corners[i] = {
                    rect.ToScreen(area.min + area.size * Vec2{xs[x], ys[y]}), {us[x], vs[y]}, shown};
            }
            list.AddQuad(corners, sprite.Get(), material.Get());
        }
    }
}

void Image::DrawFilled(DrawList& list, Color shown, Rect area) {
    // The field can be set without SetFillAmount, so its range is enforced again here.
    const float amount = Clamp01(fillAmount);
    if (amount <= 0) return;
    const Painter paint{list, Rectangle(), area, sprite.Get(), shown, material.Get()};
    const bool fromFar = fillOrigin == 1;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            return fromFar ? paint.Box({1 - amount, 0}, {1, 1}) : paint.Box({0, 0}, {amount, 1});
        case FillMethod::Vertical:
            return fromFar ? paint.Box({0, 1 - amount}, {1, 1}) : paint.Box({0, 0}, {1, amount});
        case FillMethod::Radial360:
            break;
    }

    // Round from the middle of an edge, in steps that each end at a corner or an edge's middle, so that
    // every step is one triangle.
    constexpr float kEighth = std::numbers::pi_v<float> / 4;
    // Angles run anticlockwise from the right: bottom, right, top and left, matching fillOrigin 0
    // to 3.
    const std::array<float, 4> starts{-2 * kEighth, 0, 2 * kEighth, 4 * kEighth};
    const float start = starts[static_cast<std::size_t>(std::clamp(fillOrigin, 0, 3))];
    const float direction = fillClockwise ? -1.0f : 1.0f;
    const float sweep = amount * 8 * kEighth;
    // An amount of 0.3 sweeps 2.4 eighths: two full steps and one of 0.4. The small margin keeps
    // rounding in the sum from adding a sliver at the end.
    for (float done = 0; done < sweep - 1e-5f; done += kEighth) {
        const float from = start + direction * done;
        const float to = start + direction * std::min(done + kEighth, sweep);
        const Vec2 centre{0.5f}, a = Edge(from), b = Edge(to);
        // The last corner is repeated, which folds the quad into a single triangle.
        paint.Quad({centre, a, b, b});
    }
}

}  // namespace Tarnwick
