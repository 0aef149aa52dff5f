/*
 * Turns glyphs and icons into textured rectangles, drawing a picture once for each rounded size
 * and shift. Place looks for the picture in the cache, draws it through Store on a miss, and moves
 * the cached rectangle, which is relative to the pen, to its position. When enough pages are full,
 * ReadInput drops the cache and the textures are filled again from the first, so a rectangle from
 * before must not be drawn afterwards.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/scene/world.h"
#include "engine/text/typeface.h"

namespace Tarnwick {
namespace {

constexpr float kLargestPicture = 320;  ///< Anything larger is this size, stretched.
constexpr float kSizesPerPixel = 2;
constexpr float kShiftsPerPixel = 4;
constexpr std::size_t kPagesKept = 6;
constexpr int kPageSize = 1024;

}  // namespace

std::optional<GlyphAtlas::Icon> GlyphAtlas::FindIcon(std::string_view name) {
    auto found = std::ranges::find(icons, name, &IconFile::name);
    if (found == icons.end()) {
        // An icon that cannot be read is stored as well, with aspect 0, so its file is not asked
        // for again.
        IconFile icon{std::string(name),
                      TheWorld().GetContent().ReadFile(fmt::format("art/icons/{}.svg", name)).value_or("")};
        const Vec2 size = Bitmap::Decode(icon.svg).size;
        if (size.y > 0) icon.aspect = size.x / size.y;
        found = icons.insert(icons.end(), std::move(icon));
    }
    if (found->aspect == 0) return std::nullopt;
    // The id is the index in `icons`, and cached pictures are keyed by it, so entries must keep
    // their places.
    return Icon{static_cast<unsigned>(found - icons.begin()), found->aspect};
}

GlyphAtlas::Placed GlyphAtlas::Place(Typeface* face, unsigned id, Vec2 pen, float pixels) {
    // 20.3 pixels are drawn at 20.5, the nearest half. 500 pixels are drawn at 320 and stretched
    // by 1.5625.
    const float stretch = std::max(1.0f, pixels / kLargestPicture);
    const float size = std::round(pixels / stretch * kSizesPerPixel) / kSizesPerPixel;
    // Written as a negation so that a NaN size is turned away too.
    if (!(size >= 1)) return {};

    // Pictures sit on whole pixels. To keep the spacing even, a glyph is drawn with the remainder in it.
    const float x = face ? std::round(pen.x * kShiftsPerPixel) / kShiftsPerPixel : std::round(pen.x);
    // Rounding down keeps the shift from 0 to below 1, also left of zero: a glyph at 10.3 goes to
    // 10.25, which is pixel 10 and shift 0.25.
    const Vec2 whole{std::floor(x), std::round(pen.y)};
    const float shift = x - whole.x;

    const auto [entry, isNew] = pictures.try_emplace({face, id, size, shift});
    if (isNew) entry->second = face ? DrawGlyph(*face, id, size, shift) : DrawIcon(icons[id], size);
    Placed placed = entry->second;
    placed.min = whole + placed.min * stretch;
    placed.max = whole + placed.max * stretch;
    return placed;
}

void GlyphAtlas::ReadInput() {
    if (openPage < kPagesKept) return;
    // The textures themselves are kept, and Store draws over them.
    pictures.clear();
    openPage = 0;
    cursor = IVec2(0);
    rowHeight = 0;
}

GlyphAtlas::Placed GlyphAtlas::DrawGlyph(Typeface& face, unsigned id, float pixels, float shift) {
    const Typeface::Bitmap bitmap = face.Draw(id, pixels, shift);
    return Store(bitmap.size, bitmap.corner, [&](int x, int y) {
        // The rows of the bitmap run from the top down, so y = 0 reads the last one. The colour is
        // white with the coverage as alpha, ready to be tinted.
        return Rgba{255, 255, 255, bitmap.coverage[(bitmap.size.y - 1 - y) * bitmap.pitch + x]};
    });
}

GlyphAtlas::Placed GlyphAtlas::DrawIcon(const IconFile& icon, float pixels) {
    const Bitmap bitmap = Bitmap::Decode(icon.svg, RoundToInt(pixels));
    return Store(bitmap.size, {0, 0}, [&](int x, int y) { return bitmap.At(x, y); });
}

template <class Source>
GlyphAtlas::Placed GlyphAtlas::Store(IVec2 size, IVec2 corner, const Source& texel) {
    // A clear border keeps neighbours out of the filter, and gives turned text a soft edge.
    const IVec2 cell = size + 2;
    if (size.x <= 0 || size.y <= 0 || cell.x > kPageSize || cell.y > kPageSize) return {};

    // The new row starts above the tallest cell of the old one: from y = 40 with a height of 22 it
    // goes to 62.
    if (cursor.x + cell.x > kPageSize) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (cursor.y + cell.y > kPageSize) {
        ++openPage;
        cursor = IVec2(0);
        rowHeight = 0;
    }
    if (openPage == pages.size()) pages.push_back(std::make_unique<Texture>(IVec2(kPageSize)));
    Texture& page = *pages[openPage];

    for (int y = 0; y < cell.y; ++y) {
        for (int x = 0; x < cell.x; ++x) {
            const bool isInside = x > 0 && y > 0 && x <= size.x && y <= size.y;
            page.SetPixel(cursor.x + x, cursor.y + y,
                          isInside ? texel(x - 1, y - 1) : Rgba{255, 255, 255, 0});
        }
    }

    const Vec2 uvMin = Vec2(cursor) / float{kPageSize};
    const Vec2 uvMax = Vec2(cursor + cell) / float{kPageSize};
    cursor.x += cell.x;
    rowHeight = std::max(rowHeight, cell.y);
    // The rectangle includes the border, so it starts one pixel before the picture's corner.
    return {&page, Vec2(corner - 1), Vec2(corner - 1 + cell), uvMin, uvMax};
}

}  // namespace Tarnwick
