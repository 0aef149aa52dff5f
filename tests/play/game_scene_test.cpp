#include <gmock/gmock.h>

#include <deque>

#include "engine/camera/virtual_camera.h"
#include "engine/localisation/localisation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/combat/bullets/bullet_homing_missile.h"
#include "game/combat/damage/take_damage.h"
#include "game/combat/mines/proxy_mine_controller.h"
#include "game/enemies/behaviour/weapon_laser_enemy.h"
#include "game/enemies/missions/mission_data.h"
#include "game/enemies/missions/mission_manager.h"
#include "game/enemies/missions/objective_data.h"
#include "game/framework/events/game_event.h"
#include "game/framework/events/game_event_listener.h"
#include "game/framework/game_platforms.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/pools.h"
#include "game/framework/records/items.h"
#include "game/framework/records/loadout.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/stage/stage_data.h"
#include "game/framework/variables.h"
#include "game/presentation/audio/audio_object.h"
#include "play/play_world.h"

namespace Tarnwick {
namespace {

/// Counts how often an event is raised from now on.
int& Count(PlayWorld& game, std::string_view event) {
    static std::deque<int> counts;
    int& count = counts.emplace_back(0);
    auto& listener = game.CreateObject(fmt::format("{} Counter", event)).Add<GameEventListener>();
    GameEventListeners& entry = listener.gameEventListeners.emplace_back();
    entry.gameEventSO = &game.GetAsset<GameEvent>(event);
    entry.responses.Add(&listener, [&count] { ++count; });
    listener.Register();
    return count;
}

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

// The hazard mine's beep, the homing missile's beep and the beam's roar hold while the game is paused, go
// on after it, and end as the scene is left. A mine in view resumes whatever beep it has, so an idle one,
// whose beep its spawn started and held, sounds after the pause too.
TEST(GameScene, TheMineMissileAndBeamLoopsPauseWithTheGameAndEndWithTheScene) {
    PlayWorld game({});
    game.Play(1.5f);
    const Vec3 ship = GlobalGameVariables::Instance().PlayerPosition->Value;
    const auto take = [&](std::string_view pool, Vec3 at) -> Object& {
        Object* taken = game.GetAsset<GameObjectPool>(pool).GetNextInactivePooledObject(at, kNoRotation);
        if (!taken) throw std::runtime_error("the pool is empty");
        return *taken;
    };
    // A biggie out of the beam's reach, firing.
    auto& beam = *take("BiggiePool", ship + Vec3{0, -30, 0}).GetInChildren<WeaponLaserEnemy>();
    beam.FireWeapon();
    ASSERT_TRUE(game.PlayUntil([&] { return beam.laserIsActive; }, 3)) << "the beam burns";
    // A mine that comes near the ship hunts it; one far off drifts, its beep held from its spawn.
    auto& hunter = *take("ProxyMinePool", ship + Vec3{14, 0, 0}).Get<ProxyMineController>();
    auto& drifter = *take("ProxyMinePool", ship + Vec3{-13, 0, 0}).Get<ProxyMineController>();
    hunter.OnObjectSpawn();
    drifter.OnObjectSpawn();
    auto& missile = *take("HomingMissilePool", ship + Vec3{0, 3, 0}).Get<BulletHomingMissile>();
    game.Play(0.2f);
    hunter.Owner().SetPosition(ship + Vec3{7, 0, 0});
    ASSERT_TRUE(game.PlayUntil([&] { return hunter.currentTarget; }, 1)) << "the mine hunts";

    const std::pair<const char*, const AudioInstance*> loops[] = {
        {"mine", &hunter.proxyMineBeepAudio->instance},
        {"missile", &missile.homingMissileBeepAudio.instance},
        {"beam", &beam.enemyLaserBlast->instance},
    };
    const AudioInstance& silent = drifter.proxyMineBeepAudio->instance;
    for (const auto& [name, loop] : loops) {
        ASSERT_TRUE(loop->IsPlaying() && !loop->IsPaused()) << name;
    }
    ASSERT_TRUE(silent.IsPaused()) << "a mine that hunts nothing is silent";

    game.TapKey(Key::Escape);
    game.Play(0.2f);
    ASSERT_TRUE(game.At("Interface/Pause").IsActive());
    for (const auto& [name, loop] : loops) {
        EXPECT_TRUE(loop->IsPlaying()) << name;
        EXPECT_TRUE(loop->IsPaused()) << name << " goes on in the pause";
    }
    game.TapKey(Key::Escape);
    game.Play(0.2f);
    ASSERT_FALSE(game.At("Interface/Pause").IsActive());
    for (const auto& [name, loop] : loops) {
        EXPECT_FALSE(loop->IsPaused()) << name << " does not pick up again";
    }
    EXPECT_TRUE(silent.IsPlaying());
    EXPECT_FALSE(silent.IsPaused()) << "the resume reaches the idle mine in view";

    game.GetAsset<GameEvent>("Transition").Raise();
    game.Play(0.1f);
    for (const auto& [name, loop] : loops) {
        EXPECT_FALSE(loop->IsPlaying()) << name << " outlives the scene";
    }
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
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

// Choosing another language from the pause page's settings puts the objective lines in it at once, with
// their targets and progress; going back to English brings the English lines back.
TEST(GameScene, TheObjectiveLinesFollowTheLanguage) {
    PlayWorld game({});
    game.Play(1.5f);
    const Text& line = game.Get<Text>("Interface/HUD/Frame/Objectives/Line 1/Text");
    const std::string english = line.text;
    ASSERT_TRUE(english.starts_with("Destroy ")) << english;
    const std::string progress = english.substr(english.find("  ("));
    game.TapKey(Key::Escape);
    game.Play(0.5f);
    const auto choose = [&](const std::string& path) {
        game.Click(path);
        game.Play(0.3f);
    };
    choose("Interface/Pause/Holder/Panel/Settings");
    choose("Interface/Settings/Menu/Holder/Panel/Language");
    choose("Interface/Settings/Language/Holder/Panel/French");
    EXPECT_TRUE(line.text.starts_with("Détruire ") && line.text.ends_with(" ennemis" + progress))
        << line.text;
    choose("Interface/Settings/Language/Holder/Panel/English");
    EXPECT_EQ(line.text, english);
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

// The loadout page shows the current mission with its open objectives and their progress, as the HUD does;
// an objective done in play dims there and on the HUD and is struck through, and once every mission is
// done the panel is gone.
TEST(GameScene, TheLoadoutPageShowsTheMissionAndStrikesThroughWhatIsDone) {
    PlayWorld game({.launch = false});
    game.Play(1);
    const std::string panel = "Interface/Loadout Canvas/Loadout/Menu/Mission";
    ASSERT_TRUE(game.At(panel).IsActive());
    const auto& manager = game.Get<MissionManager>("Mission Manager");
    const MissionData* mission = manager.CurrentMission();
    ASSERT_TRUE(mission);
    EXPECT_EQ(game.Get<Text>(panel + "/Number").text, fmt::format("Mission {}", manager.currentMission + 1));
    EXPECT_EQ(game.Get<Text>(panel + "/Name").text, Use<Localisation>().Translate(mission->missionName));
    const auto menuLine = [&](int slot) -> const Text& {
        return game.Get<Text>(fmt::format("{}/Lines/Line {}/Text", panel, slot));
    };
    const auto hudLine = [&](int slot) -> const Text& {
        return game.Get<Text>(fmt::format("Interface/HUD/Frame/Objectives/Line {}/Text", slot));
    };
    const auto struck = [&](const Text& line) {
        const float strike = line.Owner().Find("Strike")->Get<RectTransform>()->GetRect().size.x;
        return strike / line.Owner().Get<RectTransform>()->GetRect().size.x;
    };
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(menuLine(slot).text, hudLine(slot).text) << slot;
        EXPECT_NE(menuLine(slot).text.find("  (0"), std::string::npos) << menuLine(slot).text;
        EXPECT_EQ(struck(menuLine(slot)), 0) << slot;
    }

    // The first objective of the first mission counts kills, in play.
    ASSERT_TRUE(game.Launch());
    const ObjectiveData& first = *manager.objectivesUIElements[0].objectiveData;
    ASSERT_EQ(first.gameEvent.Get(), &game.GetAsset<GameEvent>("EnemyKilled"));
    for (int kill = 0; kill < first.desiredCountInt; ++kill) game.GetAsset<GameEvent>("EnemyKilled").Raise();
    game.Play(manager.animationTime + 0.5f);
    ASSERT_TRUE(first.completed);
    for (const Text* line : {&menuLine(1), &hudLine(1)}) {
        EXPECT_NEAR(line->color.a, manager.textDimAlpha / 255, 0.01f) << line->text;
    }
    // The page is hidden in play and is laid out when it shows again: its strike is as long as its text
    // once it no longer falls short of it.
    const auto shortBy = [](const Text& line) {
        return line.Owner().Find("Strike")->Get<RectTransform>()->sizeDelta.x;
    };
    EXPECT_NEAR(struck(hudLine(1)), 1, 0.01f);
    EXPECT_EQ(shortBy(menuLine(1)), 0);
    EXPECT_EQ(menuLine(2).color.a, 1);
    EXPECT_LT(shortBy(menuLine(2)), -100) << "struck through before it is done";

    GameDataHandler::Instance().gameData.allMissionsCompleted = true;
    game.GetAsset<GameEvent>("ReloadScene").Raise();
    ASSERT_TRUE(game.PlayUntil([&] { return !game.Find(panel) || !game.At(panel).IsActive(); }, 5))
        << "the panel outlives the missions";
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

// As the loadout gives way to play, the chosen pilot, weapon and ship show for a moment; at the blast-off
// the HUD fades away, though the game all but stands still.
TEST(GameScene, TheBlastOffsShowTheLoadoutAndFadeTheHud) {
    PlayWorld game({.launch = false});
    GameData& save = GameDataHandler::Instance().gameData;
    save.lastSelectedCharacterInt = 1;
    save.lastSelectedWeaponInt = 2;
    save.lastSelectedShipInt = 3;
    game.Play(0.5f);
    const auto& loadout = game.GetAsset<PlayerLoadoutData>("PlayerLoadout");
    const CanvasGroup& shown = game.Get<CanvasGroup>("Interface/Blast Off");
    EXPECT_EQ(shown.alpha, 0) << "before the launch";
    const std::pair<const char*, const Texture*> pictures[] = {
        {"Pilot", loadout.characterList->characters[1]->characterCockpitImage},
        {"Weapon", loadout.weaponList->weapons[2]->weaponImage},
        {"Ship", loadout.shipList->ships[3]->shipLoadoutImage},
    };
    for (const auto& [name, picture] : pictures) {
        EXPECT_EQ(game.Get<Image>(fmt::format("Interface/Blast Off/{}/Picture", name)).sprite.Get(), picture)
            << name;
    }
    game.TapKey(Key::Space);
    EXPECT_TRUE(game.PlayUntil([&] { return shown.alpha == 1; }, 1)) << "the loadout is not shown";
    EXPECT_TRUE(game.PlayUntil([&] { return shown.alpha == 0; }, 4)) << "the loadout stays";
    ASSERT_TRUE(game.PlayUntil([&] { return GlobalGameVariables::Instance().gameHasStarted; }, 5));
    game.Play(1.5f);

    Object& ship = *GlobalGameVariables::Instance().PlayerTransform->Parent();
    const CanvasGroup& hud = game.Get<CanvasGroup>("Interface/HUD/Frame");
    ASSERT_EQ(hud.alpha, 1);
    ASSERT_TRUE(game.PlayUntil(
        [&] {
            ship.Get<TakeDamage>()->Damage(1e4f);
            return GlobalGameVariables::Instance().PlayerIsDead->value;
        },
        1));
    game.Play(1);
    EXPECT_LT(game.clock.scale, 0.1f) << "the blast-off builds up";
    EXPECT_TRUE(game.PlayUntil([&] { return hud.alpha < 0.01f; }, 2)) << "the HUD does not fade";
    EXPECT_GT(game.At("Interface/HUD/Frame").LocalScale().x, 1.05f);
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

// The launch button names the launch control of the platform: both on a desktop, the trigger on a
// console, and none on a phone, whose button is tapped.
TEST(GameScene, TheLaunchLabelShowsTheControlOfThePlatform) {
    const std::pair<platforms, std::string> cases[] = {
        {platforms::Steam, R"(<sprite name="icons_KeySpace">/<sprite name="icons_TriggerRight">)"},
        {platforms::Xbox, R"(<sprite name="icons_TriggerRight">)"},
        {platforms::Android, ""},
    };
    for (const auto& [platform, glyph] : cases) {
        PlayWorld game({.launch = false});
        GamePlatforms::Instance().currentPlatform = platform;
        game.Play(0.5f);
        const std::string label =
            game.Get<Text>("Interface/Loadout Canvas/Loadout/Menu/Holder/Panel/Launch/Label").text;
        EXPECT_EQ(label, "Launch " + glyph) << static_cast<int>(platform);
        GamePlatforms::Instance().currentPlatform = platforms::Steam;
    }
}

// Each kind of enemy destroyed counts under its kind and in the total; the kill that reaches the kind's
// threshold, and every one after it, earns the kind's achievement. Clean waves earn theirs: the first of a
// streak and the third.
TEST(GameScene, EachKindOfKillCountsAndEarnsItsAchievement) {
    PlayWorld game({});
    game.Play(1.5f);
    GameData& data = GameDataHandler::Instance().gameData;
    const Vec3 ship = GlobalGameVariables::Instance().PlayerPosition->Value;
    struct Kind {
        const char* pool;
        int GameData::*kills;
        int GameData::*needed;
        bool GameData::*earned;
        const char* achievement;
    };
    const Kind kinds[] = {
        {"SmallFryPool", &GameData::enemyKills_smallFry, &GameData::defeatSmallFriesCount,
         &GameData::defeatSmallFries, "AchievementSmallFries"},
        {"PredatorPool", &GameData::enemyKills_predator, &GameData::defeatPredatorsCount,
         &GameData::defeatPredators, "AchievementPredators"},
        {"BomberPool", &GameData::enemyKills_bomber, &GameData::defeatBombersCount, &GameData::defeatBombers,
         "AchievementBombers"},
        {"TurretPool", &GameData::enemyKills_turret, &GameData::defeatTurretsCount, &GameData::defeatTurrets,
         "AchievementTurrets"},
        {"BiggiePool", &GameData::enemyKills_biggie, &GameData::defeatBiggiesCount, &GameData::defeatBiggies,
         "AchievementBiggies"},
    };
    int& allKills = Count(game, "AchievementEnemies");
    data.defeatEnemiesCount = data.enemyKills_total + 10;
    for (const Kind& kind : kinds) {
        int& earned = Count(game, kind.achievement);
        const int before = data.*kind.kills;
        const int total = data.enemyKills_total;
        data.*kind.needed = before + 2;
        for (int kill = 1; kill <= 3; ++kill) {
            Object* enemy = game.GetAsset<GameObjectPool>(kind.pool).GetNextInactivePooledObject(
                ship + Vec3{25, 15, 0}, kNoRotation);
            ASSERT_TRUE(enemy) << kind.pool;
            enemy->Send("Spawn");
            game.Frame();
            enemy->Get<TakeDamage>()->Damage(1e4f);
            game.Play(0.1f);
            EXPECT_FALSE(enemy->IsActive()) << kind.pool;
        }
        EXPECT_EQ(data.*kind.kills, before + 3) << kind.pool;
        EXPECT_EQ(data.enemyKills_total, total + 3) << kind.pool;
        EXPECT_TRUE(data.*kind.earned) << kind.pool;
        EXPECT_EQ(earned, 2) << kind.pool << ": at the threshold and after it";
    }
    EXPECT_EQ(allKills, 6) << "the total reached its threshold at the tenth kill";

    int& firstClean = Count(game, "AchievementDontGetHit1");
    int& thirdClean = Count(game, "AchievementDontGetHit2");
    for (int wave = 0; wave < 4; ++wave) game.GetAsset<GameEvent>("WaveCompleted").Raise();
    EXPECT_EQ(firstClean, 1);
    EXPECT_EQ(thirdClean, 1);
    EXPECT_TRUE(data.dontGetHit1 && data.dontGetHit2);
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

// Buying the last weapon on the loadout page completes the weapons, with the pilots already complete;
// the ships, one short, earn nothing, and with them nor does everything, until the last ship is bought.
TEST(GameScene, BuyingTheLastItemOfAKindEarnsItsAchievement) {
    PlayWorld game({.launch = false});
    game.Play(1);
    GameData& data = GameDataHandler::Instance().gameData;
    data.stardustCollected = 100000;
    for (bool GameData::*flag :
         {&GameData::isUnlocked_Character_Roscoe, &GameData::isUnlocked_Character_Sasha,
          &GameData::isUnlocked_Character_Olly, &GameData::isUnlocked_Character_Gertie,
          &GameData::isUnlocked_Weapon_DoubleShot, &GameData::isUnlocked_Weapon_HomingMissile,
          &GameData::isUnlocked_Weapon_Firework, &GameData::isUnlocked_Ship_Heavy,
          &GameData::isUnlocked_Ship_Light, &GameData::isUnlocked_Ship_Floaty})
        data.*flag = true;
    int& pilots = Count(game, "AchievementUnlockAllCharacters");
    int& weapons = Count(game, "AchievementUnlockAllWeapons");
    int& ships = Count(game, "AchievementUnlockAllShips");
    int& everything = Count(game, "AchievementUnlockEverything");
    const std::string loadout = "Interface/Loadout Canvas/Loadout/";
    const auto buy = [&](const std::string& page, const std::string& item) {
        game.Click(loadout + "Menu/Holder/Panel/" + page);
        game.Play(0.3f);
        game.Click(loadout + item);
        game.Play(0.3f);
        game.Click(loadout + "Unlock/Holder/Panel/Confirm");
        game.Play(0.3f);
    };
    buy("Weapon", "Weapons/Row/Spray");
    ASSERT_TRUE(data.isUnlocked_Weapon_Spray);
    EXPECT_EQ(pilots, 1);
    EXPECT_EQ(weapons, 1);
    EXPECT_EQ(ships, 0);
    EXPECT_EQ(everything, 0);
    EXPECT_FALSE(data.unlockEverything);

    buy("Ship", "Ships/Row/Tuned");
    ASSERT_TRUE(data.isUnlocked_Ship_Tuned);
    EXPECT_EQ(ships, 1);
    EXPECT_EQ(everything, 1);
    EXPECT_TRUE(data.unlockAllCharacters && data.unlockAllWeapons && data.unlockAllShips &&
                data.unlockEverything);
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

}  // namespace
}  // namespace Tarnwick
