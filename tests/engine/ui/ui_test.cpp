/*
 * Drives a demo page through simulated screens, keys, pads, mice and fingers, and checks the
 * rectangles, selection, scrolling, pixels and action values that come out. Most tests build a
 * TestWorld on DemoPage(), feed the shared Input and run frames, so that the interface has taken
 * the input in before anything is read back. Objects are looked up by path and the selection is
 * compared by name, so the tests depend on the page's hierarchy, its names and its reference size
 * of 1920 by 1080. The row tests lay out objects that they create themselves, and the last test
 * opens small faulty scenes in a plain World to read the mistakes reported.
 */
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/demo_page.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/user_interface.h"
#include "support/drawn_world.h"

namespace Tarnwick {
namespace {

// The rectangle is in screen pixels with y growing upward, so Max().y is the top edge. Callers run
// frames or a rebuild after a change and before they measure.
Rect Bounds(TestWorld& world, std::string_view path) {
    return world.Get<RectTransform>(path).ScreenBounds();
}

// Touching edges count as inside, and a hundredth of a pixel of slack absorbs the rounding that
// scaling by a fraction brings.
bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.01f;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.Max().x <= outer.Max().x + kSlack && inner.Max().y <= outer.Max().y + kSlack;
}

// Gives an empty string when nothing is selected. It compares by name and not by path, so objects
// of the same name cannot be told apart, and an event system has to exist, as Current() is
// dereferenced.
std::string Selected() {
    const Object* selected = EventSystem::Current()->CurrentSelected();
    return selected ? selected->name : "";
}

// The movement is worked out from the position held before the feed, so position and delta agree.
// Frames run at once, so callers can read the new hover or drag state straight after.
void MoveMouse(TestWorld& world, Vec2 pixel) {
    Use<Input>().FeedMouseMove(pixel, pixel - Use<Input>().Mouse().position);
    world.RunFrames();
}

Vec2 CentreOf(TestWorld& world, std::string_view path) {
    return Bounds(world, path).Centre();
}

// The scale is the smaller of the two ratios to the reference. At 1440x1080 these are 0.75 and 1,
// so everything shrinks to 0.75 and a margin of 40 units becomes 30 pixels.
TEST(InterfaceLayout, ScalesFromTheReferenceToEveryScreen) {
    TestWorld world(DemoPage());
    // The first three sizes share the reference's shape, so both ratios agree. The others are
    // narrower, wider and nearly square, so width decides for two of them and height for
    // 2560x1080.
    for (const IVec2 screen : {IVec2{960, 540}, IVec2{1920, 1080}, IVec2{3840, 2160}, IVec2{1440, 1080},
                               IVec2{2560, 1080}, IVec2{1280, 1024}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        world.screenSize = screen;
        world.RunFrames();
        const Canvas& canvas = world.Get<Canvas>("Canvas");
        const float scale = std::min(screen.x / 1920.0f, screen.y / 1080.0f);
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), scale);

        // The whole reference picture fits, and corners keep their margins in reference units.
        const Rect picture{Vec2{0}, Vec2{screen}};
        // The canvas and its backdrop cover the whole screen in every shape; spare room beyond the
        // scaled reference belongs to the canvas and does not become bars.
        EXPECT_EQ(Bounds(world, "Canvas"), picture);
        EXPECT_EQ(Bounds(world, "Canvas/Backdrop"), picture);
        EXPECT_NEAR(Bounds(world, "Canvas/Energy").min.x, 40 * scale, 1e-3);
        EXPECT_NEAR(Bounds(world, "Canvas/Energy").Max().y, screen.y - 40 * scale, 1e-3);
        EXPECT_NEAR(Bounds(world, "Canvas/Score").Max().x, screen.x - 40 * scale, 1e-3);
        for (const char* path :
             {"Canvas/Menu", "Canvas/Sound", "Canvas/List", "Canvas/Energy", "Canvas/Score"})
            EXPECT_TRUE(Inside(Bounds(world, path), picture)) << path;
        for (const char* path : {"Canvas/Menu/Play", "Canvas/Menu/Settings", "Canvas/Menu/Quit"})
            EXPECT_TRUE(Inside(Bounds(world, path), Bounds(world, "Canvas/Menu"))) << path;
        // A label can fit at one scale and spill at another through rounding, which is why this is
        // asked anew for every size.
        EXPECT_FALSE(world.Get<Text>("Canvas/Menu/Settings/Label").Laid().Overflows());
    }
}

// ScaleFor takes the screen size as an argument, so the modes can be compared without changing the
// world's screen or running frames.
TEST(InterfaceLayout, ScaleModesMatchWhatTheyPromise) {
    TestWorld world(DemoPage());
    Canvas& canvas = world.Get<Canvas>("Canvas");
    const Vec2 wide{2560, 1080};
    canvas.screenMatch = ScreenMatch::Shrink;
    // Shrink takes the larger ratio: 2560 / 1920 is 4/3 and 1080 / 1080 is 1, so part of the
    // reference falls outside the screen.
    EXPECT_FLOAT_EQ(canvas.ScaleFor(wide), 4.0f / 3);
    canvas.screenMatch = ScreenMatch::MatchWidthOrHeight;
    canvas.matchWidthOrHeight = 1;
    // A match of 1 listens to the height alone, which equals the reference here, so the extra
    // width changes nothing.
    EXPECT_FLOAT_EQ(canvas.ScaleFor(wide), 1);
    canvas.matchWidthOrHeight = 0.5f;
    // Half way between the two is the geometric mean, the root of 4/3 × 1, about 1.155; the
    // arithmetic mean would be about 1.167.
    EXPECT_FLOAT_EQ(canvas.ScaleFor(wide), std::sqrt(4.0f / 3));
    canvas.screenMatch = ScreenMatch::ConstantPixelSize;
    EXPECT_FLOAT_EQ(canvas.ScaleFor(wide), 1);
}

TEST(InterfaceLayout, ColumnFitsItsButtonsWithPaddingAndSpacing) {
    TestWorld world(DemoPage());
    // At the reference size the scale is 1, so the pixels from Bounds can be compared with the
    // layout's units directly.
    world.screenSize = {1920, 1080};
    world.RunFrames();
    // 40 + 3 × 96 + 2 × 20 + 40, and the buttons fill the width inside the padding.
    EXPECT_FLOAT_EQ(world.Get<RectTransform>("Canvas/Menu").Size().y, 408);
    const Rect menu = Bounds(world, "Canvas/Menu");
    const Rect play = Bounds(world, "Canvas/Menu/Play"), settings = Bounds(world, "Canvas/Menu/Settings");
    EXPECT_FLOAT_EQ(play.min.x, menu.min.x + 40);
    EXPECT_FLOAT_EQ(play.size.x, 520);
    EXPECT_FLOAT_EQ(menu.Max().y - play.Max().y, 40);
    // Since y grows upward, the gap runs from the bottom of the upper button to the top of the
    // next one.
    EXPECT_FLOAT_EQ(play.min.y - settings.Max().y, 20);

    // Text sizes its own element, and an immediate rebuild takes a longer text at once.
    Text& score = world.Get<Text>("Canvas/Score");
    const float before = score.Rectangle().Size().x;
    score.SetText(R"(<sprite name="icons_StardustSmall"> 120000)");
    Layout::RebuildNow(score.Rectangle());
    EXPECT_GT(score.Rectangle().Size().x, before + 60);
    // The right edge stays at 1920 - 40, so the longer text has to grow to the left.
    EXPECT_NEAR(score.Rectangle().ScreenBounds().Max().x, 1880, 1e-3);
}

/// Builds a row under a fresh canvas, with one child per entry of sizes and flexibilities.
struct Row {
    // The row refers to objects made in the world, so it must not be used once that world is gone.
    explicit Row(TestWorld& world) : canvas(world.CreateObject("Row canvas")) {
        canvas.Add<Canvas>();
        Object& object = world.CreateObject("Row", &canvas);
        group = &object.Add<HorizontalLayoutGroup>();
        group->Rectangle().sizeDelta = {1000, 100};
        // Left and right differ on purpose-built numbers: together they reserve 40, whereas
        // counting one side twice would reserve 20 or 60.
        group->padding = {.left = 10, .right = 30};
        group->spacing = 20;
    }

    // A value of -1 means that the element says nothing about that size. The element is returned
    // so that a test can change it later, and the cell is noted so that Widths reports in the
    // order of adding.
    LayoutElement& AddChild(TestWorld& world, float min, float preferred, float flexible) {
        Object& child = world.CreateObject("Cell", &group->Owner());
        LayoutElement& element = child.Add<LayoutElement>();
        element.minWidth = min;
        element.preferredWidth = preferred;
        element.flexibleWidth = flexible;
        cells.push_back(&RectTransform::Of(child));
        return element;
    }

    // Lays out every canvas on the spot, so a change to a field shows without running a frame.
    // Some tests call it for that effect and drop the result.
    std::vector<float> Widths() {
        Canvas::UpdateAllNow();
        std::vector<float> widths;
        for (const RectTransform* cell : cells) widths.push_back(cell->Size().x);
        return widths;
    }

    Object& canvas;
    HorizontalLayoutGroup* group;
    std::vector<RectTransform*> cells;
};

TEST(InterfaceLayout, RowsShareRoomByMinimumPreferenceAndFlexibility) {
    TestWorld world(DemoPage());
    world.screenSize = {1920, 1080};
    Row row(world);
    // With forced expansion the first child's flexibility of 0 would count as 1, and it would not
    // stay at its preferred 200.
    row.group->childForceExpandWidth = false;
    row.AddChild(world, 100, 200, 0);
    row.AddChild(world, 100, 300, 1);
    row.AddChild(world, 50, 100, 3);
    // Room inside the padding and spacing: 1000 - 40 - 40 = 920; preferred sizes take 600, and the 320
    // left over goes by flexibility, a quarter and three quarters.
    EXPECT_EQ(row.Widths(), (std::vector<float>{200, 380, 340}));
    // The group's own wish is padding, then its children, then two gaps of 20. Room handed out by
    // flexibility does not enter into it.
    EXPECT_FLOAT_EQ(row.group->PreferredWidth(), 40 + 600 + 40);
    EXPECT_FLOAT_EQ(row.group->MinWidth(), 40 + 250 + 40);

    // Between the minimum and the preferred total, every child gets the same share of the way.
    row.group->Rectangle().sizeDelta.x = 330 + 350 / 2.0f;
    // The minimum total is 330 and the preferred total 680, so a width of 505 is half way: 100 +
    // 50, 100 + 100 and 50 + 25.
    EXPECT_EQ(row.Widths(), (std::vector<float>{150, 200, 75}));
    row.group->Rectangle().sizeDelta.x = 100;
    // At 100 the row is narrower than its minimum of 330. The cells keep their minimum widths and
    // run over the edge instead of shrinking further.
    EXPECT_EQ(row.Widths(), (std::vector<float>{100, 100, 50}));

    // A forced expansion makes every child at least as flexible as 1.
    row.group->Rectangle().sizeDelta.x = 1000;
    row.group->childForceExpandWidth = true;
    // Flexibilities 0, 1 and 3 become 1, 1 and 3, five parts of 64 each. The cells end at 264, 364
    // and 292, which add up to the 920 available.
    EXPECT_EQ(row.Widths(), (std::vector<float>{200 + 320 / 5.0f, 300 + 320 / 5.0f, 100 + 960 / 5.0f}));
}

TEST(InterfaceLayout, TheHighestPriorityOfAnElementsSourcesWins) {
    TestWorld world(DemoPage());
    world.screenSize = {1920, 1080};
    Row row(world);
    row.group->childForceExpandWidth = false;
    // One cell in a row 1000 wide leaves 960 inside the padding, so the cell gets its preferred
    // width in full and the result shows which source was asked.
    LayoutElement& low = row.AddChild(world, -1, 150, -1);
    Text& text = low.Owner().Add<Text>();
    text.font = &world.GetAsset<Font>("FontRegular");
    text.text = "A rather long label";
    text.wrap = false;

    low.layoutPriority = -1;  // Below the text's own, so the text decides.
    // Measured once and kept, because the same width has to come back later when the element stops
    // giving a preference.
    const float textWidth = row.Widths()[0];
    EXPECT_GT(textWidth, 250);
    low.layoutPriority = 1;
    EXPECT_FLOAT_EQ(row.Widths()[0], 150);

    // An element that says nothing about a size leaves it to the text, whatever its priority.
    low.preferredWidth = -1;
    EXPECT_FLOAT_EQ(row.Widths()[0], textWidth);

    // A stronger source on the same object, such as a layout group reporting its total, beats both.
    LayoutElement& strong = low.Owner().Add<LayoutElement>();
    strong.preferredWidth = 420;
    // Two elements now sit on one object. The sources are compared by priority and not added up,
    // otherwise the text's width would show in the result.
    strong.layoutPriority = 100;
    EXPECT_FLOAT_EQ(row.Widths()[0], 420);

    // A fitter on the row sizes it to what its children want.
    ContentSizeFitter& fitter = row.group->Owner().Add<ContentSizeFitter>();
    fitter.horizontalFit = FitMode::PreferredSize;
    // Called for the layout pass it forces; the fitter changes the row's own width, which is read
    // on the next line.
    row.Widths();
    EXPECT_FLOAT_EQ(row.group->Rectangle().Size().x, 10 + 420 + 30);
    fitter.horizontalFit = FitMode::MinSize;
    row.Widths();
    // No source asks for a minimum width, so just the padding of 10 + 30 remains, and a single
    // cell has no gap to add.
    EXPECT_FLOAT_EQ(row.group->Rectangle().Size().x, 40);
}

TEST(InterfaceNavigation, KeysMoveToTheNearestControlOrWhereContentSays) {
    TestWorld world(DemoPage());
    world.RunFrames();
    // The page selects a control by itself, before any key is pressed, so keyboard and pad users
    // have a place to start from.
    EXPECT_EQ(Selected(), "Play");
    EXPECT_EQ(world.Get<Button>("Canvas/Menu/Play").State(), SelectionState::Selected);

    world.Tap(Key::Down);
    EXPECT_EQ(Selected(), "Settings");
    // The selected look moves along with the selection; the control left behind has to go back to
    // plain.
    EXPECT_EQ(world.Get<Button>("Canvas/Menu/Play").State(), SelectionState::Normal);
    world.Tap(Key::Down);
    EXPECT_EQ(Selected(), "Quit");

    // Quit's way down and right are set by content; Play's way right is the nearest thing there.
    world.Tap(Key::Down);
    EXPECT_EQ(Selected(), "Play");
    world.Tap(Key::Right);
    EXPECT_EQ(Selected(), "Sound");
    world.Tap(Key::Left);
    EXPECT_EQ(Selected(), "Play");

    // Submitting with Return runs the responses.
    world.Get<EventSystem>("EventSystem").SetSelected(&world.At("Canvas/Menu/Quit"));
    world.Tap(Key::Right);
    // This uses Quit's own way right. Without it, geometry would decide, as it does when moving
    // right from Play.
    EXPECT_EQ(Selected(), "Sound");
    world.Tap(Key::Return);
    EXPECT_TRUE(world.Get<Toggle>("Canvas/Sound").isOn);
    // The check mark's image follows the toggle's value, so both are read to catch the two
    // drifting apart.
    EXPECT_TRUE(world.At("Canvas/Sound/Check").Get<Image>()->IsEnabled());
    world.Get<EventSystem>("EventSystem").SetSelected(&world.At("Canvas/Menu/Quit"));
    world.Tap(Key::Return);
    // Quit's response switches Marker off. The pointer and group tests use the same object to tell
    // whether Quit was clicked.
    EXPECT_FALSE(world.At("Canvas/Marker").IsActiveSelf());
}

TEST(InterfaceNavigation, AHeldStickRepeatsAndAnIdleOneDoesNothing) {
    TestWorld world(DemoPage());
    world.RunFrames();
    Input& input = Use<Input>();

    // Inside the dead zone, and past it but short of the move threshold.
    for (const float lean : {0.2f, 0.5f}) {
        // A negative y leans down, which would move from Play to Settings if the lean counted. A
        // full second also gives a wrong repeat time to show.
        input.FeedPadStick({0, -lean});
        world.RunSeconds(1);
        EXPECT_EQ(Selected(), "Play") << lean;
    }

    // A lean is rarely straight; with 0.1 across and 0.9 down, the larger part decides and the
    // move goes down.
    input.FeedPadStick({0.1f, -0.9f});
    world.RunFrames();
    EXPECT_EQ(Selected(), "Settings");
    // The delay before the first repeat lies between the two waits: nothing has moved again after
    // about 0.4 seconds, and by about 0.6 a single repeat has. Two repeats would already have
    // wrapped from Quit to Play.
    world.RunSeconds(0.4f);
    EXPECT_EQ(Selected(), "Settings");
    world.RunSeconds(0.2f);
    EXPECT_EQ(Selected(), "Quit");  // After the delay, it repeats.
    // Rest has to be seen for a frame before the next lean. Otherwise the stick would go from down
    // to up without the return to rest that this step is about.
    input.FeedPadStick({0, 0});
    world.RunFrames(2);
    input.FeedPadStick({0, 0.9f});
    world.RunFrames();
    EXPECT_EQ(Selected(), "Settings");  // Back at rest, the next lean moves at once.

    // The pad's buttons do the same as the keys.
    input.FeedPadStick({0, 0});
    world.RunFrames();
    // The button is held for frames and then let go, so one press gives one move, from Settings to
    // Quit.
    input.FeedPad(Control::PadDown, 1);
    world.RunFrames();
    input.FeedPad(Control::PadDown, 0);
    world.RunFrames();
    EXPECT_EQ(Selected(), "Quit");
}

// Hovering selects, pressing shows the pressed state, and the response waits for the release over
// the same button.
TEST(InterfacePointer, HoverSelectsAndAClickRunsTheResponses) {
    TestWorld world(DemoPage());
    world.RunFrames();
    const Vec2 quit = CentreOf(world, "Canvas/Menu/Quit");
    MoveMouse(world, quit);
    EXPECT_EQ(Selected(), "Quit");

    Button& quitButton = world.Get<Button>("Canvas/Menu/Quit");
    Use<Input>().Feed(MouseButton::Left, true);
    world.RunFrames();
    EXPECT_EQ(quitButton.State(), SelectionState::Pressed);
    // Marker is still there after the press, which separates the press from the click that
    // follows.
    EXPECT_TRUE(world.At("Canvas/Marker").IsActiveSelf());
    Use<Input>().Feed(MouseButton::Left, false);
    world.RunFrames();
    EXPECT_FALSE(world.At("Canvas/Marker").IsActiveSelf());

    // A press that leaves the button before it is let go clicks nothing.
    const Vec2 sound = CentreOf(world, "Canvas/Sound");
    MoveMouse(world, sound);
    Use<Input>().Feed(MouseButton::Left, true);
    world.RunFrames();
    // The pointer goes to the bottom left corner while the button is down, so the press and the
    // release happen over different places.
    MoveMouse(world, {5, 5});
    Use<Input>().Feed(MouseButton::Left, false);
    world.RunFrames();
    EXPECT_FALSE(world.Get<Toggle>("Canvas/Sound").isOn);

    // With the keyboard moving on, the button under the resting pointer goes plain: only the chosen one
    // stands out.
    MoveMouse(world, quit);
    // Coming back over Quit has selected it again, so Up leads from there to Settings although the
    // pointer has not moved.
    world.Tap(Key::Up);
    EXPECT_EQ(Selected(), "Settings");
    EXPECT_EQ(quitButton.State(), SelectionState::Normal);
    EXPECT_EQ(world.Get<Button>("Canvas/Menu/Settings").State(), SelectionState::Selected);

    // Where there is a menu, the pointer shows even if play asked for it to be locked.
    Use<Input>().SetPointerLocked(true);
    world.RunFrames();
    EXPECT_FALSE(Use<Input>().IsPointerLocked());
    // With the canvas off there is nothing left to point at. The lock asked for earlier then takes
    // hold, so the request was kept and not dropped.
    world.At("Canvas").SetActive(false);
    world.RunFrames(3);
    EXPECT_TRUE(Use<Input>().IsPointerLocked());
}

TEST(InterfacePointer, ATapOnAPhoneClicks) {
    TestWorld world(DemoPage());
    Use<Input>().mouseIsFinger = true;
    world.RunFrames();
    const Vec2 sound = CentreOf(world, "Canvas/Sound");
    // Down and up are both fed before any frame runs, like a tap shorter than a frame. The click
    // must not be lost because no frame saw the finger down.
    Use<Input>().FeedTouch(1, sound, true);
    Use<Input>().FeedTouch(1, sound, false);
    world.RunFrames();
    EXPECT_TRUE(world.Get<Toggle>("Canvas/Sound").isOn);
    EXPECT_EQ(Selected(), "Sound");
    world.RunFrames();
    // A lifted finger rests nowhere, so the toggle must not keep a hover look as it would under a
    // mouse.
    EXPECT_NE(world.Get<Toggle>("Canvas/Sound").State(), SelectionState::Highlighted);
}

TEST(InterfaceGroups, AGroupHidesDisablesAndLetsThePointerThrough) {
    DrawnWorld world(DemoPage(), {960, 540});
    Object& menu = world.At("Canvas/Menu");
    CanvasGroup& group = menu.Add<CanvasGroup>();
    world.RunFrames();
    const Rect button = Bounds(world, "Canvas/Menu/Play");
    // The sample lies 30 pixels in from the button's left end at mid height. Dividing by the
    // screen size turns pixels into the fractions that ColorAt is given.
    const Vec2 play = Vec2{button.min.x + 30, button.Centre().y} / Vec2(world.screenSize);
    const Vec2 backdrop{0.02f, 0.5f};
    const Bitmap before = world.Draw();
    // The button must first stand out from the backdrop, or the later check that both look alike
    // would prove nothing.
    EXPECT_GT(Brightness(ColorAt(before, play, 3)), Brightness(ColorAt(before, backdrop, 3)) + 0.04f);

    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    const Bitmap hidden = world.Draw();
    EXPECT_NEAR(Brightness(ColorAt(hidden, play, 3)), Brightness(ColorAt(hidden, backdrop, 3)), 0.01f);

    // The button's own settings are untouched; it reports Disabled because a group above it does.
    EXPECT_EQ(world.Get<Button>("Canvas/Menu/Play").State(), SelectionState::Disabled);
    // Null means more than that the button is skipped: nothing behind the menu at that point takes
    // the pointer either, the backdrop included.
    EXPECT_EQ(Use<UserInterface>().Raycast(CentreOf(world, "Canvas/Menu/Play")), nullptr);

    // Navigation passes over what cannot be used, and a click on it does nothing.
    world.Get<EventSystem>("EventSystem").SetSelected(&world.At("Canvas/Sound"));
    world.Tap(Key::Left);
    // The menu lies to the left of Sound, but its buttons are out of use, so the selection has
    // nowhere to go and stays.
    EXPECT_EQ(Selected(), "Sound");
    MoveMouse(world, CentreOf(world, "Canvas/Menu/Quit"));
    Use<Input>().Feed(MouseButton::Left, true);
    world.RunFrames();
    Use<Input>().Feed(MouseButton::Left, false);
    world.RunFrames();
    EXPECT_TRUE(world.At("Canvas/Marker").IsActiveSelf());

    // Groups multiply: half of a half.
    group.alpha = 0.5f;
    group.interactable = true;
    // A second group sits on Play, inside the menu's. The label below them takes both into
    // account, 0.5 × 0.5, and stays usable because neither forbids it.
    menu.Find("Play")->Add<CanvasGroup>().alpha = 0.5f;
    EXPECT_FLOAT_EQ(GroupEffect::Of(*menu.Find("Play/Label")).alpha, 0.25f);
    EXPECT_TRUE(GroupEffect::Of(*menu.Find("Play/Label")).interactable);
}

TEST(InterfaceScrolling, TheSelectedItemIsKeptInView) {
    TestWorld world(DemoPage());
    world.RunFrames();
    const Rect view = Bounds(world, "Canvas/List");
    world.Get<EventSystem>("EventSystem").SetSelected(&world.At("Canvas/List/Content/Item1"));
    world.RunFrames();
    EXPECT_TRUE(Inside(Bounds(world, "Canvas/List/Content/Item1"), view));
    // Item5 has to start out of view, or the scrolling checked below would not be needed at all.
    EXPECT_FALSE(Inside(Bounds(world, "Canvas/List/Content/Item5"), view));
    for (int i = 0; i < 4; ++i) world.Tap(Key::Down);
    EXPECT_EQ(Selected(), "Item5");
    EXPECT_TRUE(Inside(Bounds(world, "Canvas/List/Content/Item5"), view));
    // The content's bottom edge meets the view's, so the list has scrolled right to its end and
    // not past it.
    EXPECT_NEAR(Bounds(world, "Canvas/List/Content").min.y, view.min.y, 1e-3);

    // Hidden items cannot be pointed at.
    const Rect first = Bounds(world, "Canvas/List/Content/Item1");
    EXPECT_FALSE(Inside(first, view));
    // Item1 may be cut off just in part, so the point is taken 2 pixels below its top edge, the
    // part furthest out of view. Something else may be hit there, just not Item1.
    const Graphic* hit = Use<UserInterface>().Raycast({first.Centre().x, first.Max().y - 2});
    EXPECT_TRUE(!hit || hit->Owner().name != "Item1");

    // Dragging the list by an item scrolls it, and does not click the item.
    bool clicked = false;
    Button& item = world.Get<Button>("Canvas/List/Content/Item4");
    item.onClick.Add(&item, [&] { clicked = true; });
    const Vec2 grip = CentreOf(world, "Canvas/List/Content/Item4");
    MoveMouse(world, grip);
    Use<Input>().Feed(MouseButton::Left, true);
    world.RunFrames();
    // The list stands at its end, so the drag goes down, the one way in which it can still scroll.
    // The content then follows the pointer pixel for pixel.
    MoveMouse(world, grip - Vec2{0, 40});
    Use<Input>().Feed(MouseButton::Left, false);
    world.RunFrames();
    EXPECT_FALSE(clicked);
    EXPECT_NEAR(CentreOf(world, "Canvas/List/Content/Item4").y, grip.y - 40, 1e-3);
    // The same item is now pressed and released without moving. This shows that the drag
    // suppressed the click, and not a response that was wired up wrongly.
    MoveMouse(world, CentreOf(world, "Canvas/List/Content/Item4"));
    Use<Input>().Feed(MouseButton::Left, true);
    world.RunFrames();
    Use<Input>().Feed(MouseButton::Left, false);
    world.RunFrames();
    EXPECT_TRUE(clicked);

    // The wheel scrolls back up, no further than the top.
    MoveMouse(world, view.Centre());
    // A turn of 50 is meant to ask for far more than the list has, so the result shows the stop at
    // the top edge.
    Use<Input>().FeedWheel(50);
    world.RunFrames(2);
    EXPECT_NEAR(Bounds(world, "Canvas/List/Content").Max().y, view.Max().y, 1e-3);
}

TEST(InterfaceDrawing, HeadlessAndDrawnWorldsAgree) {
    // Both worlds go through the same steps: hovering selects Settings, Down leads to Quit, and
    // Right leads to Sound.
    const auto run = [](TestWorld& world) {
        world.screenSize = {960, 540};
        world.RunFrames();
        MoveMouse(world, CentreOf(world, "Canvas/Menu/Settings"));
        world.Tap(Key::Down);
        world.Tap(Key::Right);
        std::vector<Rect> rects;
        for (const char* path : {"Canvas/Menu", "Canvas/Menu/Quit", "Canvas/Score",
                                 "Canvas/List/Content/Item3", "Canvas/Menu/Settings/Label"})
            rects.push_back(Bounds(world, path));
        return std::pair{rects, Selected()};
    };
    std::pair<std::vector<Rect>, std::string> withoutWindow, withWindow;
    {
        // The blocks keep the two worlds from being alive together, as MoveMouse reaches Input
        // through Use without naming a world.
        TestWorld world(DemoPage());
        withoutWindow = run(world);
    }
    {
        DrawnWorld world(DemoPage(), {960, 540});
        withWindow = run(world);
    }
    // The rectangles are compared exactly, without slack, so drawing may not shift the layout even
    // by rounding.
    EXPECT_EQ(withoutWindow, withWindow);
    EXPECT_EQ(withWindow.second, "Sound");
}

TEST(InterfaceTouch, OnScreenControlsFeedTheNamedActions) {
    TestWorld world(DemoPage({{"scenes/test.yaml", R"(
- name: Canvas
  components:
    Canvas:
  children:
    - name: Thrust
      components:
        RectTransform: {anchorMin: [1, 0], anchorMax: [1, 0], anchoredPosition: [-200, 200], sizeDelta: 200}
        Image: {sprite: art/ui/touch_button.svg}
        TouchButton: {action: Thrust}
    - name: Stick
      components:
        RectTransform: {anchorMin: 0, anchorMax: 0, anchoredPosition: [300, 300], sizeDelta: 400}
        Image: {sprite: art/ui/touch_stick_base.svg}
        TouchStick: {radius: 100, deadZone: 0.2, knob: Knob}
      children:
        - name: Knob
          components:
            RectTransform: {sizeDelta: 160}
            Image: {sprite: art/ui/touch_stick_knob.svg}
)"}}));
    world.screenSize = {960, 540};  // Half the reference: 100 units are 50 pixels.
    Input& input = Use<Input>();
    input.mouseIsFinger = true;
    world.RunFrames();
    InputPlayer& player = input.Player(0);

    const Vec2 button = CentreOf(world, "Canvas/Thrust"), stick = CentreOf(world, "Canvas/Stick");
    input.FeedTouch(1, button, true);
    world.RunFrames(2);
    EXPECT_TRUE(player.Held("Thrust"));
    EXPECT_TRUE(world.Get<TouchButton>("Canvas/Thrust").IsHeld());

    // A second finger steers while the first holds; within the dead zone it does nothing.
    input.FeedTouch(2, stick + Vec2{5, 0}, true);
    world.RunFrames(2);
    // 5 pixels are 10 units, a tenth of the radius of 100 and so below the dead zone of 0.2.
    EXPECT_EQ(player.Axis("Move Horizontal"), 0);
    input.FeedTouch(2, stick + Vec2{0, 30}, true);
    world.RunFrames(2);
    // 30 pixels are 60 units, 0.6 of the radius. The range from 0.2 to 1 is stretched to run from
    // 0 to 1, giving 0.5, so the axis does not jump at the dead zone's edge.
    EXPECT_NEAR(player.Axis("Move Vertical"), (0.6f - 0.2f) / 0.8f, 1e-3);
    EXPECT_EQ(player.Axis("Move Horizontal"), 0);
    input.FeedTouch(2, stick + Vec2{-200, 0},
                    true);  // Far beyond the edge: full, and the knob stays at the rim.
    world.RunFrames(2);
    EXPECT_NEAR(player.Axis("Move Horizontal"), -1, 1e-3);
    // The finger is 400 units out, beyond even the stick's rectangle, and still steers because it
    // came down on it. Both the axis and the knob are held to the radius.
    EXPECT_NEAR(world.Get<RectTransform>("Canvas/Stick/Knob").anchoredPosition.x, -100, 1e-3);
    EXPECT_TRUE(player.Held("Thrust"));

    input.FeedTouch(1, button, false);
    input.FeedTouch(2, stick, false);
    world.RunFrames(3);
    EXPECT_FALSE(player.Held("Thrust"));
    EXPECT_EQ(player.Axis("Move Horizontal"), 0);
    // Letting go must bring the knob home as well as the axis, or the picture would show a lean
    // that no longer counts.
    EXPECT_EQ(world.Get<RectTransform>("Canvas/Stick/Knob").anchoredPosition, Vec2{0});

    // A finger that comes down outside the stick and slides onto it does not take it.
    input.FeedTouch(3, stick + Vec2{300, 0}, true);
    world.RunFrames();
    input.FeedTouch(3, stick + Vec2{60, 0}, true);
    world.RunFrames(2);
    // The finger ends 120 units from the centre, within the stick's rectangle and past its radius.
    // Had the stick taken it, the axis would read full.
    EXPECT_EQ(player.Axis("Move Horizontal"), 0);
}

// The finger stays down throughout; just the button's interactable flag changes. The action must
// let go at once and come back without a new touch.
TEST(InterfaceTouch, AnUnresponsiveButtonLetsGoAndHoldsNothing) {
    TestWorld world(DemoPage({{"scenes/test.yaml", R"(
- name: Canvas
  components: {Canvas: }
  children:
    - name: Thrust
      components:
        RectTransform: {sizeDelta: 200}
        Image: {sprite: art/ui/touch_button.svg}
        TouchButton: {action: Thrust}
)"}}));
    Input& input = Use<Input>();
    input.mouseIsFinger = true;
    world.RunFrames();
    TouchButton& button = world.Get<TouchButton>("Canvas/Thrust");
    input.FeedTouch(1, CentreOf(world, "Canvas/Thrust"), true);
    world.RunFrames(2);
    // Stops here if the hold never began, since the later check for a released action would then
    // pass for the wrong reason.
    ASSERT_TRUE(input.Player(0).Held("Thrust"));

    button.interactable = false;
    world.RunFrames(2);
    EXPECT_FALSE(input.Player(0).Held("Thrust"));
    button.interactable = true;
    world.RunFrames(2);
    EXPECT_TRUE(input.Player(0).Held("Thrust"));
}

TEST(InterfaceContent, ValuesThatCannotWorkAreMistakes) {
    // Each entry is one component with one bad value, paired with the words expected in the
    // report. Several sit right on a limit: fillOrigin 2 is one past the last, and a dead zone of
    // 1 would leave no range to stretch.
    const std::pair<std::string, std::string> cases[] = {
        {"Text: {text: Hello}", "a text needs a font"},
        {"Image: {type: Filled, fillMethod: Horizontal, fillOrigin: 2}",
         "fillOrigin must be from 0 to 1 for this fill"},
        {"Canvas: {referenceResolution: [0, 1080]}", "referenceResolution must be above 0"},
        {"TouchStick: {deadZone: 1}", "a dead zone must be at least 0 and below 1"},
        {"ScrollView: {}", "ScrollView needs a value for 'content'"},
        {"Button: {navigation: {mode: Sideways}}",
         "expected one of None, Horizontal, Vertical, Automatic, Explicit"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        // The scene holds a single object with the component under test, so any mistake reported
        // comes from that line.
        World world(AllTypes(), {{}, {{"scenes/game.yaml", "- name: A\n  components: {" + line + "}"}}});
        EXPECT_FALSE(world.OpenScene("game"));
        // One cause must give one mistake. The assertion also has to stop the test, because the
        // next line reads the first entry.
        ASSERT_EQ(world.GetContent().Mistakes().size(), 1u);
        // Searched for as a part, so the report may say more around the message, such as where the
        // mistake is.
        EXPECT_NE(world.GetContent().Mistakes()[0].find(message), std::string::npos)
            << world.GetContent().Mistakes()[0];
    }
}

}  // namespace
}  // namespace Tarnwick
