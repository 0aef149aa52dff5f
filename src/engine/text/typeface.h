#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/maths.h"

namespace Tarnwick {

/// An opened font file. Lengths are in ems unless they are said to be pixels.
class Typeface {
public:
    struct Glyph {
        unsigned id;
        std::size_t character;  ///< The first of those that it stands for.
        float advance;
        Vec2 offset;
    };

    /// Coverage, top row first; valid until the next glyph is drawn.
    struct Bitmap {
        IVec2 size{0};
        IVec2 corner{0};  ///< The bottom left pixel, from the pen.
        int pitch = 0;
        const std::uint8_t* coverage = nullptr;
    };

    /// Null unless exactly that font is installed.
    static std::unique_ptr<Typeface> Open(const std::string& family, const std::string& style);
    ~Typeface();

    bool Has(char32_t character) const;

    /// Shapes the characters from `begin` up to `end`. The result is valid until the next call.
    std::span<const Glyph> Shape(std::span<const std::uint32_t> text, std::size_t begin, std::size_t end,
                                 const std::string& language);

    /// `shift` is how far the pen stands to the right of a whole pixel.
    Bitmap Draw(unsigned glyph, float pixelsPerEm, float shift);

private:
    struct Handles;

    Typeface();

    std::unique_ptr<Handles> handles;
    std::vector<Glyph> shaped;
};

}  // namespace Tarnwick
