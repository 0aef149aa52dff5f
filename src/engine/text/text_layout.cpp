/*
 * Lays rich text out in a box and turns it into quads. Set compares its arguments with the
 * previous ones and does as little as it can: Shape makes pieces at the full size, and Fit breaks
 * them into lines, trying smaller scales if the style allows it. Quads applies the chosen scale
 * when it places the pieces, so a change of box or alignment needs no new shaping. The working
 * buffers are shared, which is why quads from one layout are overwritten by the next request.
 */
#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>

#include "engine/localisation/localisation.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/rich_text.h"
#include "engine/text/typeface.h"

namespace Tarnwick {
namespace {

// In ems, and the same for all fonts, so that a page keeps its shape in every language. Capitals and icons
// sit in the middle of the line.
constexpr float kLineHeight = 1.25f;
// The baseline thus lies (1.25 + 0.72) / 2 = 0.985 em below the top of the line, with 0.265 em
// left above a capital and below the baseline.
constexpr float kCapitalHeight = 0.72f;
constexpr float kAscent = (kLineHeight + kCapitalHeight) / 2;
constexpr float kIconHeight = 1.2f;

/// A box that was sized to its text must not wrap it for a rounding error.
constexpr float kSlack = 0.01f;
// Each step halves the range. Between sizes 18 and 36, seven steps come within 18 / 128, or about
// 0.14, of the limit.
constexpr int kShrinkSteps = 7;

/// Small kana and the long vowel mark belong to the syllable before, but libunibreak would break there.
constexpr std::u32string_view kNeverFirst = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー";

/// Working memory that all layouts share.
struct Scratch : Service {
    RichText rich;
    // `breaks` and `faces` have one entry for each character in `rich`.
    std::vector<char> breaks;
    std::vector<Typeface*> faces;
    std::vector<TextQuad> quads;
};

bool IsSpace(std::uint32_t character) {
    return character <= ' ' || character == 0x200b || character == 0x3000;
}

/// The font's own face if it has the character, else the best fallback that does, else null.
Typeface* FaceWith(std::uint32_t character, Font& font, const std::string& language) {
    const auto has = [&](Font& each) { return each.Face() && each.Face()->Has(character); };
    if (has(font)) return font.Face();
    // The first pass tries the fallbacks marked with the current language, the second all others,
    // both in the order listed.
    for (const bool preferred : {true, false}) {
        for (Font* fallback : font.fallbacks) {
            if (fallback && (fallback->language == language) == preferred && has(*fallback))
                return fallback->Face();
        }
    }
    return nullptr;
}

/// 0 for the first of three alignments, a half for the second, 1 for the third.
template <class Alignment>
float Share(Alignment alignment) {
    // Relies on the order of the enumerators: Left is 0, Centre 1 and Right 2.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

void TextLayout::Set(std::string_view newText, const TextStyle& newStyle, Vec2 newBox) {
    const std::string& newLanguage = Use<Localisation>().CurrentCode();
    // These are the inputs that Shape depends on. The rest of the style and the box matter only to
    // Fit and Quads.
    const bool reshape = newText != text || newLanguage != language || newStyle.size != style.size ||
                         newStyle.font.Get() != style.font.Get();
    if (!reshape && newStyle == style && newBox == box) return;

    style = newStyle;
    box = newBox;
    if (reshape) {
        text = newText;
        language = newLanguage;
        Shape();
    }
    Fit();
}

void TextLayout::Shape() {
    pieces.clear();
    missing = 0;
    if (!style.font || text.empty()) return;

    Scratch& scratch = Use<Scratch>();
    scratch.rich.Parse(text, style.size);
    const auto& [characters, looks] = scratch.rich;
    const std::size_t count = characters.size();
    if (count == 0) return;

    scratch.breaks.resize(count);
    // Entry i says whether a line may break after character i.
    set_linebreaks_utf32(characters.data(), count, language.c_str(), scratch.breaks.data());
    for (std::size_t i = 1; i < count; ++i) {
        // To keep a character off the start of a line, the break after the one before it is
        // forbidden.
        if (kNeverFirst.find(characters[i]) != kNeverFirst.npos) scratch.breaks[i - 1] = LINEBREAK_NOBREAK;
    }

    scratch.faces.clear();
    for (const std::uint32_t character : characters) {
        Typeface* face = FaceWith(character, *style.font, language);
        if (!face && !IsSpace(character)) ++missing;
        // A character that no font has goes to the main font, which shows its sign for a missing
        // glyph. This is null if that font is not installed.
        scratch.faces.push_back(face ? face : style.font->Face());
    }

    const auto add = [&](Piece piece, std::size_t first, std::size_t next) {
        piece.size = looks[first].size;
        piece.isSpace = IsSpace(characters[first]);
        // A piece covers the characters from `first` up to `next`. If several glyphs share a
        // cluster, `next` equals `first` for all but the last, so no break falls between them. For
        // a ligature, the break after its last letter counts.
        piece.mayBreakAfter = next > first && scratch.breaks[next - 1] == LINEBREAK_ALLOWBREAK;
        piece.mustBreakAfter = characters[first] == '\n';
        // Control characters such as a newline take no room, whatever width the font gives them.
        if (characters[first] < ' ') piece.advance = 0;
        pieces.push_back(piece);
    };

    for (std::size_t begin = 0, end = 0; begin < count; begin = end) {
        end = begin + 1;
        const RichText::Look& look = looks[begin];
        if (!look.icon.empty()) {
            if (const auto icon = Use<GlyphAtlas>().FindIcon(look.icon)) {
                add({.id = icon->id,
                     .advance = icon->aspect * kIconHeight * look.size,
                     .tinted = look.tinted},
                    begin, end);
            } else {
                ++missing;
            }
            continue;
        }

        Typeface* face = scratch.faces[begin];
        // A run goes on while face and size stay the same, so that kerning and ligatures work
        // across all of it.
        while (end < count && scratch.faces[end] == face && looks[end].size == look.size &&
               looks[end].icon.empty())
            ++end;
        // Reached when even the main font could not be opened. The run leaves no pieces.
        if (!face) continue;
        const auto glyphs = face->Shape(characters, begin, end, language);
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const Typeface::Glyph& glyph = glyphs[i];
            add({.face = face,
                 .id = glyph.id,
                 .advance = glyph.advance * look.size,
                 .offset = glyph.offset * look.size,
                 .startsCluster = i == 0 || glyphs[i - 1].character != glyph.character},
                glyph.character, i + 1 < glyphs.size() ? glyphs[i + 1].character : end);
        }
    }
}

void TextLayout::Fit() {
    // If shrinking is off or could not help, the lines stay as broken at full size, and the
    // overflow is recorded.
    if (BreakLines(1) || style.minSize <= 0 || style.minSize >= style.size) return;

    // `fitting` is taken on trust at first: the text may overflow even at the smallest size, and
    // the last call then records that.
    float fitting = style.minSize / style.size;
    float tooLarge = 1;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (BreakLines(middle) ? fitting : tooLarge) = middle;
    }
    // The last step may have tried a scale that was too large, so the lines are broken once more
    // at the one to keep.
    BreakLines(fitting);
}

bool TextLayout::BreakLines(float scale) {
    shrink = scale;
    lines.clear();
    // Pieces keep their full widths, so the room is scaled instead: a box 300 wide at scale 0.5
    // has room for about 600.
    const float room = style.wrap ? (box.x + kSlack) / scale : kUnbounded;
    bool splitWord = false;

    for (std::size_t begin = 0, end = 0; begin < pieces.size(); begin = end) {
        std::size_t lastChance = begin;
        float width = 0;
        for (end = begin; end < pieces.size();) {
            const Piece& piece = pieces[end];
            width += piece.advance;
            // Spaces may hang over the edge, since AddLine trims them. A line takes at least one
            // piece, or the outer loop would never advance, and a cluster is not torn apart.
            if (width > room && end > begin && !piece.isSpace && piece.startsCluster) {
                if (lastChance > begin) {
                    // Goes back to just after the last allowed break. The pieces from there on are
                    // measured again for the next line.
                    end = lastChance;
                } else {
                    splitWord = true;
                }
                break;
            }
            ++end;
            if (piece.mustBreakAfter) break;
            if (piece.mayBreakAfter) lastChance = end;
        }
        AddLine(begin, end);
    }

    extent = Vec2(0);
    for (const Line& line : lines) {
        extent.x = std::max(extent.x, line.width * scale);
        // The spacing factor is left out for the last line: three lines of size 36 with a factor
        // of 1.5 are 67.5 + 67.5 + 45 = 180 high.
        extent.y += line.size * scale * kLineHeight * (&line == &lines.back() ? 1 : style.lineSpacing);
    }
    overflows = !lines.empty() && (splitWord || extent.x > box.x + kSlack || extent.y > box.y + kSlack);
    return !overflows;
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
    Line line{begin, end, 0, 0};
    // Includes the trailing spaces, so that a line with nothing but a newline still has a height.
    for (std::size_t i = begin; i < end; ++i) line.size = std::max(line.size, pieces[i].size);
    while (line.end > begin && pieces[line.end - 1].isSpace) --line.end;
    // Trailing spaces are left out, or they would push centred and right-aligned text aside.
    for (std::size_t i = begin; i < line.end; ++i) line.width += pieces[i].advance;
    lines.push_back(line);
}

std::span<const TextQuad> TextLayout::Quads(float pixelsPerUnit, Color color) const {
    std::vector<TextQuad>& quads = Use<Scratch>().quads;
    quads.clear();
    if (!(pixelsPerUnit > 0)) return quads;

    GlyphAtlas& atlas = Use<GlyphAtlas>();
    // With a box 100 high and text 40 high, the top is at 100, 70 or 40 for the three alignments.
    float top = box.y - (box.y - extent.y) * Share(style.verticalAlign);
    for (const Line& line : lines) {
        Vec2 pen{(box.x - line.width * shrink) * Share(style.align), top - line.size * shrink * kAscent};
        top -= line.size * shrink * kLineHeight * style.lineSpacing;

        for (const Piece& piece : std::span(pieces).subspan(line.begin, line.end - line.begin)) {
            Vec2 origin = pen + piece.offset * shrink;
            // Moves on before the tests below, so that spaces and pieces without a picture still
            // take up their width.
            pen.x += piece.advance * shrink;
            if (piece.isSpace) continue;

            float height = piece.size * shrink;
            if (!piece.face) {
                // Centres the icon on the line's capitals. With both sizes at 40 the shift is
                // (28.8 - 48) / 2 = -9.6, so the icon reaches from -9.6 to 38.4 around the middle
                // at 14.4.
                origin.y += (line.size * shrink * kCapitalHeight - height * kIconHeight) / 2;
                height *= kIconHeight;
            }
            const GlyphAtlas::Placed placed =
                atlas.Place(piece.face, piece.id, origin * pixelsPerUnit, height * pixelsPerUnit);
            if (!placed.texture) continue;
            // The atlas works in pixels, so its corners are divided back into units. An untinted
            // icon keeps its own colours but fades with the text's alpha.
            quads.push_back({placed.texture, placed.min / pixelsPerUnit, placed.max / pixelsPerUnit,
                             placed.uvMin, placed.uvMax, piece.tinted ? color : kWhite.WithAlpha(color.a)});
        }
    }
    return quads;
}

}  // namespace Tarnwick
