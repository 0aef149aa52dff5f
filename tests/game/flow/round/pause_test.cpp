/*
 * Checks the pause page in a running round: how the time scale eases to zero and back, when the
 * pause key and a lost controller count, what stays selected, and how leaving works. SetUp opens
 * the scene with the loadout menu skipped but does not wait for play, so a test can act before
 * pausing is allowed and calls PlayBegins when it wants the round under way. The GameIsPaused
 * variable, the time scale and the page's activity are the results read most often.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "game/flow/loading/load_scene.h"
#include "game/flow/raise_counter.h"
#include "game/flow/round/pause_menu.h"
#include "game/flow/round/round_scene.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/variables.h"

namespace Tarnwick {
namespace {

class Pausing : public testing::Test {
protected:
    /// A round under way, the tutorial and the missions done.
    void SetUp() override {
        GameDataHandler::Instance().gameData = {.tutorialComplete = true, .allMissionsCompleted = true};
        GlobalGameVariables::Instance().skipChangeLoadoutMenu = true;
        ASSERT_TRUE(world.OpenScene("test"));
        world.RunFrames();
        pauseRequests.emplace(world, "PauseButtonPressed");
    }

    // The sequence raises GameCanBePaused when play starts; until then the pause key is ignored.
    void PlayBegins() {
        ASSERT_TRUE(world.RunUntil([&] { return Flag("GameCanBePaused"); }, 1));
    }

    // The key is down while the frames run, and its release is fed afterwards for the next frame
    // to see.
    void Press(Key key) {
        Use<Input>().Feed(key, true);
        world.RunFrames();
        Use<Input>().Feed(key, false);
    }

    bool Flag(std::string_view name) { return world.GetAsset<BoolVariable>(name).value; }
    PauseMenu& Menu() { return world.Get<PauseMenu>("Round/Pause"); }

    TestWorld world{ShippedContent(RoundScene())};
    std::optional<RaiseCounter> pauseRequests;
};

TEST_F(Pausing, TheTimeScaleEasesDownAndBackOverRealTime) {
    PlayBegins();
    // With an ease of 0.5 seconds the scale is near 0.5 after 0.25 seconds and has reached 0 by
    // 0.55. The way back is timed alike: not yet 1 after 0.45 seconds, exactly 1 by 0.55. It has
    // to run on real time, since scaled time stands still at a scale of 0.
    Menu().time = 0.5f;
    Press(Key::Escape);
    EXPECT_TRUE(Flag("GameIsPaused"));
    EXPECT_TRUE(world.At("Canvas/Pause Page").IsActiveSelf());
    EXPECT_FALSE(world.At("Canvas/Touch").IsActiveSelf());
    // The camera follows the time scale while paused and ignores it again once play resumes.
    EXPECT_FALSE(world.Get<CameraBrain>("Main Camera").ignoreTimeScale);
    world.RunSeconds(0.25f);
    EXPECT_NEAR(Time().scale, 0.5f, 0.05f);
    world.RunSeconds(0.3f);
    EXPECT_EQ(Time().scale, 0);

    Press(Key::Escape);
    EXPECT_FALSE(Flag("GameIsPaused"));
    EXPECT_FALSE(world.At("Canvas/Pause Page").IsActiveSelf());
    EXPECT_TRUE(world.At("Canvas/Touch").IsActiveSelf());
    EXPECT_TRUE(world.Get<CameraBrain>("Main Camera").ignoreTimeScale);
    world.RunSeconds(0.45f);
    EXPECT_LT(Time().scale, 1);
    world.RunSeconds(0.1f);
    EXPECT_EQ(Time().scale, 1);
}

TEST_F(Pausing, ResumingReturnsToTheSlowMotionInForceAndAZeroLengthEaseIsImmediate) {
    PlayBegins();
    Menu().time = 0;
    // Resume goes back to the gameplay scale and not to 1. The clock is set to the same value as
    // if that slow motion were already running, and with an ease of zero both changes show without
    // a frame in between.
    GlobalGameVariables::Instance().gameplayTimeScale = 0.3f;
    world.clock.scale = 0.3f;
    Menu().Pause();
    EXPECT_EQ(Time().scale, 0);
    world.RunFrames();
    Menu().Resume();
    EXPECT_FLOAT_EQ(Time().scale, 0.3f);
}

TEST_F(Pausing, ThePauseKeyCountsOnlyWhilePlayCanBePausedAndTheShipLives) {
    Press(Key::Escape);  // The loadout's moment.
    EXPECT_FALSE(Flag("GameIsPaused"));
    PlayBegins();
    // Pausing is allowed at this point, so the dead ship alone is what makes the key do nothing.
    world.GetAsset<BoolVariable>("PlayerIsDead").value = true;
    Press(Key::Escape);
    EXPECT_FALSE(Flag("GameIsPaused"));
    world.GetAsset<BoolVariable>("PlayerIsDead").value = false;
    Press(Key::Escape);
    EXPECT_TRUE(Flag("GameIsPaused"));
}

// A page opened from the pause page goes back with the key, and so resuming from it would leave it over
// the running game.
TEST_F(Pausing, ThePauseKeyResumesOnlyFromThePausePageItself) {
    PlayBegins();
    Press(Key::Escape);
    world.RunFrames();
    world.At("Canvas/Pause Page").SetActive(false);  // the settings, say, in its place
    world.RunFrames();
    Press(Key::Escape);
    world.RunFrames();
    EXPECT_TRUE(Flag("GameIsPaused"));
    world.At("Canvas/Pause Page").SetActive(true);
    world.RunFrames();
    Press(Key::Escape);
    EXPECT_FALSE(Flag("GameIsPaused"));
}

TEST_F(Pausing, ALostControllerPausesPlayOnce) {
    // Before play begins a lost controller asks for nothing, and the request is not kept for
    // later: the count is 1, not 2, after the next removal.
    Use<Input>().FeedPadRemoved();
    world.RunFrames(2);
    EXPECT_EQ(pauseRequests->Count(), 0);

    PlayBegins();
    Use<Input>().FeedPadRemoved();
    world.RunFrames(2);
    EXPECT_EQ(pauseRequests->Count(), 1);
    EXPECT_TRUE(Flag("GameIsPaused")) << "the scene answers the request with a pause";
    // Play is already paused, so a further removal must not raise the event again.
    Use<Input>().FeedPadRemoved();
    world.RunFrames(2);
    EXPECT_EQ(pauseRequests->Count(), 1);
}

TEST_F(Pausing, ThePausePageAlwaysHasASelection) {
    PlayBegins();
    Press(Key::Escape);
    EventSystem& events = world.Get<EventSystem>("EventSystem");
    events.SetSelected(&world.At("Canvas/Pause Page/Resume"));
    world.RunFrames();
    // Clears the selection as a click on empty space might; the menu has to put Resume back within
    // the next frames, or keys and pads would have nothing to act on.
    events.ClearSelection();
    world.RunFrames(2);
    EXPECT_EQ(events.CurrentSelected(), &world.At("Canvas/Pause Page/Resume"));
}

TEST_F(Pausing, LeavingFromThePausePageRestoresTheTimeScaleAndAsksTheScene) {
    PlayBegins();
    const RaiseCounter titles(world, "LoadTitle"), reloads(world, "ReloadScene");
    Menu().time = 0.2f;
    Menu().Pause();
    // Outlasts the ease of 0.2 seconds, so the scale is 0 when Restart is called and the 1 seen
    // below can only come from the answer to it.
    world.RunSeconds(0.3f);
    Menu().Restart();
    EXPECT_EQ(reloads.Count(), 1);
    EXPECT_FALSE(world.At("Canvas/Pause Page").IsActiveSelf());
    EXPECT_TRUE(Flag("GameIsPaused")) << "the next round clears it";
    EXPECT_EQ(Time().scale, 1) << "the game manager's answer";
    // The loader gets its scene name a frame later, whereas the event and the time scale are
    // checked at once.
    world.RunFrames();
    EXPECT_EQ(world.Get<LoadScene>("Loader").sceneName, "test");

    Menu().Pause();
    world.RunSeconds(0.3f);
    Menu().LoadMenu();
    EXPECT_EQ(titles.Count(), 1);
    EXPECT_EQ(Time().scale, 1);
    world.RunFrames();
    EXPECT_EQ(world.Get<LoadScene>("Loader").sceneName, "title");
}

}  // namespace
}  // namespace Tarnwick
