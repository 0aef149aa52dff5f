/*
 * Tests how a menu page sets itself up, follows the selection with its selector and panel, and
 * closes through its back button. PageWorld loads one page and runs it until its first button is
 * selected; tests then select objects through the EventSystem or feed Escape to the input, and run
 * frames before they look. Set-up and the first selection take several frames, so what happens
 * within those frames, such as closing the page or opening another over it, has tests of its own.
 * Scenes that need another arrangement of page, dialog and back button are written out in their
 * tests.
 */
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/framework/events/game_event_listener.h"
#include "game/interface/menus/modular_ui_menu.h"
#include "game/interface/menus/ui_button_custom.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

// A page of three buttons at y = 100, 0 and -100 (the third switched off), and a second page.
// The curves are level at 1, so a move shows its overshoot and nudge points throughout.
constexpr std::string_view kPage = R"(
- name: EventSystem
  components: {EventSystem: }
- name: Canvas
  components: {Canvas: }
  children:
    - name: Page
      components:
        RectTransform:
        ModularUIMenu:
          menu: Panel
          menuItemGroup: Panel/Items
          selector: Selector
          moveSpeed: 0.5
          selectorVerticalCurve: 1
          menuNudgeCurve: 1
          selectorHorizontalCurve: 0
          firstMenu: true
          {extra}
      children:
        - name: Selector
          components: {RectTransform: , Image: }
        - name: Panel
          components:
            RectTransform: {anchoredPosition: [10, 20], sizeDelta: [400, 400]}
            ContentSizeFitter:
          children:
            - name: Items
              components: {RectTransform: {sizeDelta: [400, 400]}}
              children:
                - {name: A, components: {RectTransform: {anchoredPosition: [0, 100]}, Text: {font: FontRegular}, Button: ,
                                         UIButtonCustom: {gameEvents: [TestPressed]}}}
                - {name: B, components: {RectTransform: {anchoredPosition: [0, 0]}, Text: {font: FontRegular}, Button: ,
                                         UIButtonCustom: {isBackButton: true, menuToOpen: /Canvas/Other}}}
                - {name: C, active: false, components: {RectTransform: {anchoredPosition: [0, -100]}, Button: ,
                                                        UIButtonCustom: }}
    - name: Other
      active: false
      components: {RectTransform: }
    - name: Elsewhere
      components: {RectTransform: {anchoredPosition: [600, 0]}, Image: , Button: }
)";

// After four frames the page is set up and its first button selected, and the tests rely on
// starting from there.
struct PageWorld : TestWorld {
    explicit PageWorld(std::string extra = "")
        : TestWorld(ShippedContent({{"scenes/test.yaml", WithExtra(extra)},
                                    {"assets/test_menu.yaml", "GameEvent: {TestPressed: }"}})) {
        RunFrames(4);
    }

    static std::string WithExtra(const std::string& extra) {
        std::string text(kPage);
        // The marker is 7 characters long and stands among the fields of ModularUIMenu, so the
        // extra text must be a field of that component. An empty string leaves just a blank line.
        text.replace(text.find("{extra}"), 7, extra);
        return text;
    }

    ModularUIMenu& Page() { return Get<ModularUIMenu>("Canvas/Page"); }
    Vec2 Selector() { return Get<RectTransform>("Canvas/Page/Selector").anchoredPosition; }
    Vec2 Panel() { return Get<RectTransform>("Canvas/Page/Panel").anchoredPosition; }
    // Selects without any pointer or key, so a test decides exactly in which frame the selection
    // changes.
    void Select(std::string_view path) { EventSystem::Current()->SetSelected(&At(path)); }
};

TEST(ModularUIMenu, SetsUpWithItsLiveButtonsAndSelectsTheFirst) {
    PageWorld world;
    ModularUIMenu& page = world.Page();
    // C is switched off and therefore not collected, which leaves A at index 0 and B at index 1.
    ASSERT_EQ(page.menuItem.size(), 2u);
    EXPECT_EQ(page.menuItem[1]->modularUIMenu.Get(), &page);
    EXPECT_FLOAT_EQ(page.menuItem[1]->menuPositionY, 0);
    EXPECT_EQ(EventSystem::Current()->CurrentSelected(), &world.At("Canvas/Page/Panel/Items/A"));
    // The scene does not switch the fitter off, so the set-up has.
    EXPECT_FALSE(world.Get<ContentSizeFitter>("Canvas/Page/Panel").IsEnabled());
}

TEST(ModularUIMenu, TheSelectorOvershootsAndThePanelNudgesTheWayItMoves) {
    PageWorld world;
    // Longer than the moveSpeed of 0.5, so the first move, onto A, is over before the next begins.
    world.RunSeconds(1);
    EXPECT_FLOAT_EQ(world.Selector().y, 100);  // On A.

    world.Select("Canvas/Page/Panel/Items/B");  // Down.
    world.RunFrames(2);
    // B lies at 0 and the overshoot is 5 in the direction of travel. The panel rests at 20 and is
    // nudged 45 the same way, to -25. Both curves are level at 1, so the full amounts show after
    // two frames.
    EXPECT_FLOAT_EQ(world.Selector().y, 0 - 5);
    EXPECT_FLOAT_EQ(world.Panel().y, 20 - 45);
    // The horizontal curve is 0, and the nudge leaves x alone.
    EXPECT_FLOAT_EQ(world.Panel().x, 10);

    // Paused, it moves all the same, and ends exactly on its target with the panel at rest.
    world.clock.scale = 0;
    // 0.6 s outlasts the move of 0.5 s, with game time stopped.
    world.RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(world.Selector().y, 0);
    EXPECT_EQ(world.Panel(), Vec2(10, 20));

    world.Select("Canvas/Page/Panel/Items/A");  // Up.
    world.RunFrames(2);
    // Moving up turns both signs: the selector goes to 105 and the panel to 65.
    EXPECT_FLOAT_EQ(world.Selector().y, 100 + 5);
    EXPECT_FLOAT_EQ(world.Panel().y, 20 + 45);

    // Pointing again at the same button counts as moving down.
    world.RunSeconds(0.6f);
    // No frame runs between the two selections, so the selector never sets off for B. It goes from
    // A to A, and without any way up the nudge is the downward one.
    world.Select("Canvas/Page/Panel/Items/B");
    world.Select("Canvas/Page/Panel/Items/A");
    world.RunFrames(2);
    EXPECT_FLOAT_EQ(world.Panel().y, 20 - 45);
}

TEST(ModularUIMenu, AMoveWithoutLengthLandsAtOnce) {
    PageWorld world;
    // moveSpeed is the length of a move in seconds, not a rate, so 0 leaves no time to divide by.
    // The selector has to reach B and the panel its rest position all the same.
    world.Page().moveSpeed = 0;
    world.Select("Canvas/Page/Panel/Items/B");
    world.RunFrames(3);
    EXPECT_FLOAT_EQ(world.Selector().y, 0);
    EXPECT_EQ(world.Panel(), Vec2(10, 20));
}

TEST(ModularUIMenu, APageThatHidesOnStartOpensReady) {
    // The page still has to be set up before it hides, which is why isSetup is checked while it is
    // inactive.
    PageWorld world("deactivateOnStart: true");
    EXPECT_FALSE(world.At("Canvas/Page").IsActiveSelf());
    EXPECT_TRUE(world.Page().isSetup);
    world.At("Canvas/Page").SetActive(true);
    world.RunFrames(3);
    // Opening selects the first button again and shows the selector, with no second set-up needed.
    EXPECT_EQ(EventSystem::Current()->CurrentSelected(), &world.At("Canvas/Page/Panel/Items/A"));
    EXPECT_TRUE(world.At("Canvas/Page/Selector").IsActiveSelf());
}

// A page closed in the moment of its set-up, by a quick player, is ready the next time it opens.
TEST(ModularUIMenu, APageClosedBeforeItsSetUpSetsUpWhenItOpensAgain) {
    // Starts from the common scene and edits the text, since PageWorld would run four frames with
    // the page already open.
    std::string scene = PageWorld::WithExtra("");
    const std::string page = "    - name: Page\n", first = "firstMenu: true";
    // The added entry is indented like the other entries of the page, so it becomes a property of
    // the page object itself.
    scene.replace(scene.find(page), page.size(), page + "      active: false\n");
    // The page is to be opened by the test alone, so it must not count as the first menu.
    scene.replace(scene.find(first), first.size(), "firstMenu: false");
    TestWorld world(ShippedContent(
        {{"scenes/test.yaml", scene}, {"assets/test_menu.yaml", "GameEvent: {TestPressed: }"}}));
    world.RunFrames(2);
    world.At("Canvas/Page").SetActive(true);
    world.RunFrames();
    world.At("Canvas/Page").SetActive(false);  // within the frame after it first opened
    // Frames pass while the page is closed. Set-up work cut off by the closing must not leave the
    // page marked as ready, nor keep the next opening from beginning again.
    world.RunFrames(3);
    world.At("Canvas/Page").SetActive(true);
    world.RunFrames(4);
    EXPECT_TRUE(world.Get<ModularUIMenu>("Canvas/Page").isSetup);
    EXPECT_EQ(EventSystem::Current()->CurrentSelected(), &world.At("Canvas/Page/Panel/Items/A"));
}

// A question opened over a page before that page has selected its first control keeps the selection.
TEST(ModularUIMenu, APageOpenedOverAnotherKeepsItsSelection) {
    PageWorld world;
    // Closed first, so that the opening below and its delayed selection happen under the test's
    // control.
    world.At("Canvas/Page").SetActive(false);
    world.RunFrames();
    Object& question = world.CreateObject("Question", &world.At("Canvas"));
    question.Add<RectTransform>();
    question.Add<ModularUIMenu>();
    Object& answer = world.CreateObject("Answer", &question);
    answer.Add<RectTransform>();
    answer.Add<Button>();
    world.At("Canvas/Page").SetActive(true);  // the page opens, and the question over it at once
    // Comes after the page has opened but before the frame in which it would select A. The four
    // frames that follow are as many as PageWorld needs to reach that selection, so a page that
    // took the selection back would be caught.
    EventSystem::Current()->SetSelected(&answer);
    world.RunFrames(4);
    EXPECT_EQ(EventSystem::Current()->CurrentSelected(), &answer);
}

TEST(UIButtonCustom, OneClickRunsOnceHoweverOftenThePageOpened) {
    PageWorld world;
    int pressed = 0;
    Object& listening = world.CreateObject("Listening");
    auto& listener = listening.Add<GameEventListener>();
    // The entry is made with an empty response, which is then filled in place. Register comes
    // last, once the listener knows the event to listen for.
    listener.gameEventListeners.push_back({&world.GetAsset<GameEvent>("TestPressed"), {}});
    listener.gameEventListeners.back().responses.Add(&listening, [&] { ++pressed; });
    listener.Register();
    // If each opening added a click handler and closing did not take it away, the one press below
    // would count several times.
    for (int i = 0; i < 5; ++i) {
        world.At("Canvas/Page").SetActive(false);
        world.At("Canvas/Page").SetActive(true);
    }
    world.RunFrames(3);
    world.Get<Button>("Canvas/Page/Panel/Items/A").Press();
    EXPECT_EQ(pressed, 1);
}

TEST(UIButtonCustom, TheBackButtonAnswersCancelOnlyWhileShown) {
    PageWorld world;
    // The key stays down for a frame so that the press is seen, and the release gets its own frame
    // so that the next Feed is a new press.
    Use<Input>().Feed(Key::Escape, true);
    world.RunFrames();
    Use<Input>().Feed(Key::Escape, false);
    world.RunFrames();
    EXPECT_TRUE(world.At("Canvas/Other").IsActiveSelf());
    EXPECT_FALSE(world.At("Canvas/Page").IsActiveSelf());

    // Nor while the selection is on a page in front of it.
    world.At("Canvas/Other").SetActive(false);
    world.At("Canvas/Page").SetActive(true);
    world.RunFrames(3);
    // Elsewhere is a button outside the page, so the page is open but the selection is not on it,
    // and Escape must leave it open.
    world.Select("Canvas/Elsewhere");
    Use<Input>().Feed(Key::Escape, true);
    world.RunFrames();
    Use<Input>().Feed(Key::Escape, false);
    world.RunFrames();
    EXPECT_TRUE(world.At("Canvas/Page").IsActiveSelf());

    world.At("Canvas/Page").SetActive(false);
    Use<Input>().Feed(Key::Escape, true);
    world.RunFrames();
    Use<Input>().Feed(Key::Escape, false);
    world.RunFrames();
    // Other was switched off above, so it would be on now if the button of the closed page had
    // answered.
    EXPECT_FALSE(world.At("Canvas/Other").IsActiveSelf());
}

// A dialog over a page: its back button closes it and hands the selection back to the page's control.
TEST(UIButtonCustom, GoingBackFromADialogSelectsTheControlItWasOpenedFrom) {
    TestWorld world(ShippedContent({{"scenes/test.yaml", R"(
- name: EventSystem
  components: {EventSystem: }
- name: Canvas
  components: {Canvas: }
  children:
    - name: Page
      components: {RectTransform: }
      children:
        - {name: Item, components: {RectTransform: , Image: , Button: }}
    - name: Dialog
      components: {RectTransform: , ModularUIMenu: {menu: Panel, menuItemGroup: Panel}}
      children:
        - name: Panel
          components: {RectTransform: , ContentSizeFitter: }
          children:
            - name: Back
              components:
                RectTransform:
                Text: {font: FontRegular}
                Button: {onClick: [{call: UIButtonCustom.OnButtonDownOpenMenu}]}
                UIButtonCustom: {isBackButton: true, menuToOpen: /Canvas/Page}
)"}}));
    world.RunFrames(4);
    EventSystem& events = *EventSystem::Current();
    UIButtonCustom& back = world.Get<UIButtonCustom>("Canvas/Dialog/Panel/Back");
    // Opens the dialog, waits for its set-up, and only then names the control to return to and
    // selects the back button. It runs before each way of closing, because both close the dialog.
    const auto open = [&] {
        world.At("Canvas/Dialog").SetActive(true);
        world.RunFrames(3);
        back.buttonToSelect = &world.At("Canvas/Page/Item");
        events.SetSelected(&back.Owner());
    };
    // Clicked, and cancelled.
    open();
    // The click reaches the button through the onClick entry in the scene. No frame follows, so
    // the dialog closes and the selection returns within the call itself.
    world.Get<Button>("Canvas/Dialog/Panel/Back").Press();
    EXPECT_FALSE(world.At("Canvas/Dialog").IsActiveSelf());
    EXPECT_EQ(events.CurrentSelected(), &world.At("Canvas/Page/Item"));
    open();
    // The second way out: Escape instead of a click must leave the same state behind.
    Use<Input>().Feed(Key::Escape, true);
    world.RunFrames();
    Use<Input>().Feed(Key::Escape, false);
    world.RunFrames();
    EXPECT_FALSE(world.At("Canvas/Dialog").IsActiveSelf());
    EXPECT_EQ(events.CurrentSelected(), &world.At("Canvas/Page/Item"));
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(world.log.problems.empty()) << world.log.problems.front();
}

// A row of items with the back button below it, outside the row that the page collects.
TEST(UIButtonCustom, ABackButtonBesideItsPagesRowClosesThePageBeforeEverBeingSelected) {
    TestWorld world(ShippedContent({{"scenes/test.yaml", R"(
- name: EventSystem
  components: {EventSystem: }
- name: Canvas
  components: {Canvas: }
  children:
    - name: Other
      active: false
      components: {RectTransform: }
    - name: Page
      components: {RectTransform: , ModularUIMenu: {menu: Row, menuItemGroup: Row}}
      children:
        - name: Row
          components: {RectTransform: , ContentSizeFitter: }
          children:
            - {name: Item, components: {RectTransform: , Image: , Button: , UIButtonCustom: {isText: false}}}
        - name: Back
          components:
            RectTransform: {anchoredPosition: [0, -300]}
            Text: {font: FontRegular}
            Button:
            UIButtonCustom: {isBackButton: true, menuToOpen: /Canvas/Other}
)"}}));
    world.RunFrames(4);
    // Makes sure the case is the intended one: the selection is on Item, and Back has not been
    // selected since the page opened.
    ASSERT_EQ(EventSystem::Current()->CurrentSelected(), &world.At("Canvas/Page/Row/Item"));
    Use<Input>().Feed(Key::Escape, true);
    world.RunFrames();
    Use<Input>().Feed(Key::Escape, false);
    world.RunFrames();
    // Back lies outside Row, the group that the page collects, and still has to know which page to
    // close as it opens Other.
    EXPECT_TRUE(world.At("Canvas/Other").IsActiveSelf());
    EXPECT_FALSE(world.At("Canvas/Page").IsActiveSelf()) << "the page stays open under the one it opened";
}

TEST(UIButtonCustom, ANestedButtonAimsTheSelectorAtItsPlaceInThePanel) {
    PageWorld world;
    // Fetched before the move, because the old path no longer leads to the button afterwards.
    UIButtonCustom& b = world.Get<UIButtonCustom>("Canvas/Page/Panel/Items/B");
    Object& holder = world.CreateObject("Holder", &world.At("Canvas/Page/Panel/Items"));
    RectTransform::Of(holder).anchoredPosition = {0, -30};
    // The false keeps the local position, so B stays at 0 within Holder and ends up at -30 in the
    // panel.
    world.At("Canvas/Page/Panel/Items/B").SetParent(&holder, false);
    world.Select("Canvas/Page/Panel/Items/Holder/B");
    world.RunSeconds(0.6f);
    // menuItemPositionY is the button's own height, so the offset of its holder has to be added: 0
    // - 30 = -30. By now the move of 0.5 s is over and no overshoot is left.
    EXPECT_FLOAT_EQ(world.Selector().y, b.menuItemPositionY - 30);
}

}  // namespace
}  // namespace Tarnwick
