/*
 * Describes the font asset's fields to the type system, and opens its typeface the first time that
 * it is needed.
 */
#include "engine/text/font.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/text/typeface.h"

namespace Tarnwick {

void Font::Describe(Type<Font>& type) {
    type.Field("family", &Font::family, Required)
        .Field("style", &Font::style)
        .Field("package", &Font::package, Required)
        .Field("language", &Font::language)
        .Field("fallbacks", &Font::fallbacks);
}

Font::Font() = default;
Font::~Font() = default;

Typeface* Font::Face() {
    // The flag is set before the search, so a failure is remembered too: a missing font is looked
    // up and logged once.
    if (!std::exchange(searched, true)) {
        face = Typeface::Open(family, style);
        if (!face) Log::Error("The font {} {} is missing. Install the package {}.", family, style, package);
    }
    return face.get();
}

}  // namespace Tarnwick
