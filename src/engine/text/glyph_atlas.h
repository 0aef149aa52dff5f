#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/texture.h"
#include "engine/scene/service.h"

namespace Tarnwick {

class Typeface;

/// Glyphs and icons, each drawn at the very size at which it is shown, packed in rows into a few textures.
class GlyphAtlas : public Service {
public:
    struct Icon {
        unsigned id;
        float aspect;  ///< Width over height.
    };

    /// In pixels, with y up. Without a texture there is nothing to draw.
    struct Placed {
        Texture* texture = nullptr;
        Vec2 min{0}, max{0};
        Vec2 uvMin{0}, uvMax{0};
    };

    std::optional<Icon> FindIcon(std::string_view name);

    /// A glyph with that many pixels to the em or, without a face, an icon of that height.
    Placed Place(Typeface* face, unsigned id, Vec2 pen, float pixels);

    /// Starts afresh if sizes that are no longer shown have piled up; here, because no quad is waiting.
    void ReadInput() override;

private:
    struct IconFile {
        std::string name;
        std::string svg;
        float aspect = 0;  ///< 0 if it cannot be read.
    };

    Placed DrawGlyph(Typeface& face, unsigned id, float pixels, float shift);
    Placed DrawIcon(const IconFile& icon, float pixels);

    /// Finds room for a picture. `texel(x, y)` gives its colours, bottom row first.
    template <class Source>
    Placed Store(IVec2 size, IVec2 corner, const Source& texel);

    std::vector<IconFile> icons;
    std::map<std::tuple<Typeface*, unsigned, float, float>, Placed> pictures;

    std::vector<std::unique_ptr<Texture>> pages;
    std::size_t openPage = 0;
    IVec2 cursor{0};
    int rowHeight = 0;
};

}  // namespace Tarnwick
