/*
 * Draws whole interface pages and checks both the pixels and the state behind them: wrapped text
 * in five languages, localised terms and parameters, button colours, and the ways an image can
 * fill its box. A test loads a scene, changes the language, the selection or the pointer, and then
 * draws or runs frames. Places to sample come from an element's ScreenBounds, which are in pixels,
 * divided by the window's size, because ColorAt takes shares of the picture. The bounds are right
 * only once the layout has run, so a frame or a Draw comes first.
 */
#include "engine/input/input.h"
#include "engine/localisation/localisation.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/world.h"
#include "engine/ui/demo_page.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "support/drawn_world.h"

namespace Tarnwick {
namespace {

// Our own texts, in the languages whose scripts differ most.
constexpr const char* kTerms = R"(
UI.HUD.Wave: Wave
Test.Title: How to fly
Test.Tutorial: >-
  Hold {THRUST} to fly forward, aim with {AIM} and fire with {SHOOT}. Every shot costs energy, which
  comes back while you hold your fire. Collect <sprite name="icons_Stardust"> stardust to unlock new pilots,
  weapons and ships.
)";

// The tables all define the same three terms, so a term left in the old language shows up as a
// wrong text and not as a missing one. The names in braces are filled in by the
// LocalisationParameters beside the body text. The panel has a fixed width of 1200, less 2 * 64 of
// padding, and takes its height from the text, so longer languages make it taller.
const Files kLanguages{{"locale/en.yaml", kTerms},
                       {"locale/ru.yaml", R"(
UI.HUD.Wave: Волна
Test.Title: Как летать
Test.Tutorial: >-
  Удерживайте {THRUST}, чтобы лететь вперёд, цельтесь {AIM} и стреляйте {SHOOT}. Каждый выстрел
  тратит энергию, которая возвращается, пока вы не стреляете. Собирайте <sprite name="icons_Stardust">
  звёздную пыль, чтобы открыть новых пилотов, оружие и корабли.
)"},
                       {"locale/ja.yaml", R"(
UI.HUD.Wave: ウェーブ
Test.Title: 操縦のしかた
Test.Tutorial: >-
  {THRUST}を押し続けると前進し、{AIM}で狙い、{SHOOT}で撃ちます。撃つたびにエネルギーを使いますが、撃つのをやめると回復します。<sprite name="icons_Stardust">スターダストを集めて、新しいパイロット、武器、宇宙船を手に入れましょう。
)"},
                       {"locale/zh-Hans.yaml", R"(
UI.HUD.Wave: 波次
Test.Title: 飞行方法
Test.Tutorial: >-
  按住{THRUST}向前飞行，用{AIM}瞄准，按{SHOOT}射击。每次射击都会消耗能量，停止射击后能量会恢复。收集<sprite name="icons_Stardust">星尘，解锁新的飞行员、武器和飞船。
)"},
                       {"locale/zh-Hant.yaml", R"(
UI.HUD.Wave: 波次
Test.Title: 飛行方法
Test.Tutorial: >-
  按住{THRUST}向前飛行，用{AIM}瞄準，按{SHOOT}射擊。每次射擊都會消耗能量，停止射擊後能量會恢復。收集<sprite name="icons_Stardust">星塵，解鎖新的飛行員、武器和飛船。
)"},
                       {"scenes/test.yaml", R"(
- name: Canvas
  components:
    Canvas:
  children:
    - name: Backdrop
      components:
        RectTransform: {anchorMin: 0, anchorMax: 1, sizeDelta: 0}
        Image: {color: "#0b1026"}
    - name: Panel
      components:
        RectTransform: {sizeDelta: [1200, 0]}
        Image: {sprite: art/ui/panel.svg, type: Sliced, border: 20, color: "#1b2450"}
        VerticalLayoutGroup: {padding: {left: 64, right: 64, top: 56, bottom: 64}, spacing: 28,
                              childForceExpandHeight: false}
        ContentSizeFitter: {verticalFit: PreferredSize}
      children:
        - name: Title
          components:
            Text: {font: FontUltraBold, fontSize: 72, color: "#ffd166"}
            LocalisedText: {term: Test.Title}
        - name: Body
          components:
            Text: {font: FontRegular, fontSize: 44, lineSpacing: 1.1}
            LocalisedText: {term: Test.Tutorial}
            LocalisationParameters:
)"}};

TEST(InterfacePictures, WrappedTextWithIconsInEveryScript) {
    // Half the size of the 1920x1080 canvas, so the text is laid out in canvas units and drawn at
    // a scale of 0.5.
    DrawnWorld world(ShippedContent(kLanguages), {960, 540});
    LocalisationParameters& parameters = world.Get<LocalisationParameters>("Canvas/Panel/Body");
    parameters.SetParameter("THRUST", R"(<sprite name="icons_KeySpace">/<sprite name="icons_TriggerRight">)");
    parameters.SetParameter("AIM",
                            R"(<sprite name="icons_MouseMoveLarge">/<sprite name="icons_JoystickLeftMove">)");
    // Parameter values may hold tags of their own, here a size around a tinted icon, and these
    // have to work as if they stood in the text itself.
    parameters.SetParameter("SHOOT", R"(<size=50px><sprite name="icons_shoot" tint=1></size>)");

    Text& body = world.Get<Text>("Canvas/Panel/Body");
    std::string english;
    for (const char* language :
         {"English", "Russian", "Japanese", "Chinese (Simplified)", "Chinese (Traditional)"}) {
        SCOPED_TRACE(language);
        Use<Localisation>().SetLanguage(language);
        // Drawing comes after the change of language, so that the text, its layout and the bounds
        // read below all belong to the language of this round.
        const Bitmap picture = world.Draw();
        // The first round is English, and its text is kept to compare the later ones with.
        if (english.empty()) english = body.GetText();

        // The language's own text, with every parameter filled in, wrapped inside the panel.
        EXPECT_EQ(body.GetText().find('{'), std::string::npos);
        // Wrapping one side in a std::string compares the letters; two plain pointers would
        // compare addresses.
        EXPECT_TRUE(language == std::string("English") || body.GetText() != english);
        const TextLayout& laid = body.Laid();
        EXPECT_FALSE(laid.Overflows());
        EXPECT_EQ(laid.MissingGlyphs(), 0);
        EXPECT_GE(laid.LineCount(), 3);
        const Rect panel = world.Get<RectTransform>("Canvas/Panel").ScreenBounds();
        const Rect text = body.Rectangle().ScreenBounds();
        EXPECT_TRUE(panel.min.y < text.min.y && text.Max().y < panel.Max().y);
        // The layout group must give the text at least the height it was laid out in, with half a
        // unit to spare for rounding.
        EXPECT_GT(body.Rectangle().Size().y, laid.Size().y - 0.5f);

        // Bright text shows inside the panel, and nothing but the backdrop outside it.
        EXPECT_GT(Brightness(ColorAt(picture, Vec2(text.Centre()) / 960.0f * Vec2{1, 960.0f / 540}, 12)),
                  0.12f);
        // At 0.03 * 960, about 29 pixels from the left. The panel is 600 pixels wide here and
        // starts at (960 - 600) / 2 = 180.
        EXPECT_LT(Brightness(ColorAt(picture, {0.03f, 0.5f}, 3)), 0.1f);
    }
}

// No frame is run anywhere in this test, so a new language, parameter or term has to reach the
// text within the call that sets it.
TEST(InterfaceLocalisedText, FollowsTheLanguageAndItsParameters) {
    TestWorld world(ShippedContent(kLanguages));
    Text& title = world.Get<Text>("Canvas/Panel/Title");
    Text& body = world.Get<Text>("Canvas/Panel/Body");
    LocalisationParameters& parameters = world.Get<LocalisationParameters>("Canvas/Panel/Body");
    Use<Localisation>().SetLanguage("English");
    EXPECT_EQ(title.GetText(), "How to fly");

    // A parameter that is a term shows its text, and follows the language too; missing ones stay.
    parameters.SetParameter("THRUST", "UI.HUD.Wave");
    // With false the value goes in as it is written. The first {SHOOT} in the result is this
    // value, the second is the text's own placeholder, which stays because SHOOT was never set.
    parameters.SetParameter("AIM", "{SHOOT}", false);
    EXPECT_TRUE(
        body.GetText().starts_with("Hold Wave to fly forward, aim with {SHOOT} and fire with {SHOOT}."));
    Use<Localisation>().SetLanguage("Russian");
    EXPECT_EQ(title.GetText(), "Как летать");
    EXPECT_TRUE(body.GetText().starts_with("Удерживайте Волна,"));
    // The same value as before, but no longer looked up as a term, so the name of the term itself
    // appears.
    parameters.SetParameter("THRUST", "UI.HUD.Wave", false);
    EXPECT_TRUE(body.GetText().starts_with("Удерживайте UI.HUD.Wave,"));

    // A disabled text is left alone, and brought up to date when it is enabled again.
    LocalisedText& localised = world.Get<LocalisedText>("Canvas/Panel/Title");
    localised.SetEnabled(false);
    Use<Localisation>().SetLanguage("Japanese");
    EXPECT_EQ(title.GetText(), "Как летать");
    localised.SetEnabled(true);
    EXPECT_EQ(title.GetText(), "操縦のしかた");
    // Enabled again, it takes a new term at once, in the language that is current now.
    localised.SetTerm("UI.HUD.Wave");
    EXPECT_EQ(title.GetText(), "ウェーブ");
}

// Four states are read from one picture and the selected one from a second, because a selection
// changes how the hovered button looks. The last part compares all five colours with each other.
TEST(InterfacePictures, ButtonsInEachState) {
    // This scene replaces the demo page's own, while the button template stays.
    DrawnWorld world(DemoPage({{"scenes/test.yaml", R"(
- name: EventSystem
  components:
    EventSystem:
- name: Canvas
  components:
    Canvas:
  children:
    - name: Backdrop
      components:
        RectTransform: {anchorMin: 0, anchorMax: 1, sizeDelta: 0}
        Image: {color: "#0b1026", raycastTarget: false}
    - name: Row
      components:
        RectTransform: {sizeDelta: [1800, 140]}
        HorizontalLayoutGroup: {spacing: 30, childAlignment: MiddleCentre, childForceExpandHeight: false}
      children:
        - {template: test/button, name: Normal, overrides: {Label: {components: {Text: {text: Normal}}}}}
        - {template: test/button, name: Highlighted, overrides: {Label: {components: {Text: {text: Highlighted}}}}}
        - {template: test/button, name: Pressed, overrides: {Label: {components: {Text: {text: Pressed}}}}}
        - {template: test/button, name: Selected, overrides: {Label: {components: {Text: {text: Selected}}}}}
        - template: test/button
          name: Disabled
          components: {Button: {interactable: false}}
          overrides: {Label: {components: {Text: {text: Disabled}}}}
)"}}),
                     {1280, 720});
    // Lets the layout group place the buttons; the centres asked for below depend on it.
    world.RunFrames();
    const auto centre = [&](const char* name) {
        return world.Get<RectTransform>(fmt::format("Canvas/Row/{}", name)).ScreenBounds().Centre();
    };
    const auto colourOf = [&](const Bitmap& picture, const char* name) {
        // Left of the label, where only the button's own colour shows.
        const Rect bounds = world.Get<RectTransform>(fmt::format("Canvas/Row/{}", name)).ScreenBounds();
        // The bounds are in pixels, and the division by the window's size turns the point into a
        // share of the picture.
        return ColorAt(picture, Vec2{bounds.min.x + 20, bounds.Centre().y} / Vec2{1280, 720}, 2);
    };
    const auto state = [&](const char* name) {
        return world.Get<Button>(fmt::format("Canvas/Row/{}", name)).State();
    };
    // Hovered with nothing chosen, and pressed there.
    EventSystem& events = world.Get<EventSystem>("EventSystem");
    // With a button selected, the one under the pointer would show as normal and not as
    // highlighted.
    events.ClearSelection();
    // The pointer is only fed in here. The frames after it let the event system find the button
    // below.
    Use<Input>().FeedMouseMove(centre("Highlighted"), {0, 0});
    world.RunFrames();
    // The press goes straight to the button, so the pointer can stay on Highlighted and both
    // states fit in one picture.
    world.At("Canvas/Row/Pressed").Notify(&Component::OnPointerDown);
    const Bitmap picture = world.Draw();
    const std::pair<const char*, SelectionState> before[] = {{"Normal", SelectionState::Normal},
                                                             {"Highlighted", SelectionState::Highlighted},
                                                             {"Pressed", SelectionState::Pressed},
                                                             {"Disabled", SelectionState::Disabled}};
    std::map<std::string, Color> shown;
    for (const auto& [name, expected] : before) {
        EXPECT_EQ(state(name), SelectionState(expected)) << name;
        shown[name] = colourOf(picture, name);
    }
    // Then one chosen by the keys: the button under the resting pointer goes plain, so that one stands out.
    events.SetSelected(&world.At("Canvas/Row/Selected"));
    world.RunSeconds(0.3f);
    const Bitmap chosen = world.Draw();
    EXPECT_EQ(state("Selected"), SelectionState::Selected);
    EXPECT_EQ(state("Highlighted"), SelectionState::Normal);
    // Taken from the second picture, while the other four colours come from the first.
    shown["Selected"] = colourOf(chosen, "Selected");
    // Both samples are from the same picture, so the hover must have left no trace in the colour.
    EXPECT_LT(glm::distance(colourOf(chosen, "Highlighted").ToVec4(), colourOf(chosen, "Normal").ToVec4()),
              0.01f);
    for (const auto& [name, color] : shown) {
        for (const auto& [other, otherColor] : shown) {
            // Takes each pair once and no colour with itself: five states make 10 pairs.
            if (name < other) {
                EXPECT_GT(glm::distance(color.ToVec4(), otherColor.ToVec4()), 0.03f) << name << " " << other;
            }
        }
    }
    // The disabled colour is about half see-through and mixes with the dark backdrop. Its green of
    // 78 over the backdrop's 16 comes to about 47, below the 58 of a normal button.
    EXPECT_LT(Brightness(shown["Disabled"]), Brightness(shown["Normal"]));
}

// The window has the canvas's own size, so one unit is one pixel and the sizes in the scene can be
// used directly in the sums below. Nothing is drawn behind the images, so the parts they leave
// empty stay dark.
TEST(InterfacePictures, ImagesFillAndKeepTheirCorners) {
    DrawnWorld world(ShippedContent({{"scenes/test.yaml", R"(
- name: Canvas
  components:
    Canvas:
  children:
    - name: Dial
      components:
        RectTransform: {anchoredPosition: [-600, 0], sizeDelta: 400}
        Image: {type: Filled, fillMethod: Radial360, fillOrigin: 2, fillAmount: 0.25}
    - name: Bar
      components:
        RectTransform: {anchoredPosition: [0, 0], sizeDelta: 400}
        Image: {type: Filled, fillMethod: Vertical, fillOrigin: 1, fillAmount: 0.5}
    - name: Panel
      components:
        RectTransform: {anchoredPosition: [550, 0], sizeDelta: [600, 200]}
        Image: {sprite: art/ui/panel.svg, type: Sliced, border: 16}
    - name: Logo
      components:
        RectTransform: {anchoredPosition: [0, -400], sizeDelta: [1200, 200]}
        Image: {sprite: art/ui/pill.svg, preserveAspect: true}
)"}}),
                     {1920, 1080});
    const Bitmap picture = world.Draw();
    // Tells whether a point of an element is bright. The share runs over the element's own box
    // from its lower left corner, so {0.75, 0.75} lies in the upper right quarter.
    const auto lit = [&](std::string_view path, Vec2 share) {
        const Rect box = world.Get<RectTransform>(std::string("Canvas/") + std::string(path)).ScreenBounds();
        return Brightness(ColorAt(picture, (box.min + box.size * share) / Vec2{1920, 1080}, 1)) > 0.5f;
    };
    // A quarter, clockwise from the top: the upper right quadrant only.
    EXPECT_TRUE(lit("Dial", {0.75f, 0.75f}));
    // This point and the next lie 0.05 * 400 = 20 pixels right and left of the middle, close to
    // the top. Together they fix where the filling starts and which way it turns.
    EXPECT_TRUE(lit("Dial", {0.55f, 0.95f}));
    EXPECT_FALSE(lit("Dial", {0.45f, 0.95f}));
    EXPECT_FALSE(lit("Dial", {0.75f, 0.25f}));
    EXPECT_FALSE(lit("Dial", {0.25f, 0.25f}));
    // Half, from the top down.
    EXPECT_TRUE(lit("Bar", {0.5f, 0.75f}));
    // y counts upwards, so 0.25 is in the lower half, which stays empty.
    EXPECT_FALSE(lit("Bar", {0.5f, 0.25f}));
    // The rounded corners keep their radius of 16 however far the panel stretches.
    EXPECT_FALSE(lit("Panel", {1.0f / 600, 1.0f / 200}));
    // The point before lies 1 pixel in from both sides, about 21 from the centre of a corner of
    // radius 16, and so outside it. At 20 pixels in, the corner is passed.
    EXPECT_TRUE(lit("Panel", {20.0f / 600, 20.0f / 200}));
    // Halfway up, the side is straight, so 1 pixel in is already inside the panel.
    EXPECT_TRUE(lit("Panel", {1.0f / 600, 0.5f}));
    // A picture twice as wide as high, kept so inside a box six times as wide.
    EXPECT_TRUE(lit("Logo", {0.5f, 0.5f}));
    // At a height of 200 the picture is 400 wide and centred in 1200, so it runs from 400 to 800.
    // A share of 0.3 is at 360, just outside, and 0.4 is at 480, inside.
    EXPECT_FALSE(lit("Logo", {0.3f, 0.5f}));
    EXPECT_TRUE(lit("Logo", {0.4f, 0.5f}));
}

}  // namespace
}  // namespace Tarnwick
