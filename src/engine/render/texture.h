#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/maths.h"

namespace Tarnwick {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Pixels in memory. The bottom row comes first, so y is up as it is everywhere else.
struct Bitmap {
    IVec2 size{0};
    std::vector<Rgba> pixels;

    Rgba& At(int x, int y) { return pixels[Index(x, y)]; }
    Rgba At(int x, int y) const { return pixels[Index(x, y)]; }
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x);
    }

    /// From a PNG or SVG file's bytes; empty if they are neither. An SVG is drawn `svgHeight` high if given.
    static Bitmap Decode(std::string_view bytes, int svgHeight = 0);
    bool SavePng(const std::filesystem::path& path) const;
};

/// A picture to draw with: an SVG or PNG file, or one that code fills or a camera draws into. Texture
/// coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
class Texture : public FileAsset {
public:
    Texture() = default;

    /// A transparent picture, for `SetPixel` or as a camera's target.
    explicit Texture(IVec2 blankSize);

    /// In pixels; for an SVG, the size that the file states.
    IVec2 Size() const;

    void SetPixel(int x, int y, Rgba colour);

    bool repeats = false;

private:
    friend class GlResources;

    void Load() const;

    mutable Bitmap bitmap;  ///< Finer than `size` for an SVG.
    mutable IVec2 size{0};
    mutable bool loaded = false;
    bool madeInCode = false;
    mutable int firstChangedRow = 0;
    mutable int endChangedRow = 0;
};

}  // namespace Tarnwick
