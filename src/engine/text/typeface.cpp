/*
 * Finds an installed font through fontconfig and opens its file with two libraries: FreeType tells
 * which characters it has and draws glyphs, and HarfBuzz shapes runs of text. Open gives null if
 * the file is not found or FreeType refuses it. Shape measures in ems, so its results suit any
 * size, while Draw works in pixels. What either returns points into memory that its next call on
 * the same typeface reuses, so it must be used or copied before then.
 */
#include "engine/text/typeface.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <hb.h>

#include <optional>

namespace Tarnwick {
namespace {

// Frees a C library's handle with that library's own function. The function is not called for
// null, so a failed creation needs no extra care.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

// FreeType counts in 64ths of a pixel: a shift of 0.25 becomes 16.
FT_F26Dot6 ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

struct FontFile {
    std::string path;
    int index = 0;
};

/// Lists rather than matches, because a match is never refused: it gives some other font.
std::optional<FontFile> FindFontFile(const std::string& family, const std::string& style) {
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    if (!config) return std::nullopt;
    const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternBuild(
        nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_STYLE, FcTypeString, style.c_str(), nullptr));
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(
        FcObjectSetBuild(FC_FILE, FC_INDEX, FC_STYLE, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(config.get(), pattern.get(), wanted.get()));

    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        // Returns a copy, because fontconfig's string goes away with the font set.
        const auto property = [&](const char* name) -> std::string {
            FcChar8* value = nullptr;
            FcPatternGetString(fonts->fonts[i], name, 0, &value);
            return value ? reinterpret_cast<const char*>(value) : "";
        };
        // Light and extra bold faces also answer to "Regular", but only as their second style.
        if (property(FC_STYLE) != style) continue;
        FontFile file{property(FC_FILE)};
        // A collection file holds several fonts, and the index says which. It stays 0 if the
        // property is absent.
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &file.index);
        return file;
    }
    return std::nullopt;
}

}  // namespace

struct Typeface::Handles {
    // The null defaults let the destructor run after Open has given up halfway.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
};

Typeface::Typeface() : handles(std::make_unique<Handles>()) {}

Typeface::~Typeface() {
    hb_buffer_destroy(handles->buffer);
    hb_font_destroy(handles->font);
    // Also frees the face, which belongs to the library.
    FT_Done_FreeType(handles->library);
}

std::unique_ptr<Typeface> Typeface::Open(const std::string& family, const std::string& style) {
    const std::optional<FontFile> file = FindFontFile(family, style);
    if (!file) return nullptr;

    std::unique_ptr<Typeface> opened(new Typeface);
    Handles& made = *opened->handles;
    if (FT_Init_FreeType(&made.library) != 0) return nullptr;
    if (FT_New_Face(made.library, file->path.c_str(), file->index, &made.face) != 0) return nullptr;
    // HarfBuzz counts references: the font keeps the face, and the face the blob, after these two
    // owners let go.
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file->path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(
        hb_face_create(blob.get(), static_cast<unsigned>(file->index)));
    // A new font's scale is its units per em, which is why Shape divides by that number.
    made.font = hb_font_create(face.get());
    return opened;
}

bool Typeface::Has(char32_t character) const {
    // Index 0 is the glyph for missing characters.
    return FT_Get_Char_Index(handles->face, character) != 0;
}

std::span<const Typeface::Glyph> Typeface::Shape(std::span<const std::uint32_t> text, std::size_t begin,
                                                 std::size_t end, const std::string& language) {
    hb_buffer_t* buffer = handles->buffer;
    hb_buffer_clear_contents(buffer);
    // Passes the whole text but shapes just the range, so that letters beyond its ends serve as
    // context. Clusters are therefore indices into the whole text, and TextLayout uses them as
    // such.
    hb_buffer_add_utf32(buffer, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(begin),
                        static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string(language.c_str(), -1));
    // Fills in what is still unset, here the script, and so must come after the direction and
    // language.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(handles->font, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = handles->face->units_per_EM;
    shaped.clear();
    for (unsigned i = 0; i < count; ++i) {
        shaped.push_back({glyphs[i].codepoint, glyphs[i].cluster,
                          static_cast<float>(places[i].x_advance) / em,
                          Vec2(places[i].x_offset, places[i].y_offset) / em});
    }
    return shaped;
}

Typeface::Bitmap Typeface::Draw(unsigned glyph, float pixelsPerEm, float shift) {
    FT_Face face = handles->face;
    FT_Vector pen{ToFixed(shift), 0};
    // The shift takes effect when the glyph is loaded, so it has to be set before that. It is set
    // anew on each call because the face remembers it.
    FT_Set_Transform(face, nullptr, &pen);
    // Without a resolution FreeType assumes 72 dots per inch, at which a point is one pixel.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelsPerEm), 0, 0) != 0) return {};
    // Hinting would bend outlines to the pixel grid and undo the fractional shift. Bitmaps
    // embedded in the font would ignore it.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const IVec2 size(bitmap.width, bitmap.rows);
    // `bitmap_top` is the height of the top edge above the baseline, and the corner wanted is the
    // bottom one: a top of 15 with 20 rows gives -5.
    return {size, {face->glyph->bitmap_left, face->glyph->bitmap_top - size.y}, bitmap.pitch, bitmap.buffer};
}

}  // namespace Tarnwick
