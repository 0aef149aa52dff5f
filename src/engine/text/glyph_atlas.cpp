#include "engine/text/glyph_atlas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/content/content.h"
#include "engine/scene/world.h"
#include "engine/text/typeface.h"

namespace Tarnwick {
namespace {

constexpr float kLargestPicture = 320;  ///< Anything larger is this size, stretched.
constexpr float kSizesPerPixel = 2;
constexpr float kShiftsPerPixel = 4;
constexpr std::size_t kPagesKept = 6;

using Texel = std::array<std::uint8_t, 4>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A height of 0 keeps the file's own size.
Surface DrawSvg(const std::string& svg, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) return {nullptr, SDL_FreeSurface};
    Surface surface(IMG_LoadSizedSVG_RW(source, 0, height), SDL_FreeSurface);
    SDL_RWclose(source);
    return surface;
}

}  // namespace

std::optional<GlyphAtlas::Icon> GlyphAtlas::FindIcon(std::string_view name) {
    auto found = std::ranges::find(icons, name, &IconFile::name);
    if (found == icons.end()) {
        IconFile icon{std::string(name),
                      TheWorld().GetContent().ReadFile(fmt::format("art/icons/{}.svg", name)).value_or("")};
        if (const Surface surface = DrawSvg(icon.svg, 0); surface && surface->h > 0) {
            icon.aspect = static_cast<float>(surface->w) / static_cast<float>(surface->h);
        }
        found = icons.insert(icons.end(), std::move(icon));
    }
    if (found->aspect == 0) return std::nullopt;
    return Icon{static_cast<unsigned>(found - icons.begin()), found->aspect};
}

GlyphAtlas::Placed GlyphAtlas::Place(Typeface* face, unsigned id, Vec2 pen, float pixels) {
    const float stretch = std::max(1.0f, pixels / kLargestPicture);
    const float size = std::round(pixels / stretch * kSizesPerPixel) / kSizesPerPixel;
    if (!(size >= 1)) return {};

    // Pictures sit on whole pixels. To keep the spacing even, a glyph is drawn with the remainder in it.
    const float x = face ? std::round(pen.x * kShiftsPerPixel) / kShiftsPerPixel : std::round(pen.x);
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
    pictures.clear();
    openPage = 0;
    cursor = IVec2(0);
    rowHeight = 0;
}

GlyphAtlas::Placed GlyphAtlas::DrawGlyph(Typeface& face, unsigned id, float pixels, float shift) {
    const Typeface::Bitmap bitmap = face.Draw(id, pixels, shift);
    return Store(bitmap.size, bitmap.corner, [&](int x, int y) {
        return Texel{255, 255, 255, bitmap.coverage[y * bitmap.pitch + x]};
    });
}

GlyphAtlas::Placed GlyphAtlas::DrawIcon(const IconFile& icon, float pixels) {
    const Surface surface = DrawSvg(icon.svg, RoundToInt(pixels));
    if (!surface) return {};
    return Store({surface->w, surface->h}, {0, 0}, [&](int x, int y) {
        Texel texel;
        std::memcpy(&texel, static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4,
                    4);
        return texel;
    });
}

template <class Source>
GlyphAtlas::Placed GlyphAtlas::Store(IVec2 size, IVec2 corner, const Source& texel) {
    // A clear border keeps neighbours out of the filter, and gives turned text a soft edge.
    const IVec2 cell = size + 2;
    if (size.x <= 0 || size.y <= 0 || cell.x > GlyphPage::kSize || cell.y > GlyphPage::kSize) return {};

    if (cursor.x + cell.x > GlyphPage::kSize) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (cursor.y + cell.y > GlyphPage::kSize) {
        ++openPage;
        cursor = IVec2(0);
        rowHeight = 0;
    }
    if (openPage == pages.size()) pages.push_back(std::make_unique<GlyphPage>());
    GlyphPage& page = *pages[openPage];

    for (int y = 0; y < cell.y; ++y) {
        for (int x = 0; x < cell.x; ++x) {
            const bool isInside = x > 0 && y > 0 && x <= size.x && y <= size.y;
            const Texel value = isInside ? texel(x - 1, y - 1) : Texel{255, 255, 255, 0};
            std::ranges::copy(value,
                              page.texels.begin() + ((cursor.y + y) * GlyphPage::kSize + cursor.x + x) * 4);
        }
    }

    const Vec2 topLeft = Vec2(cursor) / float{GlyphPage::kSize};
    const Vec2 bottomRight = Vec2(cursor + cell) / float{GlyphPage::kSize};
    cursor.x += cell.x;
    rowHeight = std::max(rowHeight, cell.y);
    return {&page,
            Vec2(corner - 1),
            Vec2(corner - 1 + cell),
            {topLeft.x, bottomRight.y},
            {bottomRight.x, topLeft.y}};
}

}  // namespace Tarnwick
