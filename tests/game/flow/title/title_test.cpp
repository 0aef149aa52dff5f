/*
 * Runs the shipped title and intro scenes and follows the ways through them: from the press-start
 * screen or straight to the main menu, through a login, on to the game, and out of the program.
 * Open sets the ShowTitleScreen asset before it loads the title, and that flag decides which
 * screen comes first. Key taps, calls on TitleManager and simulated time then move things on.
 * Results are read from active objects, shared assets, raised events, the log and the save file.
 */
#include "engine/platform/screen.h"
#include "engine/storage/storage.h"
#include "engine/ui/event_system.h"
#include "game/flow/loading/load_scene.h"
#include "game/flow/raise_counter.h"
#include "game/flow/title/title_manager.h"
#include "game/framework/events/game_event.h"
#include "game/framework/game_platforms.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/save/file_data_handler.h"
#include "game/framework/save/game_data_handler.h"
#include "game/presentation/audio/global_music_manager.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

class Title : public testing::Test {
protected:
    /// Opens the shipped title, as the intro leaves it or as a round does.
    void Open(bool showTitleScreen) {
        // Must be set before the scene starts, since the title picks its first screen from it. A
        // failed ASSERT below ends only Open, not the test that called it.
        world.GetAsset<BoolVariable>("ShowTitleScreen").value = showTitleScreen;
        ASSERT_TRUE(world.OpenScene("title"));
        world.RunFrames();
    }

    void Press(Key key) { world.Tap(key); }

    bool TitleScreenShown() { return world.At("Title Canvas/Title Screen").IsActive(); }
    bool MainMenuShown() { return world.At("Menu Canvas/Main Menu").IsActive(); }
    TitleManager& Manager() { return world.Get<TitleManager>("Title"); }

    TestWorld world{ShippedContent()};
    // Declared after world, so it is built when world already exists. It works on the file
    // directly, without touching the record in memory.
    FileDataHandler saved{Use<Storage>().DataFolder(), "save.json", false};
};

TEST_F(Title, BackFromARoundTheMenuOpensAtOnceWithMusicAndNoSaveRead) {
    saved.Save({.stardustCollected = 900});
    Open(false);
    EXPECT_TRUE(MainMenuShown());
    EXPECT_FALSE(TitleScreenShown());
    EXPECT_TRUE(world.GetAsset<GlobalMusicManager>("MusicPlayer").IsPlaying());
    // The file holds 900, so a record still at 0 shows that the save was not loaded.
    EXPECT_EQ(GameDataHandler::Instance().gameData.stardustCollected, 0);
    EXPECT_FALSE(world.At("VCam Title").IsActiveSelf());
    EXPECT_TRUE(world.At("VCam Main Menu").IsActiveSelf());
    world.RunFrames(3);
    EXPECT_EQ(EventSystem::Current()->CurrentSelected(),
              &world.At("Menu Canvas/Main Menu/Holder/Panel/Play"));
    EXPECT_TRUE(world.GetAsset<BoolVariable>("ShowTutorialMenu").value);
}

TEST_F(Title, OnePressAfterAQuarterSecondPassesThePressStartScreen) {
    saved.Save({.stardustCollected = 900});
    Open(true);
    EXPECT_EQ(GameDataHandler::Instance().gameData.stardustCollected, 900) << "the save is read first";
    EXPECT_TRUE(TitleScreenShown());
    world.RunSeconds(0.1f);
    EXPECT_FALSE(world.GetAsset<GlobalMusicManager>("MusicPlayer").IsPlaying());

    Press(Key::Space);  // Too early: the screen is not listening yet.
    world.RunSeconds(0.3f);
    EXPECT_TRUE(TitleScreenShown());
    EXPECT_FALSE(MainMenuShown());

    // About 0.4 seconds have passed, beyond the quarter second in which presses are ignored. The
    // title screen goes at once; the menu and the music are there 0.2 seconds later.
    Press(Key::Return);
    EXPECT_FALSE(TitleScreenShown());
    world.RunSeconds(0.2f);
    EXPECT_TRUE(MainMenuShown());
    EXPECT_FALSE(world.GetAsset<BoolVariable>("ShowTitleScreen").value);
    EXPECT_TRUE(world.GetAsset<GlobalMusicManager>("MusicPlayer").IsPlaying());
    // One entry for two presses: the early Space was dropped, not kept until the screen began to
    // listen.
    EXPECT_EQ(world.log.Count("Title start pressed!"), 1);
}

TEST_F(Title, OnAnOnlineServicesPlatformThePressStartScreenWaitsForTheLogin) {
    // The scene's platform manager settles a phone build from the online-services switch.
    GamePlatforms::Instance().currentPlatform = platforms::Android;
    world.GetAsset<BoolVariable>("UseEpicOnlineServices").value = true;
    Open(true);
    EXPECT_EQ(GamePlatforms::Instance().currentPlatform, platforms::EpicAndroid);
    const RaiseCounter logins(world, "StartLogin");
    // Gets past the quarter second in which presses are ignored, so the results below depend on
    // the login alone.
    world.RunSeconds(0.3f);

    const RaiseCounter failures(world, "LoginFailed");
    Press(Key::Space);  // This build has no online services: the login fails at once.
    EXPECT_EQ(logins.Count(), 1);
    EXPECT_EQ(failures.Count(), 1);
    EXPECT_TRUE(TitleScreenShown());
    Press(Key::Space);  // The failure lets the player try again.
    EXPECT_EQ(logins.Count(), 2);

    Manager().IsLoggingIn(true);
    Press(Key::Space);  // While a login is under way, another press asks for none.
    EXPECT_EQ(logins.Count(), 2);
    EXPECT_TRUE(TitleScreenShown());

    // Passing true opens the menu even though IsLoggingIn(true) was never taken back.
    Manager().StartButtonPressed(true);
    world.RunFrames(2);
    EXPECT_FALSE(TitleScreenShown());
    EXPECT_TRUE(MainMenuShown());
}

TEST_F(Title, PlayLoadsTheGameOrInDebugModeTheLoadout) {
    for (const bool debug : {false, true}) {
        Open(false);
        // Fetched anew on each pass, because Open loads the scene again and a reference from the
        // previous pass would belong to the old one.
        TitleManager& manager = Manager();
        manager.LoadoutSceneName = "loadout";
        // Starts as true so that the last check can show that PlayGame clears it.
        GlobalGameVariables::Instance().skipChangeLoadoutMenu = true;
        world.GetAsset<BoolVariable>("DebugMode").value = debug;
        manager.PlayGame();
        world.RunFrames();
        EXPECT_EQ(world.Get<LoadScene>("Loader").sceneName, debug ? "loadout" : "game");
        EXPECT_FALSE(GlobalGameVariables::Instance().skipChangeLoadoutMenu);
    }
}

TEST_F(Title, QuittingSavesBeforeTheProgramEnds) {
    Open(false);
    // Changed only in memory, so finding 31 in the file at the end shows that quitting wrote it.
    GameDataHandler::Instance().gameData.highscore = 31;
    Manager().QuitGame();
    ASSERT_TRUE(world.RunUntil([&] { return world.QuitRequested(); }, 3));
    // The program ends about 1.4 seconds of real time after the start, not in the frame of the
    // call; RunUntil would give up after 3.
    EXPECT_NEAR(Time().RealNow(), 1.4 + 2 * TestWorld::kFrame, 0.05);
    EXPECT_EQ(saved.Load().value().highscore, 31);
}

TEST(Intro, SetsTheFrameRateAndTheFlagThenMovesOnToTheTitle) {
    TestWorld world(ShippedContent());
    ASSERT_TRUE(world.OpenScene("intro"));
    // Cleared first, so the 60 found one frame later must have been set by the intro.
    Use<Screen>().frameCap = 0;
    world.RunFrames();
    EXPECT_EQ(Use<Screen>().frameCap, 60);
    EXPECT_TRUE(world.GetAsset<BoolVariable>("ShowTitleScreen").value);
    world.RunSeconds(0.9f);
    // Still the intro after 0.9 seconds and the title at most 0.3 later, which places the change
    // between about 0.9 and 1.2 seconds.
    EXPECT_EQ(world.SceneName(), "intro");
    ASSERT_TRUE(world.RunUntil([&] { return world.SceneName() == "title"; }, 0.3f));
    world.RunFrames();
    EXPECT_TRUE(world.At("Title Canvas/Title Screen").IsActive());
}

}  // namespace
}  // namespace Tarnwick
