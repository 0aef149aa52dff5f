/*
 * Follows a scene change from the action asset that asks for it, through the loader's delay and
 * closing curtain, to the save and the opening of the next scene. The fixture starts from a known
 * save file and a scene with a marker, which shows both when the transition event fires and when
 * the old scene is gone. The log gives the order of saving and loading. The last tests stand
 * outside the fixture, because they need a scene without a loader or a damaged game scene.
 */
#include "game/flow/loading/load_scene.h"

#include "app/content_check.h"
#include "engine/animation/animator.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "game/framework/save/file_data_handler.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/save/save_system_manager.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

// The shipped loader, and a marker that the transition event switches off, so that the test sees it.
const char* const kScene = R"(
- template: save_system
- template: flow/loader
- name: Marker
  components:
    GameEventListener:
      gameEventListeners:
        - {gameEventSO: Transition, responses: [{target: ., call: Object.SetActive, with: false}]}
)";

// TestReload names no scene and waits 0.5 s, while TestToOther names one and starts without delay.
const char* const kAssets = R"(
GameAction_LoadScene:
  TestReload: {reload: true, loadTime: 0.5, transition: Transition}
  TestToOther: {sceneName: other, loadTime: 0, transition: Transition}
)";

class LoadSceneTest : public testing::Test {
protected:
    void SetUp() override {
        world.RunFrames();
        // Writes a save with highscore 1 and loads it, so that any other highscore found in the
        // file later must come from a save made during the test.
        saved.Save({.highscore = 1});
        SaveSystemManager::instance->LoadGame();
    }

    TestWorld world{ShippedContent({{"scenes/test.yaml", kScene},
                                    {"scenes/other.yaml", "- name: Other"},
                                    {"assets/test.yaml", kAssets}})};
    // Declared after world, because members are initialised in order and this one asks
    // Use<Storage>() for its folder. It reads the file separately from the game's own handler.
    FileDataHandler saved{Use<Storage>().DataFolder(), "save.json", false};
};

TEST_F(LoadSceneTest, AReloadAskedForWhilePausedWaitsRealTimeThenSavesAndReloads) {
    // Game time stands still from here on, so the delay can run out only if it is counted in real
    // time.
    world.clock.scale = 0;
    GameDataHandler::Instance().gameData.highscore = 42;
    world.GetAsset<GameAction_LoadScene>("TestReload").PerformAction();
    // The Ref turns false once its object is destroyed, which is how the test later sees that the
    // old scene has gone.
    const Ref<Object> marker = &world.At("Marker");

    // The delay is 0.5 s: at 0.45 s the event must not have fired, and at 0.55 s it must have
    // switched the marker off.
    world.RunSeconds(0.45f);
    EXPECT_TRUE(marker->IsActiveSelf());
    world.RunSeconds(0.1f);
    EXPECT_FALSE(marker->IsActiveSelf()) << "the transition event is half a real second late";
    EXPECT_EQ(world.Get<Animator>("Loader/Transition").CurrentState(), "Close");

    ASSERT_TRUE(world.RunUntil([&] { return !marker; }, 2));
    EXPECT_EQ(world.SceneName(), "test");
    // The new scene has a marker of its own, active again because it was built afresh from the
    // scene text.
    EXPECT_TRUE(world.At("Marker").IsActiveSelf());
    EXPECT_EQ(saved.Load().value().highscore, 42);
    // The asset was given no name; a reload fills in that of the current scene.
    EXPECT_EQ(world.GetAsset<GameAction_LoadScene>("TestReload").sceneName, "test");

    // The save came first, the scene after it.
    const auto saving = std::ranges::find(world.log.lines, "Saving the game...");
    const auto loading = std::ranges::find(world.log.lines, "Now loading test");
    ASSERT_NE(loading, world.log.lines.end());
    // A missing save line fails here too: find then returns the end, which is not before loading.
    EXPECT_LT(saving, loading);
}

// The second request comes three frames after the first, before anything has loaded, and replaces
// the name the loader holds. Only "test" may then be opened, and "other" must not appear in the
// log at all.
TEST_F(LoadSceneTest, TheLastNameAskedForIsTheOneLoaded) {
    LoadScene& loader = world.Get<LoadScene>("Loader");
    world.GetAsset<GameAction_LoadScene>("TestToOther").PerformAction();
    world.RunFrames(3);
    loader.Load(0, "test", nullptr);
    world.RunSeconds(0.1f);
    EXPECT_EQ(loader.sceneName, "test");
    ASSERT_TRUE(world.RunUntil([&] { return world.log.Count("Now loading") > 0; }, 2));
    world.RunFrames();
    EXPECT_EQ(world.SceneName(), "test");
    EXPECT_EQ(world.log.Count("Now loading other"), 0);
}

// A player who keeps pressing still gets there: the curtain closes once, on the first request.
TEST_F(LoadSceneTest, ChangesAskedForOverAndOverLoadOnceTheCurtainHasClosed) {
    int frames = 0;
    // A request comes every 6 frames. If each one started the closing again, the curtain would
    // never finish and the loop would run to its limit of 120 frames. At 60 frames a second the
    // 0.6 s close takes 36, which leaves a little room below 45.
    while (world.log.Count("Now loading") == 0 && frames < 120) {
        if (frames % 6 == 0) world.GetAsset<GameAction_LoadScene>("TestToOther").PerformAction();
        world.RunFrames();
        ++frames;
    }
    EXPECT_LT(frames, 45) << "the close takes 0.6 s";
    world.RunFrames();
    EXPECT_EQ(world.SceneName(), "other");
}

TEST_F(LoadSceneTest, WithoutANameItSavesAndStays) {
    GameDataHandler::Instance().gameData.highscore = 9;
    const Ref<Object> marker = &world.At("Marker");
    // No request has set a name, so the event saves once and stops there; the marker survives
    // because no scene is opened.
    world.Get<LoadScene>("Loader").LoadSceneEvent();
    world.RunFrames(2);
    EXPECT_TRUE(marker);
    EXPECT_EQ(saved.Load().value().highscore, 9);
    EXPECT_EQ(world.log.Count("Saving the game..."), 1);
    EXPECT_EQ(world.log.Count("Now loading"), 0);
}

TEST(GameAction_LoadScene, WithoutALoaderItSaysSo) {
    TestWorld world(ShippedContent({{"scenes/test.yaml", "- name: Nothing"}, {"assets/test.yaml", kAssets}}));
    world.GetAsset<GameAction_LoadScene>("TestToOther").PerformAction();
    world.RunFrames(2);
    EXPECT_EQ(world.SceneName(), "test");
    EXPECT_EQ(world.log.problems.size(), 1u);
}

// The shipped title, and a game scene that cannot be opened: the game reports it and asks to end, which the
// program turns into a failure, where it used to leave an empty window.
TEST(LoadScene, AGameSceneThatCannotOpenEndsTheGame) {
    const std::string shipped = ReadWholeFile(ShippedContentFolder() / "scenes/game.yaml");
    // Each case spoils one place in the shipped scene: a template that does not exist, and a value
    // outside the allowed names. Both must end the game in the same way, though the mistakes are
    // found in different content.
    const struct {
        const char* original;
        const char* broken;
        const char* mistake;
    } cases[] = {
        {"template: game/cameras", "template: game/no_cameras", "there is no template 'game/no_cameras'"},
        {"alignment: Centre", "alignment: Sideways", "expected one of Left, Centre"},
    };
    for (const auto& [original, broken, mistake] : cases) {
        SCOPED_TRACE(broken);
        std::string text = shipped;
        const std::size_t at = text.find(original);
        // Stops the test if the shipped scene no longer contains the text to be spoiled; replace
        // would throw on npos.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string_view(original).size(), broken);
        TestWorld world(ShippedContent({{"scenes/game.yaml", text},
                                        {"assets/test.yaml",
                                         "GameAction_LoadScene: {TestToGame: "
                                         "{sceneName: game, loadTime: 0, transition: Transition}}"}}));
        ASSERT_TRUE(world.OpenScene("title"));
        world.RunFrames();
        world.GetAsset<GameAction_LoadScene>("TestToGame").PerformAction();

        // The failure shows up only after the curtain has closed and the load is tried, hence the
        // wait of up to 5 s.
        ASSERT_TRUE(world.RunUntil([&] { return world.QuitRequested(); }, 5)) << "an empty window stays";
        EXPECT_TRUE(world.SceneFailed());
        EXPECT_EQ(world.log.Count(mistake), 1);
        EXPECT_EQ(world.log.Count("The game cannot go on without the scene 'game', and ends."), 1);
        // The cause first; what follows from it (such as paths into the missing template) after it.
        ASSERT_GE(world.log.problems.size(), 2u);
        EXPECT_NE(world.log.problems.front().find(mistake), std::string::npos) << world.log.problems.front();
        EXPECT_NE(world.log.problems.back().find("cannot go on"), std::string::npos)
            << world.log.problems.back();
        // Further frames must not repeat the closing message.
        world.RunFrames(10);
        EXPECT_EQ(world.log.Count("cannot go on"), 1);
    }
}

}  // namespace
}  // namespace Tarnwick
