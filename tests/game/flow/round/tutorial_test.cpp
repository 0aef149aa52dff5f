/*
 * Drives a TutorialHandler through whole runs on simulated frames and checks which texts its box
 * shows, for how long, and what ends each step. The fixture's tests start the tutorial through
 * RunThrough, which samples the box once per frame, hands its text to a callback that may complete
 * the step, and returns what was shown as a list of Shown. The expectations compare that list with
 * the delays in kScene and the word counts of kTerms. A separate test pins down the word counting
 * itself.
 */
#include "game/flow/round/tutorial_handler.h"

#include <fstream>
#include <sstream>

#include "app/content_check.h"
#include "engine/storage/storage.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"
#include "game/flow/raise_counter.h"
#include "game/framework/save/file_data_handler.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/save/save_system_manager.h"

namespace Tarnwick {
namespace {

// Both delays are 1 second and a word adds 0.5, so the durations expected below can be worked out
// from this scene. The touch buttons are siblings of the Tutorial object, hence the ../ paths. Box
// starts inactive, so it counts as hidden until a step puts it up.
const char* const kScene = R"(
- template: save_system
- name: Canvas
  components: {Canvas: }
  children:
    - {name: Thrust Button, components: {RectTransform: , TouchButton: {action: Thrust}}}
    - {name: Shoot Button, components: {RectTransform: , TouchButton: {action: Fire}}}
    - {name: Ability Button, components: {RectTransform: , TouchButton: {action: Ability}}}
    - name: Tutorial
      components:
        RectTransform:
        TutorialHandler:
          enableTurn: EnableTurn
          enableThrust: EnableThrust
          enableShoot: EnableShoot
          enableAbility: EnableAbility
          textThrust: Test.Thrust
          textTurn: Test.Turn
          textShoot: Test.Shoot
          textEnergy: Test.Energy
          textAbility: Test.Ability
          textEnd01: Test.End01
          textEnd03: Test.End03
          timeAtStart: 1
          timeBetweenSteps: 1
          textTimeScaleFactor: 0.5
          textboxGameObject: Box
          tutorialText: Box/Text
          touchButtonThrust: ../Thrust Button
          touchButtonShoot: ../Shoot Button
          touchButtonAbility: ../Ability Button
      children:
        - name: Box
          active: false
          children: [{name: Text, components: {RectTransform: , Text: {font: FontRegular}, LocalisedText: }}]
)";

// Spaces are what the reading time counts: two in a row leave an empty word, which counts too.
const char* const kTerms = R"(
Test.Thrust: thrust
Test.Turn: one two three four five
Test.Shoot: shoot
Test.Energy: "energy  twice"
Test.Ability: ability
Test.End01: end
Test.End03: three
)";

// The fixture joins this text and kTerms under one path, so the shipped terms stay available
// beside the test's own. If the file can't be opened, the result is an empty string.
std::string ShippedEnglish() {
    std::ifstream file(ShippedContentFolder() / "locale/en.yaml");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// A stretch of game time for which the text box showed one text.
struct Shown {
    std::string text;
    // Seconds since RunThrough began. `to` is the end of the last frame that showed the text, so
    // to - from is its full time on screen.
    double from, to;
};

class Tutorial : public testing::Test {
protected:
    void SetUp() override {
        world.RunFrames();
        SaveSystemManager::instance->LoadGame();
    }

    /// Runs the tutorial to its end, calling `act` every frame with what the box shows, if anything.
    std::vector<Shown> RunThrough(const std::function<void(const std::string&)>& act) {
        std::vector<Shown> shown;
        const double start = Time().Now();
        handler.StartTutorial();
        // The frame limit ends the loop even if the tutorial never completes; the list then holds
        // what was shown up to that point.
        for (int frame = 0; frame < 60 * 60 && !GameDataHandler::Instance().gameData.tutorialComplete;
             ++frame) {
            const bool up = world.At("Canvas/Tutorial/Box").IsActiveSelf();
            const std::string text = up ? world.Get<Text>("Canvas/Tutorial/Box/Text").GetText() : "";
            const double now = Time().Now() - start;
            // A new entry begins for the first text, for a changed text, and for the same text
            // after a gap. While the box stays up, the previous pass left `to` at about the
            // present time, so the 0.02 only absorbs rounding.
            if (up && (shown.empty() || shown.back().text != text || shown.back().to < now - 0.02))
                shown.push_back({text, now, now});
            if (up) shown.back().to = now + TestWorld::kFrame;
            // Runs before the next frame, so a completion made here is in place when the handler
            // next updates.
            act(text);
            world.RunFrames();
        }
        return shown;
    }

    /// Completes each step with a condition once it has been up for half a second.
    void CompleteAfterAWhile(const std::string& text) {
        // A hidden box passes an empty text, which counts as a change too, so the pause between
        // steps also restarts the wait.
        if (text != current) {
            current = text;
            upFor = 0;
        }
        upFor += TestWorld::kFrame;
        if (upFor < 0.5f) return;
        // The texts of timed steps match none of these and run out by themselves. A matching call
        // is repeated every frame for as long as its text stays up.
        if (text == "thrust") handler.ThrustComplete();
        if (text == "shoot") handler.ShootComplete();
        if (text == "ability") handler.AbilityComplete();
    }

    TestWorld world{
        ShippedContent({{"scenes/test.yaml", kScene}, {"locale/en.yaml", ShippedEnglish() + kTerms}})};
    // Must stay below world, whose object it refers to: members are initialised in the order of
    // their declaration.
    TutorialHandler& handler = world.Get<TutorialHandler>("Canvas/Tutorial");
    std::string current;
    float upFor = 0;
};

TEST_F(Tutorial, EachStepShowsItsTextForItsReadingTimeThenPauses) {
    const RaiseCounter turn(world, "EnableTurn"), thrust(world, "EnableThrust");
    FileDataHandler saved(Use<Storage>().DataFolder(), "save.json", false);
    const auto shown = RunThrough([&](const std::string& text) {
        // Before the first text appears, turning is already enabled, while the thrust event and
        // button still wait for their step.
        if (text.empty() && Time().Now() < 0.5) {
            EXPECT_EQ(turn.Count(), 1);
            EXPECT_EQ(thrust.Count(), 0);
            EXPECT_FALSE(world.Get<TouchButton>("Canvas/Thrust Button").interactable);
        }
        if (text == "thrust") {
            EXPECT_EQ(thrust.Count(), 1);
            EXPECT_TRUE(world.Get<TouchButton>("Canvas/Thrust Button").interactable);
            EXPECT_FALSE(world.Get<TouchButton>("Canvas/Shoot Button").interactable);
        }
        CompleteAfterAWhile(text);
    });

    const std::vector<std::string> texts{
        "thrust", "one two three four five", "shoot", "energy  twice", "ability", "end", "three"};
    ASSERT_EQ(shown.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(shown[i].text, texts[i]);
    EXPECT_NEAR(shown[0].from, 1, 0.02);
    EXPECT_NEAR(shown[0].to - shown[0].from, 0.5 + 2, 0.05) << "completed, then two gaps";
    // Five words at 0.5 seconds make 2.5, and two gaps of 1 second bring it to 4.5. A third gap
    // passes with the box hidden, which the next line checks.
    EXPECT_NEAR(shown[1].to - shown[1].from, 5 * 0.5 + 2, 0.05);
    EXPECT_NEAR(shown[2].from - shown[1].to, 1, 0.05);
    // The doubled space makes this text count as three words: 1.5 + 2 = 3.5 seconds.
    EXPECT_NEAR(shown[3].to - shown[3].from, 3 * 0.5 + 2, 0.05);
    EXPECT_NEAR(shown[5].to - shown[5].from, 1 * 0.5 + 2, 0.05);

    ASSERT_TRUE(GameDataHandler::Instance().gameData.tutorialComplete);
    // Read back from storage, so this proves that the flag reached the file and not just the
    // record in memory.
    EXPECT_TRUE(saved.Load().value().tutorialComplete);
}

TEST_F(Tutorial, WithoutReadingTimeATimedStepLastsThreeGaps) {
    handler.textTimeScaleFactor = 0;
    // Without a text the last step puts nothing in the box, so six stretches remain instead of
    // seven.
    handler.textEnd03 = {};
    const auto shown = RunThrough([&](const std::string& text) { CompleteAfterAWhile(text); });
    ASSERT_EQ(shown.size(), 6u);
    // These are the turn, energy and first end texts. Each stays up for two gaps and is followed
    // by a hidden one; the last has no successor to measure that against.
    for (const std::size_t timed : {1u, 3u, 5u}) {
        EXPECT_NEAR(shown[timed].to - shown[timed].from, 2, 0.05) << shown[timed].text;
        if (timed < 5) {
            EXPECT_NEAR(shown[timed + 1].from - shown[timed].to, 1, 0.05);
        }
    }
}

TEST_F(Tutorial, ACompletionCountsOnlyOnceItsStepHasBegun) {
    handler.StepComplete();  // Before the thrust step: it completes that step at once.
    bool triedShootEarly = false, aimedLate = false;
    const auto shown = RunThrough([&](const std::string& text) {
        if (text == "thrust" && !triedShootEarly) {
            // Has no effect on the shooting step to come: shootComplete is still false at the end
            // of the run.
            handler.ShootComplete();
            triedShootEarly = true;
        }
        // Aiming is a timed step, so its flag outlives it: a late call completes the shooting step.
        if (text == "shoot" && !aimedLate) {
            handler.AimComplete();
            aimedLate = true;
        }
        if (text == "ability") handler.AbilityComplete();
    });
    ASSERT_GE(shown.size(), 3u);
    EXPECT_NEAR(shown[0].to - shown[0].from, 2, 0.05) << "thrust, completed in its first frame";
    EXPECT_NEAR(shown[2].to - shown[2].from, 2, 0.05) << "shoot, completed by the late aim";
    EXPECT_TRUE(handler.aimComplete);
    EXPECT_FALSE(handler.shootComplete);
}

// The result is one more than the number of white space characters, so two spaces give 3 and an
// empty string still gives 1.
TEST(TutorialWords, WhiteSpaceCutsEveryPart) {
    EXPECT_EQ(CountWords("one two three four five"), 5);
    EXPECT_EQ(CountWords("a  b"), 3);
    EXPECT_EQ(CountWords(""), 1);
    EXPECT_EQ(CountWords("tab\tand\nline"), 3);
}

}  // namespace
}  // namespace Tarnwick
