/*
 * Checks the small interface components one by one inside a single shared scene, with the last two
 * tests building scenes of their own. Each test finds its object by path, changes a field or the
 * clock, runs frames and compares the alpha, text, position or size that results. Setting the
 * clock's scale to 0 separates the components that follow game time from those that follow real
 * time. Expected numbers come from the values in the scene text, so a change there has to be
 * carried into the tests.
 */
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/variables.h"
#include "game/interface/hud/hud_elements.h"
#include "game/interface/layout/layout_helpers.h"
#include "game/interface/rounds/end_of_round.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

// All of these objects live in every HudWorld, but each test looks at its own. The curves are
// straight lines, which lets the expected values be worked out by hand.
constexpr std::string_view kHud = R"(
- name: Canvas
  components: {Canvas: }
  children:
    - name: ScoreUI
      components: {Text: {font: FontBold}, Score: {score: Score}}
    - name: Ability
      components:
        CanvasGroup:
        UIAbilityIcon: {abilityIconCanvasGroup: ., pulseSpeed: 1, curve: [[0, 0], [1, 1]], offAlpha: 0.3}
    - name: Shaken
      components:
        RectTransform: {anchoredPosition: [40, 60]}
        UICameraShake: {amount: 3, speed: 0.3, magnitude: 20, falloff: [[0, 1], [1, 0]]}
    - name: Warning
      components: {Text: {font: FontBold}, UITextRepeater: {localizeTerm: UI.HUD.EnergyCritical, repeatCount: 2}}
    - name: Credits
      components: {RectTransform: , UICreditsMenu: {rectTrans: Panel, startPos: [5, 0], curve: 1, scrollSpeed: 20}}
      children:
        - {name: Panel, components: {RectTransform: {sizeDelta: [600, 2000]}}}
    - name: Version
      components: {Text: {font: FontRegular}, VersionNumber: {versionNum: .}}
    - name: Row
      components:
        RectTransform:
        HorizontalLayoutGroup: {spacing: 10, padding: {left: 5, right: 5}}
        PreferLayoutGroup:
        LayoutElement: {preferredWidth: 999, layoutPriority: 50}
      children:
        - {name: One, components: {RectTransform: , LayoutElement: {minWidth: 40, preferredWidth: 100, flexibleWidth: 1}}}
        - {name: Two, components: {RectTransform: , LayoutElement: {minWidth: 20, preferredWidth: 50, minHeight: 30}}}
)";

// The first frame runs in the constructor, so the components have started and filled their texts
// and start positions before a test reads them.
struct HudWorld : TestWorld {
    HudWorld() : TestWorld(ShippedContent({{"scenes/test.yaml", std::string(kHud)}})) { RunFrames(); }
};

TEST(Score, CountsOnlyOnceStartedAndRaisesTheBestScore) {
    HudWorld world;
    auto& score = world.Get<Score>("Canvas/ScoreUI");
    auto& points = world.GetAsset<IntVariable>("Score");
    GameData& data = GameDataHandler::Instance().gameData;
    data.highscore = 120;
    // 150 would beat the best score of 120, but scoring has not started, so the best score stays
    // and the text shows 0.
    points.value = 150;
    score.UpdateScore();
    EXPECT_EQ(data.highscore, 120);
    EXPECT_EQ(world.Get<Text>("Canvas/ScoreUI").GetText(), R"(<sprite name="icons_StardustSmall"> 0)");

    score.StartScoring();
    // Equal to the best score is not better: 120 leaves it alone, and 121 raises it.
    points.value = 120;
    score.UpdateScore();
    EXPECT_EQ(data.highscore, 120);
    points.value = 121;
    score.UpdateScore();
    EXPECT_EQ(data.highscore, 121);
    EXPECT_EQ(world.Get<Text>("Canvas/ScoreUI").GetText(), R"(<sprite name="icons_StardustSmall"> 121)");
}

TEST(UIAbilityIcon, PulsesWhileReadyDimsWhileUsedAndStandsStillInAPause) {
    HudWorld world;
    auto& group = world.Get<CanvasGroup>("Canvas/Ability");
    auto& icon = world.Get<UIAbilityIcon>("Canvas/Ability");
    world.RunSeconds(0.5f);
    // Over one second the alpha falls from 1 to 0.5 along the straight curve: 1 - 0.5 * 0.5 = 0.75
    // here, and 1 - 0.95 * 0.5 = 0.525 at the next check. The tolerance takes up the frame steps.
    EXPECT_NEAR(group.alpha, 0.75f, 0.02f);
    world.RunSeconds(0.45f);
    EXPECT_NEAR(group.alpha, 0.52f, 0.02f);
    world.RunSeconds(0.1f);
    EXPECT_GT(group.alpha, 0.9f);  // The next cycle.

    world.clock.scale = 0;
    world.RunFrames();
    // Read only after the clock has stopped, so that the comparison covers paused frames alone.
    const float held = group.alpha;
    world.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(group.alpha, held);
    world.clock.scale = 1;

    icon.AbilityActivated();
    world.RunSeconds(0.5f);
    // While the ability is used the alpha rests at offAlpha, with no pulse on top.
    EXPECT_FLOAT_EQ(group.alpha, 0.3f);
    icon.AbilityReady();
    world.RunFrames();
    // Becoming ready starts the pulse from its beginning, close to 1, and not from where it was
    // interrupted.
    EXPECT_GT(group.alpha, 0.95f);

    // A pulse of no length ends instead of dividing by nothing.
    icon.AbilityActivated();
    icon.pulseSpeed = 0;
    icon.AbilityReady();
    world.RunFrames(3);
    EXPECT_TRUE(std::isfinite(group.alpha));
}

TEST(UICameraShake, ShakesInStepsAndSettlesWhereTheFalloffEnds) {
    HudWorld world;
    auto& shake = world.Get<UICameraShake>("Canvas/Shaken");
    auto& rect = world.Get<RectTransform>("Canvas/Shaken");
    // The start position is taken from the scene, and the shake is measured from it and returns to
    // it.
    EXPECT_EQ(shake.startPos, Vec2(40, 60));
    shake.Shake();
    float furthest = 0;
    // The bound of 60 frames turns a shake that never ends into a failed check instead of a hang.
    for (int frame = 0; frame < 60 && shake.coroutineIsRunning; ++frame) {
        world.RunFrames();
        furthest = std::max(furthest, glm::length(rect.anchoredPosition - shake.startPos));
        ASSERT_TRUE(std::isfinite(rect.anchoredPosition.x) && std::isfinite(rect.anchoredPosition.y));
    }
    EXPECT_FALSE(shake.coroutineIsRunning);
    // Without this, a rect that never moved would pass all the other checks.
    EXPECT_GT(furthest, 0.5f);
    // Each axis moves by at most the magnitude of 20, so the furthest corner is 20 * sqrt(2) away.
    // Of three steps, the first falls a third of the way along the falloff, where 2/3 is left:
    // about 18.86.
    EXPECT_LE(furthest, 20 * std::sqrt(2.0f) * (2.0f / 3) + 0.01f);
    EXPECT_EQ(rect.anchoredPosition, Vec2(40, 60));  // The falloff ends at 0.
    EXPECT_EQ(world.log.Count("Finished shaking Cam"), 1);

    shake.amount = 0;
    // Cleared so that the count below sees the second shake alone. With an amount of 0 there are
    // no steps, and it has to finish within one frame.
    world.log.lines.clear();
    shake.Shake();
    world.RunFrames();
    EXPECT_EQ(world.log.Count("Finished shaking Cam"), 1);
}

TEST(UITextRepeater, RepeatsItsTermOncePerCountMore) {
    HudWorld world;
    // A repeatCount of 2 means two more after the first, so the term stands three times.
    EXPECT_EQ(world.Get<Text>("Canvas/Warning").GetText(), "Energy critical Energy critical Energy critical");
    auto& repeater = world.Get<UITextRepeater>("Canvas/Warning");
    repeater.repeatCount = 0;
    // Setup builds the text anew: the three earlier terms give way to one and are not added to.
    repeater.Setup();
    EXPECT_EQ(world.Get<Text>("Canvas/Warning").GetText(), "Energy critical");
}

TEST(UICreditsMenu, ScrollsUpToItsEndOnGameTime) {
    HudWorld world;
    auto& panel = world.Get<RectTransform>("Canvas/Credits/Panel");
    world.clock.scale = 0;
    world.RunSeconds(1);
    // With game time stopped the panel waits at startPos.
    EXPECT_EQ(panel.anchoredPosition, Vec2(5, 0));
    world.clock.scale = 1;
    world.RunSeconds(1);
    // A scrollSpeed of 20 moves the panel about 200 units in a second, so the end at 1200 takes
    // some six seconds, and the seven run in total are enough.
    EXPECT_NEAR(panel.anchoredPosition.y, 200, 10);
    world.RunSeconds(6);
    // The end has its own x of 0, so the 5 from startPos is gone as well.
    EXPECT_EQ(panel.anchoredPosition, Vec2(0, 1200));

    // Reopening starts over; a panel already past its end snaps to it.
    world.At("Canvas/Credits").SetActive(false);
    // Changed while the object is off, so that the next opening starts from it. 1500 lies beyond
    // the end at 1200.
    world.Get<UICreditsMenu>("Canvas/Credits").startPos = {0, 1500};
    world.At("Canvas/Credits").SetActive(true);
    world.RunSeconds(0.1f);
    EXPECT_EQ(panel.anchoredPosition, Vec2(0, 1200));
}

TEST(VersionNumber, ShowsThePrefaceAndTheVersion) {
    HudWorld world;
    EXPECT_EQ(world.Get<Text>("Canvas/Version").GetText(), fmt::format("VER{}", ApplicationVersion()));
    // With an empty version the comparison above would still hold, with "VER" on both sides.
    EXPECT_FALSE(ApplicationVersion().empty());
}

TEST(PreferLayoutGroup, ReportsTheGroupsSizesAboveOtherSources) {
    HudWorld world;
    world.RunFrames();
    auto& rect = world.Get<RectTransform>("Canvas/Row");
    auto& group = world.Get<HorizontalLayoutGroup>("Canvas/Row");
    auto& prefer = world.Get<PreferLayoutGroup>("Canvas/Row");
    // This has to beat the 50 of the LayoutElement on the same object, or its width of 999 would
    // win.
    EXPECT_EQ(prefer.LayoutPriority(), 100);
    EXPECT_FLOAT_EQ(prefer.MinWidth(), group.MinWidth());
    EXPECT_FLOAT_EQ(prefer.PreferredWidth(), group.PreferredWidth());
    EXPECT_FLOAT_EQ(prefer.FlexibleWidth(), group.FlexibleWidth());
    EXPECT_FLOAT_EQ(prefer.MinHeight(), group.MinHeight());
    EXPECT_FLOAT_EQ(prefer.PreferredHeight(), group.PreferredHeight());
    EXPECT_FLOAT_EQ(prefer.FlexibleHeight(), group.FlexibleHeight());
    // Left padding, first child, one gap, second child, right padding: 170.
    EXPECT_FLOAT_EQ(prefer.PreferredWidth(), 5 + 100 + 10 + 50 + 5);
    EXPECT_FLOAT_EQ(Layout::PreferredSize(rect, 0), 170);  // Not the element's 999.
}

TEST(ContentFitterRefresh, FitsInnerPanelsFirstAndSkipsSwitchedOffOnes) {
    TestWorld world(ShippedContent({{"scenes/test.yaml", R"(
- name: Canvas
  components: {Canvas: }
  children:
    - name: Outer
      components:
        RectTransform:
        VerticalLayoutGroup: {childForceExpandHeight: false}
        ContentSizeFitter: {horizontalFit: PreferredSize, verticalFit: PreferredSize}
      children:
        - name: Inner
          components:
            RectTransform:
            VerticalLayoutGroup: {childForceExpandHeight: false}
            ContentSizeFitter: {horizontalFit: PreferredSize, verticalFit: PreferredSize}
          children:
            - {name: Item, components: {RectTransform: , LayoutElement: {preferredWidth: 300, preferredHeight: 80}}}
        - name: Hidden
          active: false
          components: {RectTransform: {sizeDelta: [7, 7]}, ContentSizeFitter: {horizontalFit: PreferredSize}}
)"}}));
    world.RunFrames();
    // Squashed by hand, with no frame before the check, so the right sizes can come only from the
    // call below.
    world.Get<RectTransform>("Canvas/Outer").sizeDelta = {1, 1};
    world.Get<RectTransform>("Canvas/Outer/Inner").sizeDelta = {1, 1};
    ContentFitterRefresh::RefreshContentFitter(&world.Get<RectTransform>("Canvas/Outer"));
    EXPECT_EQ(world.Get<RectTransform>("Canvas/Outer/Inner").sizeDelta, Vec2(300, 80));
    // The groups set no padding or spacing, so the item's 300 by 80 passes unchanged through Inner
    // to Outer.
    EXPECT_EQ(world.Get<RectTransform>("Canvas/Outer").sizeDelta, Vec2(300, 80));
    // Hidden has a fitter too, so its 7 by 7 would be at risk if the refresh did not pass over
    // inactive objects.
    EXPECT_EQ(world.Get<RectTransform>("Canvas/Outer/Hidden").sizeDelta, Vec2(7, 7));
}

TEST(LayoutHelpers, RefreshAfterARealDelayAndSpinOnGameTime) {
    TestWorld world(ShippedContent({{"scenes/test.yaml", R"(
- name: Refresher
  components: {RefreshUI: {activateItemsOnStart: true, delayStart: true, gameObjectsToActivate: [../Item]}}
- {name: Item, active: false}
- {name: Spinner, components: {RectTransform: , LoadingIconSpin: {speed: 90}}}
)"}}));
    world.clock.scale = 0;
    world.RunSeconds(0.05f);
    // The item is still off after 0.05 s and on after 0.15 s, although game time stands still: the
    // delay runs on real time.
    EXPECT_FALSE(world.At("Item").IsActiveSelf());
    world.RunSeconds(0.1f);
    EXPECT_TRUE(world.At("Item").IsActiveSelf());
    // The spinner has not turned in the same 0.15 s, because it follows game time.
    EXPECT_EQ(world.At("Spinner").LocalRotation(), kNoRotation);
    world.clock.scale = 1;
    world.RunSeconds(1);
    const float angle = glm::degrees(glm::eulerAngles(world.At("Spinner").LocalRotation()).z);
    // 90 degrees a second for one second, turning clockwise, which is negative about z. The
    // tolerance allows for the length of a frame.
    EXPECT_NEAR(angle, -90, 2);
}

}  // namespace
}  // namespace Tarnwick
