#include "engine/render/texture.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <memory>
#include "engine/core/log.h"

namespace Tarnwick {

namespace {

/// An SVG is drawn finer than it states, to stay sharp on large screens, up to a side of 512 pixels: the
/// largest picture, a portrait on the loadout page, stands about 250 pixels tall on a 1080-line screen and
/// 500 on a 4K one, and at 1024 pixels each would hold four times the memory for nothing that shows.
constexpr int kSvgFineness = 2;
constexpr int kFinestSvgSide = 512;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Rgba* RowFromBottom(SDL_Surface& surface, int y) {
    return reinterpret_cast<Rgba*>(static_cast<char*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch);
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes, int svgHeight) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return {};
    const Surface decoded(
        IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream) : IMG_LoadSizedSVG_RW(stream, 0, svgHeight),
        SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!decoded) return {};
    const Surface surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                          SDL_FreeSurface);
    if (!surface) return {};

    Bitmap bitmap{{surface->w, surface->h},
                  std::vector<Rgba>(static_cast<std::size_t>(surface->w * surface->h))};
    for (int y = 0; y < surface->h; ++y)
        std::copy_n(RowFromBottom(*surface, y), surface->w, &bitmap.At(0, y));
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    if (pixels.empty()) return false;
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface) return false;
    for (int y = 0; y < size.y; ++y)
        std::copy_n(pixels.begin() + y * size.x, size.x, RowFromBottom(*surface, y));
    return IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Texture::Texture(IVec2 blankSize) : size(glm::max(blankSize, 1)), loaded(true), madeInCode(true) {
    bitmap = {size, std::vector<Rgba>(static_cast<std::size_t>(size.x * size.y))};
}

IVec2 Texture::Size() const {
    Load();
    return size;
}

void Texture::SetPixel(int x, int y, Rgba colour) {
    Load();
    if (x < 0 || y < 0 || x >= bitmap.size.x || y >= bitmap.size.y) return;
    bitmap.At(x, y) = colour;
    firstChangedRow = firstChangedRow < endChangedRow ? std::min(firstChangedRow, y) : y;
    endChangedRow = std::max(endChangedRow, y + 1);
}

void Texture::Load() const {
    if (loaded) return;
    loaded = true;
    const std::string bytes = ReadFile();
    bitmap = Bitmap::Decode(bytes);
    if (bitmap.pixels.empty()) {
        Log::Error("The picture {} cannot be read.", name);
        bitmap = {{1, 1}, {Rgba{}}};
    }
    size = bitmap.size;
    const int longest = std::max(size.x, size.y);
    const int finest = std::min(longest * kSvgFineness, std::max(longest, kFinestSvgSide));
    if (name.ends_with(".svg") && finest > longest) {
        if (Bitmap finer = Bitmap::Decode(bytes, size.y * finest / longest); !finer.pixels.empty())
            bitmap = std::move(finer);
    }
}

}  // namespace Tarnwick
