/*
 * Registers eleven fonts, each of them Required, so content has to name a font for every slot.
 */
#include "game/framework/records/language_fonts.h"

#include "engine/content/type.h"

namespace Tarnwick {

// The general group has regular, bold and ultra bold, while the four script groups have only
// regular and bold. Another script needs its members in the header and matching entries here, with
// Required if text must be able to count on them.
void LanguageFonts::Describe(Type<LanguageFonts>& type) {
    type.Field("fontRegular", &LanguageFonts::fontRegular, Required)
        .Field("fontBold", &LanguageFonts::fontBold, Required)
        .Field("fontUltraBold", &LanguageFonts::fontUltraBold, Required)
        .Field("fontRegularChineseSimplified", &LanguageFonts::fontRegularChineseSimplified, Required)
        .Field("fontBoldChineseSimplified", &LanguageFonts::fontBoldChineseSimplified, Required)
        .Field("fontRegularChineseTraditional", &LanguageFonts::fontRegularChineseTraditional, Required)
        .Field("fontBoldChineseTraditional", &LanguageFonts::fontBoldChineseTraditional, Required)
        .Field("fontRegularJapanese", &LanguageFonts::fontRegularJapanese, Required)
        .Field("fontBoldJapanese", &LanguageFonts::fontBoldJapanese, Required)
        .Field("fontRegularRussianTurkish", &LanguageFonts::fontRegularRussianTurkish, Required)
        .Field("fontBoldRussianTurkish", &LanguageFonts::fontBoldRussianTurkish, Required);
}

}  // namespace Tarnwick
