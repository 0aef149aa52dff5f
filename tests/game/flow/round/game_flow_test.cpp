/*
 * Plays the start of a round in the scene from RoundScene, from the loadout menu through launch,
 * tutorial and mission banner to the StartGame event. Open puts the save record and the skip flag
 * in place, opens the scene, attaches the event counters and runs the first frames. The tests then
 * press keys or call the components, advance time, and read the outcome from variables, object
 * activity and the counters.
 */
#include "game/flow/round/game_flow.h"

#include "engine/camera/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/flow/raise_counter.h"
#include "game/flow/round/round_scene.h"
#include "game/flow/round/tutorial_handler.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/pools.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/variables.h"

namespace Tarnwick {
namespace {

class RoundSequence : public testing::Test {
protected:
    /// Opens the scene for a round with this save record and skip flag.
    void Open(GameData record, bool skipLoadout = false) {
        GameDataHandler::Instance().gameData = record;
        GlobalGameVariables::Instance().skipChangeLoadoutMenu = skipLoadout;
        ASSERT_TRUE(world.OpenScene("test"));
        // The counters put their objects into the scene, so it must be open first. They are
        // attached before any frame runs because early raises matter: RichPresenceLoadout is
        // expected to stand at 1 as soon as Open returns.
        started.emplace(world, "StartGame");
        controls.emplace(world, "EnableAllControls");
        loadoutPresence.emplace(world, "RichPresenceLoadout");
        world.RunFrames();
    }

    void Press(Key key) { world.Tap(key); }

    // The pool may have spawned nothing yet, or hold a ship that is gone or switched off; all of
    // these count as not out. Looking at the front entry is enough because the test pool has an
    // amount of one.
    bool ShipIsOut() {
        const auto& ships = world.GetAsset<GameObjectPool>("TestShipPool").spawnedObjs;
        return !ships.empty() && ships.front() && ships.front()->IsActive();
    }

    bool Flag(std::string_view name) { return world.GetAsset<BoolVariable>(name).value; }
    float HudAlpha() { return world.Get<CanvasGroup>("Canvas/HUD").alpha; }
    GameFlow& Flow() { return world.Get<GameFlow>("Round/Round Sequence"); }

    TestWorld world{ShippedContent(RoundScene())};
    // Optional because a counter can only be built once Open has a scene for it.
    std::optional<RaiseCounter> started, controls, loadoutPresence;
};

// With tutorial and missions done, nothing stands between the launch and the start of play, which
// is the shortest way through the sequence.
GameData Veteran() {
    return {.tutorialComplete = true, .allMissionsCompleted = true};
}

TEST_F(RoundSequence, TheLoadoutMenuHoldsPlayUntilLaunched) {
    Open(Veteran());
    world.RunSeconds(1);
    EXPECT_TRUE(Flag("GameIsPaused"));
    EXPECT_TRUE(world.At("Loadout Cam").IsActiveSelf());
    EXPECT_FALSE(world.At("Game Cam").IsActiveSelf());
    // The scene gives the HUD an alpha of 0.5, so both the 0 here and the 1 after the launch are
    // the sequence's own doing.
    EXPECT_EQ(HudAlpha(), 0);
    EXPECT_FALSE(world.At("Canvas/Touch").IsActiveSelf());
    EXPECT_EQ(EventSystem::Current()->CurrentSelected(), &world.At("Canvas/Loadout/Menu/Launch"));
    EXPECT_FALSE(ShipIsOut());

    // Launch only counts while the menu itself is up; its button always does.
    world.At("Canvas/Loadout/Menu").SetActive(false);
    Press(Key::Space);
    EXPECT_EQ(started->Count(), 0);
    EXPECT_FALSE(ShipIsOut());
    world.At("Canvas/Loadout/Menu").SetActive(true);
    Press(Key::Space);
    EXPECT_TRUE(ShipIsOut());
    EXPECT_EQ(world.log.Count("Start the game!"), 1);

    EXPECT_FALSE(Flag("GameIsPaused"));
    EXPECT_FALSE(world.At("Canvas/Loadout/Menu").IsActiveSelf());
    EXPECT_EQ(world.Get<CanvasGroup>("Canvas/Loadout").alpha, 0);
    EXPECT_TRUE(world.At("Game Cam").IsActiveSelf());
    // The scene sets this distance to 10, so 22 shows that the launch moved the camera back.
    EXPECT_EQ(world.Get<FramingTransposer>("Game Cam").cameraDistance, 22);
    EXPECT_EQ(HudAlpha(), 1);
    EXPECT_EQ(started->Count(), 1) << "with every mission done there is no banner";
    EXPECT_TRUE(Flag("GameCanBePaused"));
    EXPECT_FALSE(world.At("Canvas/Touch").IsActiveSelf());
    // The touch controls come about a second after the launch when there is no tutorial: still off
    // right after the key, on by 1.05 seconds.
    world.RunSeconds(1.05f);
    EXPECT_TRUE(world.At("Canvas/Touch").IsActiveSelf());
    EXPECT_EQ(controls->Count(), 1);
}

// A player who opens another page before the menu has settled keeps that page's selection.
TEST_F(RoundSequence, TheMenuTakesTheSelectionOnlyWhileItIsShown) {
    Open(Veteran());
    world.At("Canvas/Loadout/Menu").SetActive(false);
    Object& elsewhere = world.CreateObject("Elsewhere", &world.At("Canvas"));
    elsewhere.Add<Button>();
    EventSystem::Current()->SetSelected(&elsewhere);
    world.RunSeconds(0.5f);
    EXPECT_EQ(EventSystem::Current()->CurrentSelected(), &elsewhere);
}

TEST_F(RoundSequence, TheLaunchButtonStartsTheRoundToo) {
    Open(Veteran());
    world.RunSeconds(0.5f);
    Press(Key::Return);  // Submits the selected launch button.
    EXPECT_EQ(started->Count(), 1);
}

TEST_F(RoundSequence, SkippingTheMenuStillRestoresTheLoadoutBeforePlay) {
    // The weapon list has five entries, 0 to 4, so the saved 7 is out of range and must become 0,
    // while character 3 and ship 2 are valid and must survive.
    Open({.lastSelectedWeaponInt = 7,
          .lastSelectedCharacterInt = 3,
          .lastSelectedShipInt = 2,
          .tutorialComplete = true,
          .allMissionsCompleted = true},
         true);
    EXPECT_EQ(world.Get<CanvasGroup>("Canvas/Loadout").alpha, 0);
    EXPECT_FALSE(world.Get<CanvasGroup>("Canvas/Loadout").blocksRaycasts);
    EXPECT_EQ(loadoutPresence->Count(), 1);
    EXPECT_EQ(started->Count(), 0);
    // Skipping the menu does not start play at once. The count is still 0 after the first frames,
    // and the start comes no earlier than 0.11 seconds on the clock, less a small allowance for
    // rounding.
    ASSERT_TRUE(world.RunUntil([&] { return started->Count() == 1; }, 0.5f));
    EXPECT_GE(Time().Now(), 0.11 - 1e-3);

    const GameData& save = GameDataHandler::Instance().gameData;
    EXPECT_EQ(save.lastSelectedWeaponInt, 0);
    EXPECT_EQ(save.lastSelectedCharacterInt, 3);
    EXPECT_EQ(save.lastSelectedShipInt, 2);
    EXPECT_EQ(world.GetAsset<IntVariable>("SelectedWeaponNum").value, 0);
    EXPECT_EQ(world.GetAsset<IntVariable>("SelectedShipNum").value, 2);
    const auto& weapons = world.GetAsset<PlayerLoadoutData>("PlayerLoadout").weaponList->weapons;
    // The picture has no sprite in the scene, so a match shows that the corrected weapon number
    // was also displayed.
    EXPECT_EQ(world.Get<Image>("Canvas/Loadout/Menu/Weapon Picture").sprite, weapons.front()->weaponImage);
    EXPECT_TRUE(GlobalGameVariables::Instance().skipChangeLoadoutMenu)
        << "it lasts until the title clears it";
}

// An index outside the list is not moved to the nearest end: 5 in the weapon list gives 0 and not
// 4, and a negative number gives 0 as well. The choice reaches the save record, the flow's own
// fields and the shared variables, and the button's log line appears for valid and invalid choices
// alike.
TEST_F(RoundSequence, ChoosingAnItemOutsideItsListChoosesTheFirst) {
    Open(Veteran());
    GameFlow& flow = Flow();
    const GameData& save = GameDataHandler::Instance().gameData;
    flow.Button_ChangeWeapon(4);
    EXPECT_EQ(save.lastSelectedWeaponInt, 4);
    flow.Button_ChangeWeapon(5);
    EXPECT_EQ(save.lastSelectedWeaponInt, 0);
    flow.Button_ChangeShip(-3);
    EXPECT_EQ(world.GetAsset<IntVariable>("SelectedShipNum").value, 0);
    flow.Button_ChangeShip(3);
    EXPECT_EQ(flow.selectedShipNum, 3);
    flow.Button_ChangeCharacter(3);
    EXPECT_EQ(flow.selectedCharacterNum, 3);
    EXPECT_EQ(world.GetAsset<IntVariable>("SelectedCharacterNum").value, 3);
    flow.Button_ChangeCharacter(5);
    EXPECT_EQ(flow.selectedCharacterNum, 0);
    EXPECT_EQ(world.log.Count("'Change Character' button pressed."), 2);
}

TEST_F(RoundSequence, AFirstRoundSpawnsTheShipThenTeachesThenShowsTheMissionBeforePlay) {
    Open({});
    world.RunSeconds(0.5f);
    Press(Key::Space);
    EXPECT_TRUE(ShipIsOut());
    EXPECT_TRUE(world.At("Canvas/Touch").IsActiveSelf()) << "the tutorial needs the touch controls";
    EXPECT_FALSE(Flag("GameCanBePaused"));

    // Steer through the tutorial as the ship's events would.
    TutorialHandler& tutorial = world.Get<TutorialHandler>("Round/Tutorial");
    // All three completions are reported at each check, so the test need not know which step the
    // tutorial is waiting for. The saved tutorialComplete flag ends the wait, with 60 seconds as
    // the limit.
    const bool finished = world.RunUntil(
        [&] {
            tutorial.ThrustComplete();
            tutorial.ShootComplete();
            tutorial.AbilityComplete();
            return GameDataHandler::Instance().gameData.tutorialComplete;
        },
        60);
    ASSERT_TRUE(finished);
    // The end of the tutorial is not yet the start of play, since the mission banner still has to
    // come and go.
    EXPECT_EQ(started->Count(), 0);
    EXPECT_FALSE(Flag("GameCanBePaused"));

    ASSERT_TRUE(world.RunUntil([&] { return world.At("Canvas/Mission Banner").IsActiveSelf(); }, 0.5f));
    const double bannerUp = Time().Now();
    ASSERT_TRUE(world.RunUntil([&] { return started->Count() == 1; }, 5));
    // The banner holds play back for 3 seconds; the margin allows for whole frames.
    EXPECT_NEAR(Time().Now() - bannerUp, 3, 0.05);
    EXPECT_TRUE(Flag("GameCanBePaused"));
}

}  // namespace
}  // namespace Tarnwick
