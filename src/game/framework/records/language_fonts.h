/*
 * Holds references to the fonts of five groups in one singleton asset.
 */
#pragma once

#include "game/framework/singleton.h"

namespace Tarnwick {

// A forward declaration is enough, since the class holds only Refs to fonts.
class Font;

/// The fonts for each script.
class LanguageFonts : public SingletonScriptableObject<LanguageFonts> {
public:
    static void Describe(Type<LanguageFonts>& type);

    Ref<Font> fontRegular, fontBold, fontUltraBold;
    Ref<Font> fontRegularChineseSimplified, fontBoldChineseSimplified;
    Ref<Font> fontRegularChineseTraditional, fontBoldChineseTraditional;
    Ref<Font> fontRegularJapanese, fontBoldJapanese;
    Ref<Font> fontRegularRussianTurkish, fontBoldRussianTurkish;
};

}  // namespace Tarnwick
