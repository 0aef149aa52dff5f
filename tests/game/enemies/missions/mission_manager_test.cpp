/*
 * Plays a small set of two missions through the mission manager and compares its text lines, the
 * objective assets, the record and the save file with what should follow. Raising the Hit event or
 * letting time run moves the counts in the assets, frames bring them to the lines, and a
 * completion or a save carries them to the record. A new round opens the scene again, which makes
 * the manager load the record and choose its mission and objectives afresh. The last test draws
 * the scene and measures the pixels instead.
 */
#include "engine/localisation/localisation.h"
#include "engine/storage/storage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/enemies/missions/mission_world.h"
#include "game/framework/save/file_data_handler.h"
#include "game/framework/save/save_system_manager.h"
#include "support/drawn_world.h"

namespace Tarnwick {
namespace {

// The first mission has four objectives: two counts of Hit, a time and one count kept for a single round.
constexpr std::string_view kTwoMissions = "[First, Second]";
// An objective's id is both the key of its term below and the key of its progress in the record. A
// mission keeps these apart: missionName finds the term and id finds the record entry. Several
// objectives listen to the same Hit, so one raise moves all of those that are active.
const std::string kAssets = R"(
GameEvent: {Hit: }
MissionData:
  First: {missionName: test.first, id: mission-first, objectiveData: [Hits, Seconds, Once, Later]}
  Second: {missionName: test.second, id: mission-second, objectiveData: [Last]}
ObjectiveData:
  Hits: {id: test-hits, description: hits, objectivePrefab: missions/objective_count,
         actionToPerform: UpdateCountAction, gameEvent: Hit, desiredCountInt: 3}
  Seconds: {id: test-seconds, description: seconds, objectivePrefab: missions/objective,
            actionToPerform: UpdateTimeAction, desiredCountFloat: 2.5}
  Once: {id: test-once, description: once, objectivePrefab: missions/objective_count,
         actionToPerform: UpdateCountAction, gameEvent: Hit, desiredCountInt: 5, singleRoundObjective: true}
  Later: {id: test-later, description: later, objectivePrefab: missions/objective_count,
          actionToPerform: UpdateCountAction, gameEvent: Hit, desiredCountInt: 1}
  Last: {id: test-last, description: last, objectivePrefab: missions/objective_count,
         actionToPerform: UpdateCountAction, gameEvent: Hit, desiredCountInt: 1}
)";
// {num} is filled from desiredCountInt and {time} from desiredCountFloat. The count in brackets is
// not part of a term; the manager's lines add it behind the words.
const std::string kTerms = R"(
test.first: The First
test.second: The Second
test-hits: "Hit {num} times"
test-seconds: "Wait {time} seconds"
test-once: "Hit {num} times at once"
test-later: Hit later
test-last: Hit last
)";

// A world with the two missions above, ready to play: the flags for the tutorial and the started
// game are set after the base has built the world and before a test runs its first frame.
class MissionWorld : public TestWorld {
public:
    explicit MissionWorld(Files more = {})
        : TestWorld(MissionContent(kTwoMissions, kAssets, kTerms, std::move(more))) {
        Record().tutorialComplete = true;
        GlobalGameVariables::Instance().gameHasStarted = true;
    }

    /// The next round: the scene anew, with the records' progress in memory and the record as saved.
    void NextRound() {
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves NextRound
        // before the frame is run.
        ASSERT_TRUE(OpenScene("test"));
        RunFrames();
    }

    // Looked up at each call, because NextRound opens the scene anew and a reference taken earlier
    // would belong to the old one.
    MissionManager& Manager() { return Get<MissionManager>("Missions"); }
    const std::string& Line(std::string_view path) { return Get<Text>(path).GetText(); }
    // The counts and completions change during Raise itself, so they can be read at once; the text
    // lines need a frame to follow.
    void Hit() { GetAsset<GameEvent>("Hit").Raise(); }
    ObjectiveData& Objective(std::string_view name) { return GetAsset<ObjectiveData>(name); }
};

TEST(MissionManager, ShowsThreeOpenObjectivesAndTheNextOneOnceAPlaceIsFree) {
    MissionWorld world;
    world.RunFrames();
    MissionManager& manager = world.Manager();
    EXPECT_EQ(manager.currentMission, 0);
    ASSERT_EQ(manager.objectives.size(), 3u);
    // The object is named after the objective's description, "hits", not after its asset, "Hits".
    EXPECT_EQ(world.At("Missions/Objective: hits").Get<ObjectiveCount>(), manager.objectives[0]);
    EXPECT_EQ(world.Line("Canvas/Hud/Line1"), "Hit 3 times  (0 / 3)");
    // The words give the target as it is stored, while the count shows whole seconds, so 2.5
    // appears as 2s.
    EXPECT_EQ(world.Line("Canvas/Menu/Line2"), "Wait 2.5 seconds  (0s / 2s)");
    EXPECT_EQ(world.Line("Canvas/Window/Line3"), "Hit 5 times at once  (0 / 5)");
    EXPECT_EQ(world.Line("Canvas/Header"), "Mission 1");
    EXPECT_EQ(world.Line("Canvas/Banner"), "Mission 1");
    EXPECT_EQ(world.Line("Canvas/BannerName"), "The First");
    EXPECT_EQ(world.Line("Canvas/MenuName"), "The First");
    // It is the fourth objective and there are three places, so it waits and hits pass it by.
    EXPECT_FALSE(world.Objective("Later").isActive);

    for (int hit = 0; hit < 3; ++hit) world.Hit();
    world.RunFrames();
    EXPECT_EQ(world.Line("Canvas/Hud/Line1"), "Hit 3 times  (3 / 3)");
    EXPECT_TRUE(world.Objective("Hits").completed);
    // The same three hits count here too, 3 of 5, which leaves something for the next round to
    // reset.
    EXPECT_EQ(world.Objective("Once").currentCountInt, 3);

    // The completion saved the progress; the one-round count starts again, and "Later" takes the free place.
    world.NextRound();
    ASSERT_EQ(world.Manager().objectives.size(), 3u);
    // The done objective gives up its line, and the open ones move up in the order of the mission.
    EXPECT_EQ(world.Line("Canvas/Hud/Line1"), "Wait 2.5 seconds  (0s / 2s)");
    EXPECT_EQ(world.Line("Canvas/Hud/Line2"), "Hit 5 times at once  (0 / 5)");
    EXPECT_EQ(world.Line("Canvas/Hud/Line3"), "Hit later  (0 / 1)");
    EXPECT_EQ(world.Objective("Hits").currentCountInt, 3);
}

TEST(MissionManager, CompletesTheMissionWhenItsLastObjectiveIsDone) {
    MissionWorld world;
    GameEvent& done = world.GetAsset<GameEvent>("MissionCompleted");
    world.GetAsset<MissionData>("First").missionCompleteEvent = &done;
    int raised = 0;
    Object& counter = world.CreateObject("Counter");
    // NextRound replaces the scene, so the listener has to live outside it to count over several
    // rounds.
    world.KeepAcrossScenes(counter);
    auto& listener = counter.Add<GameEventListener>();
    listener.gameEventListeners.push_back({&done, {}});
    listener.gameEventListeners[0].responses.Add(&listener, [&] { ++raised; });
    listener.Register();
    world.RunFrames();

    // Five hits cover both Hits (3) and Once (5), and the three seconds cover the 2.5 of Seconds.
    // Only Later stays open, as it was not active in this round.
    for (int hit = 0; hit < 5; ++hit) world.Hit();
    world.RunSeconds(3);
    EXPECT_TRUE(world.log.Count("may have unfinished objectives!") >= 1);
    EXPECT_FALSE(world.GetAsset<MissionData>("First").completed);
    world.NextRound();
    world.Hit();
    // No frame runs after the hit: finishing the last objective completes the mission, raises its
    // event and updates the record within the same call.
    EXPECT_TRUE(world.GetAsset<MissionData>("First").completed);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(*Record().missionCompleted.Find("mission-first"));
    EXPECT_FALSE(Record().allMissionsCompleted);

    world.NextRound();
    EXPECT_EQ(world.Manager().currentMission, 1);
    EXPECT_EQ(world.Line("Canvas/Header"), "Mission 2");
    // One open objective: the other two places are hidden in the HUD and the menus.
    EXPECT_EQ(world.Line("Canvas/Hud/Line1"), "Hit last  (0 / 1)");
    // A free HUD line is hidden by its alpha alone and stays active, while free lines of the menu
    // and the window are switched off.
    EXPECT_EQ(world.Get<CanvasGroup>("Canvas/Hud/Line2").alpha, 0);
    EXPECT_FALSE(world.At("Canvas/Menu/Line3").IsActiveSelf());
    EXPECT_FALSE(world.At("Canvas/Window/Line2").IsActiveSelf());
    EXPECT_TRUE(world.At("Canvas/Hud/Line2").IsActiveSelf());
    world.Hit();
    EXPECT_TRUE(Record().allMissionsCompleted);

    // Nothing is tracked any more, and nothing more can be completed.
    world.NextRound();
    // -1 stands for no open mission. The header shows the index plus one, which is why it reads
    // "Mission 0" below.
    EXPECT_EQ(world.Manager().currentMission, -1);
    EXPECT_TRUE(world.Manager().objectives.empty());
    EXPECT_FALSE(world.At("Canvas/Hud").IsActiveSelf());
    EXPECT_FALSE(world.At("Canvas/MissionPanel").IsActiveSelf());
    EXPECT_EQ(world.Line("Canvas/Header"), "Mission 0");
    // Counted before the call, since earlier checks have logged too; an equal count afterwards
    // means the check stopped before this message.
    const int checks = world.log.Count("Current missions is");
    world.Manager().CheckIfMissionComplete();
    EXPECT_EQ(world.log.Count("Current missions is"), checks);
}

TEST(MissionManager, LoadsProgressByIdAndCountsAMissionWithAllObjectivesDoneAsDone) {
    MissionWorld world;
    for (const char* id : {"test-hits", "test-seconds", "test-once", "test-later"})
        Record().objectiveCompleted.Replace(id, true);
    Record().objectiveCurrentCountInt.Replace("test-last", 7);  // Kept, though above the target.
    world.RunFrames();
    // Only the objectives were marked in the record, so the mission's own state is worked out from
    // them.
    EXPECT_TRUE(world.GetAsset<MissionData>("First").completed);
    // The record was given no time for this objective, only its done mark; a done objective takes
    // its target as its count.
    EXPECT_EQ(world.Objective("Seconds").currentCountFloat, 2.5f);
    EXPECT_EQ(world.Manager().currentMission, 1);
    EXPECT_EQ(world.Objective("Last").currentCountInt, 7);

    // The assets still hold First as done from the round before. After the load it is open again,
    // so the record overrides what is in memory.
    Record() = {};
    Record().objectiveCurrentCountFloat.Replace("test-seconds", 1.25f);
    Record().objectiveCurrentCountInt.Replace("test-once", 4);
    world.NextRound();
    EXPECT_EQ(world.Manager().currentMission, 0);
    // NextRound runs one frame after loading, and that frame already counts towards the time.
    EXPECT_FLOAT_EQ(world.Objective("Seconds").currentCountFloat, 1.25f + TestWorld::kFrame);
    EXPECT_EQ(world.Objective("Once").currentCountInt, 0);  // A single round's count never carries over.

    world.Manager().Save();
    EXPECT_FLOAT_EQ(*Record().objectiveCurrentCountFloat.Find("test-seconds"), 1.25f + TestWorld::kFrame);
    EXPECT_FALSE(*Record().missionCompleted.Find("mission-second"));
    // Four objectives of First and one of Second: the open ones have an entry too, holding false.
    EXPECT_EQ(Record().objectiveCompleted.Entries().size(), 5u);
}

TEST(MissionManager, ResettingForgetsTheProgressInTheRecordAndTheFile) {
    MissionWorld world;
    world.RunFrames();
    SaveSystemManager::instance->LoadGame();
    for (const char* id : {"test-hits", "test-seconds", "test-once", "test-later", "test-last"})
        Record().objectiveCompleted.Replace(id, true);
    Record().allMissionsCompleted = true;
    world.NextRound();
    EXPECT_EQ(world.Manager().currentMission, -1);

    world.Manager().ResetObjectiveData();
    EXPECT_FALSE(Record().allMissionsCompleted);
    // Resetting leaves the entry in place with the value false, so Find still has something to
    // point to.
    EXPECT_FALSE(*Record().objectiveCompleted.Find("test-last"));
    // Read through a handler of its own, so the values come from the file and not from the record
    // in memory. If nothing can be loaded, value() throws and the test fails.
    const GameData saved = FileDataHandler(Use<Storage>().DataFolder(), "save.json", false).Load().value();
    EXPECT_FALSE(*saved.missionCompleted.Find("mission-first"));
    EXPECT_FALSE(saved.allMissionsCompleted);

    world.NextRound();
    EXPECT_EQ(world.Manager().currentMission, 0);
    EXPECT_EQ(world.Manager().objectives.size(), 3u);
}

TEST(MissionManager, DimsAndStrikesThroughADoneObjective) {
    MissionWorld world;
    world.RunFrames();
    // The stroke's anchors span its line, which is 600 wide, so its length is 600 + sizeDelta.x:
    // -600 gives 0 and 0 gives the full line.
    RectTransform& strike = world.Get<RectTransform>("Canvas/Hud/Line1/Strike");
    RectTransform& menuStrike = world.Get<RectTransform>("Canvas/Menu/Line1/Strike");
    RectTransform& windowStrike = world.Get<RectTransform>("Canvas/Window/Line2/Strike");
    EXPECT_EQ(strike.sizeDelta.x, -600);  // As long as nothing while the objective is open.
    EXPECT_EQ(windowStrike.sizeDelta.x, -600);
    for (int hit = 0; hit < 3; ++hit) world.Hit();
    world.RunFrames(3);
    // After three frames the stroke is still growing, so its length lies strictly between nothing
    // and the full line.
    EXPECT_GT(strike.sizeDelta.x, -600);
    EXPECT_LT(strike.sizeDelta.x, 0);
    EXPECT_LT(world.Get<Text>("Canvas/Hud/Line1").color.a, 1);

    world.RunSeconds(1);
    EXPECT_EQ(strike.sizeDelta.x, 0);
    EXPECT_EQ(menuStrike.sizeDelta.x, 0);
    EXPECT_EQ(world.Manager().colorOff, (Color32{255, 255, 255, 110}));
    EXPECT_EQ(world.Get<Text>("Canvas/Hud/Line1").color.a, 110 / 255.0f);
    EXPECT_EQ(world.Get<Text>("Canvas/Menu/Line1").color.a, 110 / 255.0f);
    EXPECT_EQ(world.Get<Text>("Canvas/Window/Line1").color.a, 1);  // The mission window's line stays.
    EXPECT_EQ(world.Get<Text>("Canvas/Hud/Line2").color.a, 1);
    // This stroke belongs to Seconds, which is still open: little more than one of its 2.5 seconds
    // has passed.
    EXPECT_EQ(windowStrike.sizeDelta.x, -600);
}

TEST(MissionManager, RetranslatesTheLinesInAnotherLanguage) {
    MissionWorld world(
        Files{{"locale/fr.yaml", "test-hits: \"Touchez {num} fois\"\ntest.first: La Première\n"}});
    world.RunFrames();
    Use<Localisation>().SetLanguage("French");
    // This sets the bare translated words; the count is added again by the next frame, as the two
    // checks on Line1 show.
    world.Manager().UpdateOriginalText();
    EXPECT_EQ(world.Line("Canvas/Hud/Line1"), "Touchez 3 fois");
    world.RunFrames();
    EXPECT_EQ(world.Line("Canvas/Hud/Line1"), "Touchez 3 fois  (0 / 3)");
    EXPECT_EQ(world.Line("Canvas/MenuName"), "La Première");
    // A failed EXPECT does not end the test, so the language is put back even when a check above
    // fails.
    Use<Localisation>().SetLanguage("English");
}

TEST(MissionManager, DrawsADoneLineDimmedAndStruckThrough) {
    DrawnWorld world(MissionContent(kTwoMissions, kAssets, kTerms), {960, 540});
    Record().tutorialComplete = true;
    GlobalGameVariables::Instance().gameHasStarted = true;
    world.RunFrames();
    for (int hit = 0; hit < 3; ++hit) world.GetAsset<GameEvent>("Hit").Raise();
    world.RunSeconds(1);
    const Bitmap picture = world.Draw();
    // Right of the words, on the middle of the first and the second HUD line.
    const float x = 750.0f / 1920;
    // Positions are in canvas units of 1920 by 1080. The HUD is centred at 540 + 300 = 840; its
    // first line lies 140 - 70 = 70 higher, at 910, and its second at 840. Across, the lines run
    // from 200 to 800, so 750 is on the stroke.
    EXPECT_GT(Brightness(ColorAt(picture, {x, 910.0f / 1080})), 0.3f);
    EXPECT_LT(Brightness(ColorAt(picture, {x, 840.0f / 1080})), 0.05f);
    // The words of the done line are dimmed, those of the open one are not.
    float done = 0, open = 0;
    // Sampled 8 units above the middle of each line, clear of the stroke, which is 4 high. A
    // sample may fall between letters, so the brightest one along the words counts. The done line
    // has an alpha of 110 / 255, about 0.43.
    for (float left = 240; left < 500; left += 4) {
        done = std::max(done, Brightness(ColorAt(picture, {left / 1920, 918.0f / 1080}, 0)));
        open = std::max(open, Brightness(ColorAt(picture, {left / 1920, 848.0f / 1080}, 0)));
    }
    EXPECT_GT(open, 0.8f);
    EXPECT_LT(done, 0.6f);
}

}  // namespace
}  // namespace Tarnwick
