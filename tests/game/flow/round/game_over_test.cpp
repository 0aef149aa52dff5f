/*
 * Checks how a round ends: the slow build-up and burst after the ship's death, the stardust added
 * to the saved totals, short hit stops, and the manager's restart and menu calls. SetUp skips the
 * loadout menu and waits until play can be paused, so each test begins in a running round. Much of
 * this turns on two clocks, since waits that run at a reduced or zero time scale have to be
 * measured in real time.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/particles/particle_effect.h"
#include "game/flow/loading/load_scene.h"
#include "game/flow/raise_counter.h"
#include "game/flow/round/game_manager.h"
#include "game/flow/round/game_over_manager.h"
#include "game/flow/round/pause_menu.h"
#include "game/flow/round/round_scene.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/variables.h"

namespace Tarnwick {
namespace {

class RoundEnd : public testing::Test {
protected:
    void SetUp() override {
        GameDataHandler::Instance().gameData = {.tutorialComplete = true, .allMissionsCompleted = true};
        GlobalGameVariables::Instance().skipChangeLoadoutMenu = true;
        world.clock.scale = 1;  // As leaving a round through the pause page leaves it.
        ASSERT_TRUE(world.OpenScene("test"));
        world.RunFrames();
        // This flag goes up when play begins, so it tells that the start sequence is over.
        ASSERT_TRUE(world.RunUntil([&] { return Flag("GameCanBePaused"); }, 1));
    }

    void Die() { world.GetAsset<GameEvent>("PlayerDied").Raise(); }
    bool Flag(std::string_view name) { return world.GetAsset<BoolVariable>(name).value; }
    GameManager& Manager() { return world.Get<GameManager>("Round/Game Manager"); }

    TestWorld world{ShippedContent(RoundScene())};
};

TEST_F(RoundEnd, TheBlastOffBuildsUpInSlowMotionThenBurstsWhereTheShipWas) {
    const RaiseCounter vanish(world, "SetPlayerShipInactive"), hud(world, "AnimateBlastOffHUD");
    // A place away from the origin, so that a burst left at a default position would fail the
    // check below.
    world.GetAsset<VectorVariable>("PlayerPosition").Value = {4, -2, 0};
    // Now() advances with the time scale and RealNow() does not, so the two together show which
    // clock each stage follows.
    const double died = Time().Now(), diedReal = Time().RealNow();
    Die();
    EXPECT_FALSE(Flag("GameCanBePaused")) << "the round's end";
    EXPECT_FALSE(world.At("Canvas/Touch").IsActiveSelf());
    EXPECT_TRUE(Use<Impulses>().ignoreTimeScale);

    ASSERT_TRUE(world.RunUntil([&] { return Time().scale < 1; }, 0.5f));
    const double slowFrom = Time().Now(), slowFromReal = Time().RealNow();
    EXPECT_NEAR(slowFrom - died, 0.2, 0.02);
    EXPECT_FLOAT_EQ(Time().scale, 0.01f);
    world.RunFrames();
    EXPECT_TRUE(Use<Impulses>().IsShaking());
    ASSERT_TRUE(world.RunUntil([&] { return hud.Count() == 1; }, 1));
    // Counted from the death: about 0.2 seconds at full speed, then about 0.3 real seconds of slow
    // motion.
    EXPECT_NEAR(Time().RealNow() - diedReal, 0.5, 0.02);

    ASSERT_TRUE(world.RunUntil([&] { return vanish.Count() == 1; }, 4));
    EXPECT_NEAR(Time().RealNow() - slowFromReal, 3, 0.05);
    // The same stretch on the scaled clock: 3 real seconds at a scale of 0.01 make 0.03 seconds of
    // game time.
    EXPECT_NEAR(Time().Now() - slowFrom, 0.03, 0.005);
    EXPECT_EQ(Time().scale, 1);

    const Object* burst = world.Find("Blast Off");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->Position(), Vec3(4, -2, 0));
    for (const Object* child : burst->Children()) EXPECT_TRUE(child->Get<ParticleEffect>()->IsPlaying());
    EXPECT_EQ(world.log.Count("playing particle system!"), 3);

    EXPECT_TRUE(world.At("Canvas/HUD").IsActiveSelf());
    world.RunSeconds(3.05f);
    EXPECT_FALSE(world.At("Canvas/HUD").IsActiveSelf()) << "turned off once the burst has played";
}

TEST_F(RoundEnd, TheRoundsStardustGoesIntoBothTotals) {
    struct Case {
        int score, allTimeBefore;
        bool achievement;
    };
    // The achievement depends on the all-time total after the score is added and needs 150000:
    // 149999 with a score of 1 reaches it, 149999 with 0 does not, and 150000 with 0 does. In the
    // last case INT_MAX - 100 plus 250 would overflow, so the total stops at INT_MAX.
    for (const Case& each : {Case{0, 150000, true}, Case{0, 149999, false}, Case{1, 149999, true},
                             Case{250, 1000, false}, Case{250, INT_MAX - 100, true}}) {
        // Reopens the scene and resets the save record, so no case inherits the totals or the
        // ended round of the one before. The counter is made afterwards because it lives in the
        // scene.
        SetUp();
        const RaiseCounter achievements(world, "AchievementCollectTotalStardust");
        GameData& save = GameDataHandler::Instance().gameData;
        save.stardustCollected = 40;
        save.stardustCollectedAllTime = each.allTimeBefore;
        world.GetAsset<IntVariable>("Score").value = each.score;
        Die();
        // Long enough for the whole build-up, which takes a little over three seconds.
        world.RunSeconds(7);
        EXPECT_EQ(save.stardustCollected, 40 + each.score);
        // Totals stop at the largest number rather than turning negative.
        EXPECT_EQ(save.stardustCollectedAllTime, SaturatingAdd(each.allTimeBefore, each.score));
        EXPECT_EQ(achievements.Count(), each.achievement ? 1 : 0) << each.score << " " << each.allTimeBefore;
    }
}

// The first stop runs from 0 to 1 second and the second from 0.5 to 1.5. At 0.95 time still
// stands, and at 1.05 the first has ended and set the scale to 1. The scale is then changed by
// hand to 0.5, so that the second stop's own end, before 1.55, can be seen setting it back to 1.
TEST_F(RoundEnd, OverlappingHitStopsEachEndWithTheirOwnWait) {
    Manager().glitchTime = 1;
    Manager().StartGlitch();
    EXPECT_EQ(Time().scale, 0);
    world.RunSeconds(0.5f);
    Manager().StartGlitch();
    world.RunSeconds(0.45f);
    EXPECT_EQ(Time().scale, 0);
    world.RunSeconds(0.1f);
    EXPECT_EQ(Time().scale, 1);
    world.clock.scale = 0.5f;
    world.RunSeconds(0.5f);
    EXPECT_EQ(Time().scale, 1) << "the second one ends too";
}

// A hit stop must not simply put the scale back to 1, or it would undo a pause, a slow motion or
// the build-up that began or was under way meanwhile. When it ends, the expected scale is 0 under
// a pause, 0.3 with that gameplay scale, and 0.01 during the build-up.
TEST_F(RoundEnd, AHitStopEndsOnTheTimeScaleThatIsThenInForce) {
    struct Case {
        const char* during;
        float expected;
    };
    for (const Case& each :
         {Case{"nothing", 1}, Case{"pause", 0}, Case{"focus", 0.3f}, Case{"blast-off", 0.01f}}) {
        SetUp();
        // As a string_view, == compares the text; on the plain pointers it would compare
        // addresses.
        const std::string_view during = each.during;
        GameOverManager& gameOver = world.Get<GameOverManager>("Round/Game Over");
        if (during == "blast-off") {
            Die();
            ASSERT_TRUE(world.RunUntil([&] { return gameOver.IsBuildingUp(); }, 1));
        }
        Manager().glitchTime = 0.5f;
        Manager().StartGlitch();
        // A few frames pass first, so the pause or the new gameplay scale arrives in the middle of
        // the stop.
        world.RunFrames(3);
        if (during == "pause") world.Get<PauseMenu>("Round/Pause").Pause();
        if (during == "focus") GlobalGameVariables::Instance().gameplayTimeScale = 0.3f;
        world.RunSeconds(0.5f);
        EXPECT_FLOAT_EQ(Time().scale, each.expected) << during;
        EXPECT_EQ(Flag("GameIsPaused"), during == "pause");
    }
}

TEST_F(RoundEnd, TheManagersListsRunInOrderAndEndingTheRoundStopsPausing) {
    Manager().EndGame();
    EXPECT_FALSE(Flag("GameCanBePaused"));
    // Lowered beforehand, here and before LoadMenu, so that the return to 1 can be seen.
    world.clock.scale = 0.2f;
    Manager().RestartGame();
    EXPECT_EQ(Time().scale, 1);
    world.RunFrames();
    EXPECT_EQ(world.Get<LoadScene>("Loader").sceneName, "test");
    world.clock.scale = 0.2f;
    Manager().LoadMenu();
    EXPECT_EQ(Time().scale, 1);
    world.RunFrames();
    EXPECT_EQ(world.Get<LoadScene>("Loader").sceneName, "title");
}

}  // namespace
}  // namespace Tarnwick
