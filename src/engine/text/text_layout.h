#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace Tarnwick {

class Font;
class Texture;
class Typeface;

enum class TextAlign { Left, Centre, Right };
constexpr auto Names(TextAlign) {
    return std::array{"Left", "Centre", "Right"};
}

enum class TextVerticalAlign { Top, Middle, Bottom };
constexpr auto Names(TextVerticalAlign) {
    return std::array{"Top", "Middle", "Bottom"};
}

struct TextStyle {
    Ref<Font> font;
    float size = 36;
    float minSize = 0;  ///< If above 0, text that does not fit shrinks, down to this size.
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wrap = true;
    float lineSpacing = 1;  ///< A factor on the usual distance between lines.

    bool operator==(const TextStyle&) const = default;
};

/// A glyph or an icon, ready to draw. `min` and `uvMin` are its bottom left corner.
struct TextQuad {
    Texture* texture;
    Vec2 min, max;
    Vec2 uvMin, uvMax;
    Color color;
};

/// Rich text, shaped and broken into the lines of a box. It needs no graphics device. Coordinates start at
/// the box's bottom left corner, with y up.
///
/// `<sprite name="x">` shows art/icons/x.svg, in the text's colour if the tag also says `tint=1`.
/// `<size=40px>` sets the size until `</size>` or the end. Anything else is shown as it stands.
class TextLayout {
public:
    /// A width or height that never limits the text, for measuring.
    static constexpr float kUnbounded = 1e6f;

    /// Lays the text out. Costs next to nothing if nothing has changed, so it can be called every frame.
    void Set(std::string_view text, const TextStyle& style, Vec2 box);

    /// The width of the longest line, and the height of all lines.
    Vec2 Size() const { return extent; }
    int LineCount() const { return static_cast<int>(lines.size()); }

    /// The style's size, or what it had to shrink to.
    float FittedSize() const { return style.size * shrink; }

    /// The text leaves the box, or stays inside only by splitting a word.
    bool Overflows() const { return overflows; }

    /// How many characters no font has, and how many icons do not exist.
    int MissingGlyphs() const { return missing; }

    /// The text's pictures, made to be sharp where one unit covers that many pixels. They are best drawn
    /// with the box's corner on a whole pixel, and are valid until the next call on any layout.
    std::span<const TextQuad> Quads(float pixelsPerUnit, Color color) const;

private:
    /// A glyph, or an icon if it has no face. Lengths are those before shrinking.
    struct Piece {
        Typeface* face = nullptr;
        unsigned id = 0;
        float size = 0;
        float advance = 0;
        Vec2 offset{0};
        bool tinted = true;
        bool isSpace = false;
        bool startsCluster = true;
        bool mayBreakAfter = false;
        bool mustBreakAfter = false;
    };

    struct Line {
        std::size_t begin, end;
        float width;
        float size;
    };

    void Shape();
    void Fit();

    /// Breaks the lines at one scale. False if they do not fit the box, or only by splitting a word.
    bool BreakLines(float scale);
    void AddLine(std::size_t begin, std::size_t end);

    std::string text;
    TextStyle style;
    Vec2 box{0};
    std::string language;

    std::vector<Piece> pieces;
    std::vector<Line> lines;
    Vec2 extent{0};
    float shrink = 1;
    int missing = 0;
    bool overflows = false;
};

}  // namespace Tarnwick
