#include <SDL.h>
#include <gmock/gmock.h>

#include <functional>

#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/enemies/missions/mission_manager.h"
#include "game/enemies/missions/objective_data.h"
#include "game/framework/developer_mode.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/variables.h"
#include "game/presentation/audio/audio_object.h"
#include "game/presentation/audio/music_list.h"
#include "game/presentation/audio/music_object.h"
#include "play/play_world.h"

namespace Tarnwick {
namespace {

/// A digit key as the window delivers it: the key, and the text that it types.
void TypeDigit(PlayWorld& game, int digit) {
    const Key key = digit == 0 ? Key::Num0 : static_cast<Key>(static_cast<int>(Key::Num1) + digit - 1);
    game.Key(key, true);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.timestamp = SDL_GetTicks();
    text.text.text[0] = static_cast<char>('0' + digit);
    SDL_PushEvent(&text);
    game.Frame();
    game.Key(key, false);
    game.Frame();
}

void Tap(PlayWorld& game, const std::function<void(bool)>& press) {
    press(true);
    game.Play(0.1f);
    press(false);
    game.Play(0.2f);
}

/// How much of a line its strike covers, from 0 to 1.
float Struck(PlayWorld& game, const std::string& line) {
    const float text = game.Get<RectTransform>(line + "/Text").GetRect().size.x;
    return game.Get<RectTransform>(line + "/Text/Strike").GetRect().size.x / text;
}

// The pause page shows the current mission's open objectives with their progress, as the HUD does, and
// strikes through one that is done.
TEST(GameWiring, ThePausePageShowsTheMissionWithItsProgress) {
    PlayWorld game({.drawn = true});
    game.Play(1);
    const std::string window = "Interface/Pause/Mission Window";
    const auto windowLine = [&](int slot) { return fmt::format("{}/Lines/Line {}", window, slot); };
    const auto hudText = [&](int slot) -> const Text& {
        return game.Get<Text>(fmt::format("Interface/HUD/Frame/Objectives/Line {}/Text", slot));
    };
    game.TapKey(Key::Escape);
    game.Play(0.5f);
    ASSERT_TRUE(game.At(window).IsActive());
    for (int slot = 1; slot <= 3; ++slot) {
        const Text& text = game.Get<Text>(windowLine(slot) + "/Text");
        EXPECT_EQ(text.text, hudText(slot).text) << slot;
        EXPECT_NE(text.text.find("  ("), std::string::npos) << text.text;
        EXPECT_NEAR(Struck(game, windowLine(slot)), 0, 0.01f) << slot;
    }
    game.TapKey(Key::Escape);
    game.Play(0.5f);

    // The first mission's first objective counts kills.
    const auto& manager = game.Get<MissionManager>("Mission Manager");
    const ObjectiveData& first = *manager.objectivesUIElements[0].objectiveData;
    for (int kill = 0; kill < first.desiredCountInt; ++kill) game.GetAsset<GameEvent>("EnemyKilled").Raise();
    game.Play(manager.animationTime + 0.5f);
    ASSERT_TRUE(first.completed);
    game.TapKey(Key::Escape);
    game.Play(0.5f);
    EXPECT_NEAR(Struck(game, windowLine(1)), 1, 0.01f);
    EXPECT_NEAR(Struck(game, windowLine(2)), 0, 0.01f) << "struck through before it is done";
    const std::string done = fmt::format("{} / {}", first.desiredCountInt, first.desiredCountInt);
    EXPECT_THAT(game.Get<Text>(windowLine(1) + "/Text").text, testing::EndsWith("  (" + done + ")"));
    game.Screenshot("pause_mission_window");
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

// Once every mission is done the pause page has no mission window.
TEST(GameWiring, ThePausePageHasNoMissionWindowOnceAllAreDone) {
    PlayWorld game({.launch = false});
    GameDataHandler::Instance().gameData.allMissionsCompleted = true;
    game.GetAsset<GameEvent>("ReloadScene").Raise();
    game.Play(1);
    ASSERT_TRUE(game.Launch());
    game.TapKey(Key::Escape);
    game.Play(0.5f);
    ASSERT_TRUE(game.At("Interface/Pause").IsActive());
    EXPECT_FALSE(game.At("Interface/Pause/Mission Window").IsActive());
}

// Coming back from a page selects again the control that opened it, by keyboard and by gamepad.
TEST(GameWiring, ReturningToAPageSelectsAgainTheControlChosenThere) {
    struct Device {
        const char* name;
        std::function<void(PlayWorld&, bool)> up, down, choose, back;
    };
    const Device devices[] = {
        {"keyboard", [](PlayWorld& game, bool on) { game.Key(Key::Up, on); },
         [](PlayWorld& game, bool on) { game.Key(Key::Down, on); },
         [](PlayWorld& game, bool on) { game.Key(Key::Return, on); },
         [](PlayWorld& game, bool on) { game.Key(Key::Escape, on); }},
        {"gamepad",
         [](PlayWorld& game, bool on) {
             game.Pad().Stick(on ? Vec2{0, 1} : Vec2{0});
         },
         [](PlayWorld& game, bool on) {
             game.Pad().Stick(on ? Vec2{0, -1} : Vec2{0});
         },
         [](PlayWorld& game, bool on) { game.Pad().South(on); },
         [](PlayWorld& game, bool on) { game.Pad().East(on); }},
    };
    for (const Device& device : devices) {
        SCOPED_TRACE(device.name);
        PlayWorld game({.launch = false});
        game.Play(1.5f);
        const auto press = [&](const std::function<void(PlayWorld&, bool)>& action) {
            Tap(game, [&](bool on) { action(game, on); });
        };
        const auto moveTo = [&](const std::string& name) {
            // Up to the top, then down.
            for (int step = 0; step < 16 && SelectedName() != name; ++step)
                press(step < 8 ? device.up : device.down);
            ASSERT_EQ(SelectedName(), name);
        };

        // The loadout page, after a look at the ships.
        moveTo("Ship");
        press(device.choose);
        ASSERT_TRUE(game.At("Interface/Loadout Canvas/Loadout/Ships").IsActive());
        press(device.back);
        ASSERT_TRUE(game.At("Interface/Loadout Canvas/Loadout/Menu").IsActive());
        EXPECT_EQ(SelectedName(), "Ship");

        // The settings, after a look at the language page.
        game.Play(0.5f);
        ASSERT_TRUE(game.Launch());
        press(device.name == std::string("gamepad")
                  ? std::function<void(PlayWorld&, bool)>([](PlayWorld& g, bool on) { g.Pad().Start(on); })
                  : [](PlayWorld& g, bool on) { g.Key(Key::Escape, on); });
        ASSERT_TRUE(game.At("Interface/Pause").IsActive());
        moveTo("Settings");
        press(device.choose);
        ASSERT_TRUE(game.At("Interface/Settings/Menu").IsActive());
        moveTo("Language");
        press(device.choose);
        ASSERT_TRUE(game.At("Interface/Settings/Language").IsActive());
        press(device.back);
        ASSERT_TRUE(game.At("Interface/Settings/Menu").IsActive());
        EXPECT_EQ(SelectedName(), "Language");
        EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
    }
}

// The title track plays at full speed on the main menu, goes on at half speed on the loadout page, and
// comes back to full speed with the title; the round plays a track of its own.
TEST(GameWiring, TheTitleTrackSlowsOnTheLoadoutPage) {
    PlayWorld game({.scene = "title", .launch = false});
    const MusicObject& title = *game.GetAsset<MusicList>("MusicTracks").tracks.front();
    const auto speed = [&] { return title.instance.Parameter("menuspeed"); };
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Play"; }, 5));
    ASSERT_TRUE(title.IsPlaying());
    EXPECT_EQ(speed(), 1);

    game.Click("Menu Canvas/Main Menu/Holder/Panel/Play");
    ASSERT_TRUE(game.PlayUntil([&] { return game.SceneName() == "game"; }, 5));
    game.Play(1);
    ASSERT_TRUE(title.IsPlaying());
    EXPECT_EQ(speed(), 0.5f);

    game.Click("Interface/Loadout Canvas/Loadout/Menu/Holder/Panel/Back");
    ASSERT_TRUE(game.PlayUntil([&] { return game.SceneName() == "title"; }, 5));
    game.Play(1);
    ASSERT_TRUE(title.IsPlaying());
    EXPECT_EQ(speed(), 1);

    game.Click("Menu Canvas/Main Menu/Holder/Panel/Play");
    ASSERT_TRUE(game.PlayUntil([&] { return game.SceneName() == "game"; }, 5));
    ASSERT_TRUE(game.Launch());
    EXPECT_FALSE(title.IsPlaying()) << "the round plays the title track";
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

// A time objective takes a step, and says so, once a frame of play until it is done, and not before play.
TEST(GameWiring, ATimeObjectiveCountsOnceAFrameOfPlay) {
    PlayWorld game({.launch = false});
    const std::string line = "All requirements have been met for 'Survive for 60 seconds.'";
    game.Play(2);
    EXPECT_EQ(game.log.Count(line), 0) << "counting on the loadout page";
    ASSERT_TRUE(game.Launch());
    const int before = game.log.Count(line);
    game.Play(1);
    EXPECT_EQ(game.log.Count(line) - before, 60);

    const auto& manager = game.Get<MissionManager>("Mission Manager");
    ObjectiveData* survive = nullptr;
    for (const auto& ui : manager.objectivesUIElements) {
        if (ui.objectiveData && ui.objectiveData->desiredCountFloat == 60) survive = ui.objectiveData;
    }
    ASSERT_TRUE(survive);
    survive->currentCountFloat = 59.9f;
    game.Play(0.5f);
    EXPECT_TRUE(survive->completed);
    const int done = game.log.Count(line);
    game.Play(1);
    EXPECT_EQ(game.log.Count(line), done) << "counting on once it is done";
}

// A kill's hit-stop that ends on the loadout page, where the round waits but does not stand still, leaves
// the game running; one that ends on the pause page leaves it paused until play resumes.
TEST(GameWiring, AHitStopEndsOnTheTimeScaleInForce) {
    PlayWorld game({.launch = false});
    game.Play(1);
    game.GetAsset<GameEvent>("EnemyKilled").Raise();
    game.Play(0.5f);
    EXPECT_EQ(game.clock.scale, 1) << "the loadout page froze";
    ASSERT_TRUE(game.Launch());
    game.Play(2);
    EXPECT_EQ(game.clock.scale, 1);

    game.TapKey(Key::Escape);
    game.Play(0.5f);
    ASSERT_TRUE(GlobalGameVariables::Instance().GameIsPaused->value);
    game.GetAsset<GameEvent>("EnemyKilled").Raise();
    game.Play(0.5f);
    EXPECT_EQ(game.clock.scale, 0) << "the pause page let the game run";
    game.TapKey(Key::Escape);
    game.Play(1);
    EXPECT_EQ(game.clock.scale, 1);
}

// The alert calls in the first wave as play begins; a later wave comes with the wave-complete sound alone.
TEST(GameWiring, TheAlertCallsInTheFirstWaveAndNoOtherSoundClashesWithIt) {
    PlayWorld game({.launch = false});
    const AudioObject& alert = game.GetAsset<AudioObject>("WaveAlertSound");
    const AudioObject& complete = game.GetAsset<AudioObject>("WaveCompleteSound");
    game.Play(1);
    EXPECT_FALSE(alert.IsPlaying()) << "on the loadout page";
    ASSERT_TRUE(game.Launch());
    game.Frame();
    EXPECT_TRUE(alert.IsPlaying());
    EXPECT_FALSE(complete.IsPlaying());
    const Text& banner = game.Get<Text>("Interface/HUD/Frame/Banner/Text");
    ASSERT_TRUE(game.PlayUntil([&] { return banner.IsEnabled(); }, 3));
    game.Play(0.5f);
    EXPECT_FALSE(alert.IsPlaying()) << "still calling as the wave comes";

    game.GetAsset<GameEvent>("WaveCompleted").Raise();
    game.Frame();
    EXPECT_TRUE(complete.IsPlaying());
    EXPECT_FALSE(alert.IsPlaying());
}

// On the loadout debug screen Play starts a round with what is chosen there, and with `--dev` the digit
// keys open the other scenes worth recording; without it they do nothing.
TEST(GameWiring, TheLoadoutDebugScreenStartsWhatItsKeysSay) {
    {
        PlayWorld game({.scene = "loadout_debug", .launch = false});
        game.Play(0.5f);
        game.Click("Canvas/Menu/Play");
        ASSERT_TRUE(game.PlayUntil([&] { return game.SceneName() == "game"; }, 5));
        EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
    }
    {
        PlayWorld game({.scene = "loadout_debug", .launch = false});
        game.Play(0.5f);
        TypeDigit(game, 2);
        game.Play(3);
        EXPECT_EQ(game.SceneName(), "loadout_debug") << "a digit acts without --dev";
    }
    const std::pair<int, const char*> shots[] = {
        {1, "title"}, {2, "first_generation"}, {3, "second_generation"}, {4, "prototypes"}, {5, "test_zone"}};
    for (const auto& [digit, scene] : shots) {
        PlayWorld game({.scene = "loadout_debug", .launch = false});
        Use<DeveloperMode>().on = true;
        game.Play(0.5f);
        TypeDigit(game, digit);
        EXPECT_TRUE(game.PlayUntil([&] { return game.SceneName() == scene; }, 5)) << digit;
        EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
    }
}

// The pilots' page, opened again, comes back to the pilot flown, and then to the card last chosen there.
// (At its first opening the page's own set-up, a frame later, selects its first card.)
TEST(GameWiring, ThePilotsPageComesBackToThePilotFlown) {
    PlayWorld game({.launch = false});
    GameDataHandler::Instance().gameData.lastSelectedCharacterInt = 2;
    game.Play(1.5f);
    const std::string pilots = "Interface/Loadout Canvas/Loadout/Characters";
    const auto key = [&](Key pressed) { Tap(game, [&](bool on) { game.Key(pressed, on); }); };
    const auto open = [&] {
        for (int step = 0; step < 8 && SelectedName() != "Pilot"; ++step) key(Key::Up);
        ASSERT_EQ(SelectedName(), "Pilot");
        key(Key::Return);
        ASSERT_TRUE(game.At(pilots).IsActive());
    };
    const auto back = [&] {
        key(Key::Escape);
        ASSERT_FALSE(game.At(pilots).IsActive()) << "the page stays";
        ASSERT_TRUE(game.At("Interface/Loadout Canvas/Loadout/Menu").IsActive());
    };
    open();
    back();
    open();
    EXPECT_EQ(SelectedName(), "Sasha") << "the pilot flown";
    // Xander is owned from the start: choosing him takes him and leads back to the loadout.
    key(Key::Left);
    key(Key::Left);
    ASSERT_EQ(SelectedName(), "Xander");
    key(Key::Return);
    game.Play(0.3f);
    ASSERT_FALSE(game.At(pilots).IsActive());
    open();
    EXPECT_EQ(SelectedName(), "Xander") << "the card last chosen";
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

}  // namespace
}  // namespace Tarnwick

namespace Tarnwick {
namespace {

// A game started again opens the loadout page on what was flown last, from the save.
TEST(GameWiring, TheLoadoutPageOpensOnTheLastLoadoutOfTheSave) {
    PlayWorld game({.scene = "title", .launch = false});
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Play"; }, 5));
    GameData& save = GameDataHandler::Instance().gameData;
    save.isUnlocked_Weapon_DoubleShot = true;
    save.lastSelectedWeaponInt = 1;
    game.Click("Menu Canvas/Main Menu/Holder/Panel/Play");
    ASSERT_TRUE(game.PlayUntil([&] { return game.SceneName() == "game"; }, 5));
    game.Play(1);
    EXPECT_EQ(game.GetAsset<IntVariable>("SelectedWeaponNum").value, 1);
    EXPECT_EQ(game.Get<Text>("Interface/Loadout Canvas/Loadout/Menu/Holder/Panel/Weapon/Value").GetText(),
              "Double Shot");
}

}  // namespace
}  // namespace Tarnwick
