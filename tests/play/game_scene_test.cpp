#include <gmock/gmock.h>

#include "engine/camera/virtual_camera.h"
#include "engine/localisation/localisation.h"
#include "engine/ui/text.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/stage/stage_data.h"
#include "game/framework/variables.h"
#include "game/presentation/audio/audio_object.h"
#include "play/play_world.h"

namespace Tarnwick {
namespace {

TEST(GameScene, LaunchesFromTheLoadoutAndTheCamerasFollowTheShip) {
    PlayWorld game({});
    const GlobalGameVariables& global = GlobalGameVariables::Instance();
    game.Play(1.5f);
    ASSERT_TRUE(global.PlayerTransform && global.PlayerTransform->IsActive()) << "the ship is in play";
    EXPECT_EQ(game.GetAsset<IntVariable>("WaveSegment").value, 1);

    const CameraBrain& brain = game.Get<CameraBrain>("Cameras/Main Camera");
    const VirtualCamera& gameCamera = game.Get<VirtualCamera>("Cameras/Virtual Camera - Game Cam Thursting");
    EXPECT_EQ(brain.ActiveVirtualCamera(), &gameCamera);
    EXPECT_EQ(gameCamera.follow.Get(), game.Find("ShipPos"));

    // Thrusting hands the view to the thrust camera, and letting go hands it back.
    game.Key(Key::Space, true);
    game.Play(1);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &game.Get<VirtualCamera>("Cameras/Thrust Camera"));
    EXPECT_GT(global.PlayerPosition->Value.y, 1) << "the ship set off the way it faces";
    game.Key(Key::Space, false);
    game.Play(0.5f);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &gameCamera);

    // The stage is centred on the view, wherever the ship has gone, give or take the frame that the bounds
    // lag behind the camera.
    const SceneVariables& stage = *global.Scene;
    const Vec3 view = game.At("Cameras/Main Camera").Position();
    EXPECT_NEAR((stage.stageBoundsLeft + stage.stageBoundsRight) / 2, view.x, 0.5);
    EXPECT_NEAR((stage.stageBoundsTop + stage.stageBoundsBottom) / 2, view.y, 0.5);
    EXPECT_NEAR(stage.stageBoundsRight - stage.stageBoundsLeft, 80, 1e-3);
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

// The ship's engine loop pauses with the pause menu, picks up again after it, and ends as the scene is left.
TEST(GameScene, TheEngineLoopPausesWithTheGameAndEndsWithTheScene) {
    PlayWorld game({});
    game.Play(1.5f);
    const AudioInstance& engine = game.GetAsset<AudioObject>("ThrustSound").instance;
    game.Key(Key::Space, true);
    game.Play(0.5f);
    ASSERT_TRUE(engine.IsHeard());

    game.GetAsset<GameEvent>("ShowPauseMenu").Raise();
    game.Play(0.1f);
    EXPECT_TRUE(engine.IsPlaying());
    EXPECT_TRUE(engine.IsPaused());
    game.GetAsset<GameEvent>("HidePauseMenu").Raise();
    game.Play(0.1f);
    EXPECT_FALSE(engine.IsPaused());
    EXPECT_TRUE(engine.IsHeard());

    game.GetAsset<GameEvent>("Transition").Raise();
    game.Play(0.1f);
    EXPECT_FALSE(engine.IsPlaying());
}

// The round keeps the lifetime statistics: every kill, every kill on critical energy, every wave and the
// time.
TEST(GameScene, KillsWavesAndTimeGoIntoTheStatistics) {
    PlayWorld game({});
    game.Play(1.5f);
    GameData& data = GameDataHandler::Instance().gameData;
    const GameData before = data;
    game.GetAsset<GameEvent>("EnemyKilled").Raise();
    game.GetAsset<BoolVariable>("PlayerEnergyCritical").value = true;
    game.GetAsset<GameEvent>("EnemyKilled").Raise();
    game.GetAsset<GameEvent>("WaveCompleted").Raise();
    game.Play(1);
    EXPECT_EQ(data.enemyKills_total, before.enemyKills_total + 2);
    EXPECT_EQ(data.enemyKills_total_energyCritical, before.enemyKills_total_energyCritical + 1);
    EXPECT_EQ(data.waves_completed, before.waves_completed + 1);
    EXPECT_GT(data.timePlayed, before.timePlayed + 0.9f);
}

// The HUD counts the waves, the banner announces each one, and both follow a change of language.
TEST(GameScene, TheHudShowsTheWaveNumberAndTheBannerAnnouncesIt) {
    PlayWorld game({});
    const Text& label = game.Get<Text>("Interface/HUD/Frame/Wave");
    const Text& banner = game.Get<Text>("Interface/HUD/Frame/Banner/Text");
    game.Play(3);
    EXPECT_EQ(label.GetText(), "Wave 1");
    EXPECT_TRUE(banner.IsEnabled()) << "the first wave is announced";
    EXPECT_EQ(banner.GetText(), "Wave 1");
    game.Play(2.5f);
    EXPECT_FALSE(banner.IsEnabled()) << "the banner goes once the wave is under way";

    Use<Localisation>().SetLanguage("Turkish");
    game.GetAsset<GameEvent>("UpdateLanguage").Raise();
    game.Frame();
    EXPECT_EQ(label.GetText(), "1. Dalga");
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

// The HUD's count follows the stardust as it is picked up, and a better round becomes the best one.
TEST(GameScene, TheScoreShowsTheStardustOfTheRoundAndRaisesTheBest) {
    PlayWorld game({});
    game.Play(1.5f);
    GameData& data = GameDataHandler::Instance().gameData;
    data.highscore = 100;
    game.GetAsset<IntVariable>("Score").value += 120;  // as a pickup adds its points, then tells
    game.GetAsset<GameEvent>("StardustCollected").Raise();
    game.Frame();
    EXPECT_THAT(game.Get<Text>("Interface/HUD/Frame/ScoreUI").GetText(), testing::EndsWith("> 120"));
    EXPECT_EQ(data.highscore, 120);
}

}  // namespace
}  // namespace Tarnwick
