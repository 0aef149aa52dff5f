/*
 * Turns a string and its style into glyph quads for the draw list, and tells the layout system how
 * large the text would like to be. Two layouts are kept apart: `layout` holds the text in its real
 * rectangle for drawing, `measure` holds it in a box with an open side. The height is measured at
 * the rectangle's present width, so that width must be settled before the vertical input is
 * calculated.
 */
#include "engine/ui/text.h"

#include "engine/content/type.h"
#include "engine/render/draw_list.h"
#include "engine/text/font.h"
#include "engine/ui/rect_transform.h"

namespace Tarnwick {

void Text::Describe(Type<Text>& type) {
    type.Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("minFontSize", &Text::minFontSize)
        .Field("alignment", &Text::alignment)
        .Field("verticalAlignment", &Text::verticalAlignment)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("outlineColor", &Text::outlineColor)
        .Field("outlineWidth", &Text::outlineWidth)
        .Operation("SetText", &Text::SetText)
        .Operation("SetFont", &Text::SetFont);
}

std::string Text::Problem() const {
    if (!font) return "a text needs a font";
    if (!(fontSize > 0)) return "a text's size must be above 0";
    return {};
}

TextStyle Text::Style() const {
    return {.font = font,
            .size = fontSize,
            .minSize = minFontSize,
            .align = alignment,
            .verticalAlign = verticalAlignment,
            .wrap = wrap,
            .lineSpacing = lineSpacing};
}

const TextLayout& Text::Laid() {
    layout.Set(text, Style(), Rectangle().Size());
    return layout;
}

void Text::CalculateHorizontalInput() {
    // Shrinking is switched off for measuring, so the preferred size is that of the text at its
    // full `fontSize`. With both sides unbounded, no line is wrapped for lack of width.
    TextStyle style = Style();
    style.minSize = 0;
    measure.Set(text, style, Vec2(TextLayout::kUnbounded));
    preferred.x = measure.Size().x;
}

void Text::CalculateVerticalInput() {
    TextStyle style = Style();
    style.minSize = 0;
    measure.Set(text, style, {Rectangle().Size().x, TextLayout::kUnbounded});
    preferred.y = measure.Size().y;
}

void Text::Draw(DrawList& list, Color shown) {
    if (shown.a <= 0 || text.empty()) return;
    const RectTransform& rect = Rectangle();
    const TextLayout& laid = Laid();
    const float pixels = rect.PixelsPerUnit();
    const glm::mat3& matrix = rect.ToScreen();
    // True when the matrix neither turns, shears nor mirrors. Then plain rectangles snapped to a
    // pixel will do; otherwise each corner goes through the matrix by itself.
    const bool upright = std::abs(matrix[0][1]) < 1e-4f && std::abs(matrix[1][0]) < 1e-4f &&
                         matrix[0][0] > 0 && matrix[1][1] > 0;

    // Glyphs are drawn for whole pixels from the corner of the box, so the corner goes on one.
    const Vec2 corner = glm::round(rect.ToScreen(rect.GetRect().min));
    const std::span<const TextQuad> quads = laid.Quads(pixels, shown);
    const auto add = [&](const TextQuad& quad, Vec2 offset, Color color) {
        if (upright) {
            list.AddRect(corner + offset + quad.min * pixels, corner + offset + quad.max * pixels, color,
                         quad.texture, quad.uvMin, quad.uvMax);
            return;
        }
        const Vec2 low = rect.GetRect().min + quad.min, high = rect.GetRect().min + quad.max;
        list.AddQuad({{{rect.ToScreen(low) + offset, quad.uvMin, color},
                       {rect.ToScreen({high.x, low.y}) + offset, {quad.uvMax.x, quad.uvMin.y}, color},
                       {rect.ToScreen(high) + offset, quad.uvMax, color},
                       {rect.ToScreen({low.x, high.y}) + offset, {quad.uvMin.x, quad.uvMax.y}, color}}},
                     quad.texture);
    };
    // The rim: the glyphs again, behind, shifted to the eight points of the compass.
    const float rim = outlineWidth * pixels;
    if (outlineColor.a > 0 && rim > 0) {
        // A diagonal step of 0.7071 on both axes is about as long as a straight one. A rim of 3
        // pixels gives 2.12, rounded to 2.
        const float slant = std::round(rim * 0.7071f);
        const Vec2 offsets[] = {{rim, 0},       {-rim, 0},       {0, rim},        {0, -rim},
                                {slant, slant}, {-slant, slant}, {slant, -slant}, {-slant, -slant}};
        for (const Vec2 offset : offsets) {
            // The rim's alpha is multiplied by the glyph's, so both fade together: 0.5 on a glyph
            // at 0.5 gives 0.25.
            for (const TextQuad& quad : quads)
                add(quad, glm::round(offset), outlineColor.WithAlpha(outlineColor.a * quad.color.a));
        }
    }
    // The fills come after all the rims, or a glyph's rim would cover its neighbour.
    for (const TextQuad& quad : quads) add(quad, Vec2{0}, quad.color);
}

}  // namespace Tarnwick
