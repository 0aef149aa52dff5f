/*
 * Lays out texts in many scripts and checks the line breaks, the fitted size, the quads and the
 * count of missing glyphs. The fixture keeps one style and one layout: a test edits the style,
 * calls Lay, and reads the result from the layout it returns. The next Lay overwrites that layout,
 * so a value needed later has to be copied out first.
 */
#include "engine/text/text_layout.h"

#include "engine/localisation/localisation.h"
#include "engine/text/font.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    TextLayout& Lay(std::string_view text, Vec2 box = Vec2(TextLayout::kUnbounded)) {
        layout.Set(text, style, box);
        return layout;
    }

    // Comes before the style, which takes its font from this world, and so also outlives it.
    TestWorld world{ShippedContent()};
    TextStyle style{.font = &world.GetAsset<Font>("FontRegular"), .size = 40};
    TextLayout layout;
};

TEST_F(TextLayoutTest, WrapsEveryScriptInsideTheBox) {
    for (const char* text :
         {"Hold <sprite name=\"icons_KeySpace\"> to fly past the İğneli rocks",
          "Удерживайте кнопку, чтобы лететь вперёд", "ボタンを押し続けると、船が前に進みます。",
          "按住按钮让飞船向前飞行，并收集星尘。", "按住按鈕讓飛船向前飛行，並收集星塵。"}) {
        SCOPED_TRACE(text);
        Lay(text, {300, 400});
        EXPECT_GT(layout.LineCount(), 1);
        EXPECT_FALSE(layout.Overflows());
        EXPECT_EQ(layout.MissingGlyphs(), 0);
        // Makes sure that the loop below has something to look at.
        EXPECT_GT(layout.Quads(1, kWhite).size(), 15u);
        for (const TextQuad& quad : layout.Quads(1, kWhite)) {
            // Strokes may reach up to 3 units past the sides and the bottom, but not above the
            // top.
            EXPECT_TRUE(quad.min.x > -3 && quad.max.x < 303 && quad.min.y > 0 && quad.max.y < 403);
        }
    }
}

TEST_F(TextLayoutTest, BreaksOnlyWhereItMayOrMust) {
    EXPECT_EQ(Lay("one\n\nthree").LineCount(), 3);
    // The inner call is done and its size copied into the box before the outer one lays the text
    // again. A box of exactly the text's size must not cause a break.
    EXPECT_EQ(Lay("two words", Lay("two words").Size()).LineCount(), 1);
    // Three characters fit, but the full stop may not start a line, so it takes the third along.
    EXPECT_FLOAT_EQ(Lay("星星星。", {125, 200}).Size().x, 80);
    // The small ョ may not start a line either. Three characters take 3 * 40 = 120 of 125, but シ
    // moves down with it, which leaves 2 * 40 = 80.
    EXPECT_FLOAT_EQ(Lay("星星ショ", {125, 200}).Size().x, 80);
    EXPECT_TRUE(Lay("Unbreakable", {100, 500}).Overflows());
    // Even without any width a line takes one character, so the laying comes to an end.
    EXPECT_EQ(Lay("abc", {0, 0}).LineCount(), 3);
}

TEST_F(TextLayoutTest, ShrinksNoFurtherThanItMustOrMay) {
    style.minSize = 10;
    EXPECT_EQ(Lay("Go", {200, 200}).FittedSize(), 40);
    EXPECT_FALSE(Lay("Lautstärkeregelung", {200, 200}).Overflows());
    EXPECT_EQ(layout.LineCount(), 1);
    // Nearly the full 200, so the size was not shrunk further than needed.
    EXPECT_GT(layout.Size().x, 195);
    // Nothing fits here, and shrinking stops at the minimum of 10 though the text still overflows.
    EXPECT_TRUE(Lay("Lautstärkeregelung", {20, 20}).Overflows());
    EXPECT_FLOAT_EQ(layout.FittedSize(), 10);
}

TEST_F(TextLayoutTest, AlignsAndCoversWholePixelsAtAnyScale) {
    style.align = TextAlign::Centre;
    style.verticalAlign = TextVerticalAlign::Middle;
    for (const float scale : {0.67f, 1.0f, 2.0f}) {
        const TextQuad quad = Lay("H", {200, 100}).Quads(scale, kWhite)[0];
        EXPECT_LT(glm::distance((quad.min + quad.max) / 2.0f, Vec2(100, 50)), 2);
        // Quads are in layout units, and times the scale they must fall on whole pixels.
        EXPECT_LT(glm::distance(quad.min * scale, glm::round(quad.min * scale)), 1e-3);
    }
}

TEST_F(TextLayoutTest, FollowsTagsAndCountsWhatItCannotShow) {
    const float plain = Lay("AA").Size().x;
    // Size 20 is half of 40, so the tagged pair adds half the plain width.
    EXPECT_NEAR(Lay("<size=20px>AA</size>AA").Size().x, plain * 1.5f, 0.01);

    const Color red{1, 0, 0, 0.5f};
    const auto icons = Lay(R"(<sprite name="icons_shoot" tint=1><sprite name="icons_shoot">)").Quads(1, red);
    ASSERT_EQ(icons.size(), 2u);
    // A tinted icon takes the text's whole colour, an untinted one its alpha alone.
    EXPECT_EQ(icons[0].color, red);
    EXPECT_EQ(icons[1].color, kWhite.WithAlpha(0.5f));

    // A tag that can't be read is shown as text: 8 characters, and the lone bracket makes 9.
    EXPECT_EQ(Lay("<size=x><").Quads(1, red).size(), 9u);
    // One for the unknown sprite and one for the hieroglyph.
    EXPECT_EQ(Lay("<sprite name=\"nothing\">\U00013000").MissingGlyphs(), 2);
    // The text ends inside a three-byte UTF-8 character, which must not stop the laying.
    EXPECT_EQ(Lay("a\xe2\x82").LineCount(), 1);
}

TEST_F(TextLayoutTest, SharedCharactersTakeTheShapeOfTheCurrentLanguage) {
    const Vec2 japanese = Lay("直").Quads(1, kWhite)[0].uvMin;
    Use<Localisation>().SetLanguage("Chinese (Simplified)");
    EXPECT_NE(Lay("直").Quads(1, kWhite)[0].uvMin, japanese);
}

TEST(Font, AMissingOneNamesItsPackageOnce) {
    TestWorld world("[]", "Font: {Lost: {family: No Such Family, package: fonts-lost}}");
    TextLayout layout;
    layout.Set("Hi", {.font = &world.GetAsset<Font>("Lost")}, {100, 100});
    EXPECT_EQ(layout.MissingGlyphs(), 2);
    EXPECT_EQ(world.log.Count("Install the package fonts-lost"), 1);
}

}  // namespace
}  // namespace Tarnwick
