/*
 * Registers the font type with a content check that lays out the languages' texts in each font
 * that opens. It goes through TextLayout, so fallback fonts and icons are judged by the same rules
 * as on screen.
 */
#include "engine/text/text_types.h"

#include "engine/content/content.h"
#include "engine/content/type.h"
#include "engine/localisation/language.h"
#include "engine/localisation/localisation.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace Tarnwick {
namespace {

/// Every font must be installed, and able to show every text.
void CheckGlyphs(Content& content) {
    const std::string folder = "content/assets";
    TextLayout layout;
    for (Font* font : content.FindAll<Font>()) {
        if (!font->Face()) {
            content.ReportMistake({.file = &folder, .line = 1},
                                  fmt::format("the font {} needs the package {}", font->name, font->package));
            // One report is enough for a font that cannot be opened, so its texts are not tried.
            continue;
        }
        for (const Language* language : content.FindAll<Language>()) {
            const Node* texts = FindTexts(content, *language);
            if (!texts) continue;
            for (const Node& entry : texts->items) {
                // Fallbacks are ordered by the current language, not by the one being checked.
                // That can change which font supplies a character, but not whether one is found.
                layout.Set(entry.text, {.font = font}, Vec2(TextLayout::kUnbounded));
                if (layout.MissingGlyphs() > 0)
                    content.ReportMistake(entry, "this text has an icon or a character that cannot be shown");
            }
        }
    }
}

}  // namespace

void RegisterTextTypes(TypeRegistry& types) {
    types.Add<Font>().AddCheck(CheckGlyphs);
}

}  // namespace Tarnwick
