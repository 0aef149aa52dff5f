#pragma once

#include <string>

#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Tarnwick {

/// Rich text in its element's rectangle: wrapped, aligned and, if `minFontSize` is set, shrunk until it
/// fits. Characters that its font lacks come from the font's fallbacks. See `TextLayout` for the tags.
/// It would like to be as wide as its longest line, and as high as its lines at the width that it has.
class Text : public Graphic, public LayoutSource {
public:
    static void Describe(Type<Text>& type);

    void SetText(std::string value) { text = std::move(value); }
    const std::string& GetText() const { return text; }
    void SetFont(Font* value) { font = value; }

    std::string Problem() const override;

    TextStyle Style() const;

    /// Laid out in the rectangle as of the last layout.
    const TextLayout& Laid();

    void Draw(DrawList& list, Color shown) override;

    void CalculateHorizontalInput() override;
    void CalculateVerticalInput() override;
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override { return preferred.x; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override { return preferred.y; }

    std::string text;
    Ref<Font> font;
    float fontSize = 36;
    float minFontSize = 0;
    TextAlign alignment = TextAlign::Left;
    TextVerticalAlign verticalAlignment = TextVerticalAlign::Top;
    bool wrap = true;
    float lineSpacing = 1;
    /// A rim of this colour around every glyph, `outlineWidth` units wide, that keeps the text readable
    /// over a busy or light background. None while its alpha is 0.
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;

private:
    TextLayout layout;
    TextLayout measure;
    Vec2 preferred{0};
};

}  // namespace Tarnwick
