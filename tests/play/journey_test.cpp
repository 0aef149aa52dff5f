#include "engine/audio/audio_system.h"
#include "engine/camera/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"
#include "game/combat/abilities/ability_focus.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/pools.h"
#include "game/framework/records/items.h"
#include "game/framework/records/loadout.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/save/save_system_manager.h"
#include "game/framework/variables.h"
#include "game/interface/loadout/loadout_manager.h"
#include "play/autopilot.h"
#include "play/play_world.h"

namespace Tarnwick {
namespace {

enum class Device { Keyboard, Pointer, Gamepad, Touch };

/// The phone's touch controls, and a finger for each, so that several can be held at once.
const std::string kTouch = "Platform/Phone/Touch Controls";
enum Fingers { StickFinger = 1, ThrustFinger, FireFinger, AbilityFinger, PauseFinger };

/// A new player with one device: menus are worked with it alone. In flight the pointer's player has the
/// keyboard too, as the controls put thrust on Space. The touch player has only fingers, on a phone.
class Player {
public:
    Player(PlayWorld& world, Device device) : game(world), device(device) {}

    /// Holds a finger on one of the touch controls, or lifts it.
    void Hold(int finger, const std::string& control, bool down) {
        game.Finger(finger, game.CentreOf(kTouch + "/" + control), down);
    }

    void Tap(const std::function<void(bool)>& press) {
        press(true);
        game.Play(0.1f);
        press(false);
        game.Play(0.1f);
    }

    void StartAtTitle() {
        if (device == Device::Keyboard) Tap([&](bool down) { game.Key(Key::Space, down); });
        if (device == Device::Pointer) game.Click("Title Canvas/Title Screen/Tap Area");
        if (device == Device::Gamepad) Tap([&](bool down) { game.Pad().South(down); });
        if (device == Device::Touch) game.Tap("Title Canvas/Title Screen/Tap Area");
    }

    /// Picks the control at `path`, whose name is its last part, moving to it along `direction` (down or
    /// right).
    void Choose(const std::string& path, Vec2 direction = {0, -1}) {
        const std::string name = path.substr(path.rfind('/') + 1);
        if (device == Device::Pointer || device == Device::Touch) {
            if (device == Device::Pointer) game.Click(path);
            if (device == Device::Touch) game.Tap(path);
            game.Play(0.2f);
            return;
        }
        // Along the direction to its end, then back the other way.
        for (int step = 0; step < 16 && SelectedName() != name; ++step)
            Move(step < 6 ? direction : -direction);
        ASSERT_EQ(SelectedName(), name) << "moving to " << path;
        if (device == Device::Keyboard) Tap([&](bool down) { game.Key(Key::Return, down); });
        if (device == Device::Gamepad) Tap([&](bool down) { game.Pad().South(down); });
        game.Play(0.2f);
    }

    void Move(Vec2 direction) {
        if (device == Device::Keyboard) {
            const Key key = direction.y < 0   ? Key::Down
                            : direction.y > 0 ? Key::Up
                            : direction.x > 0 ? Key::Right
                                              : Key::Left;
            Tap([&](bool down) { game.Key(key, down); });
        } else {
            Tap([&](bool down) { game.Pad().Stick(down ? direction : Vec2{0}); });
        }
    }

    void Launch() {
        if (device == Device::Keyboard) Tap([&](bool down) { game.Key(Key::Space, down); });
        if (device == Device::Pointer)
            game.Click("Interface/Loadout Canvas/Loadout/Menu/Holder/Panel/Launch");
        if (device == Device::Gamepad) Tap([&](bool down) { game.Pad().RightTrigger(down ? 1 : 0); });
        if (device == Device::Touch) game.Tap("Interface/Loadout Canvas/Loadout/Menu/Holder/Panel/Launch");
    }

    /// Steers with the touch stick, from its middle as far as `direction` says; zero lets go of it.
    void Aim(Vec2 direction) {
        if (device != Device::Touch) return;
        const float reach = 80 * static_cast<float>(game.screenSize.y) / 1080;
        game.Finger(StickFinger, game.CentreOf(kTouch + "/Stick") + direction * reach, direction != Vec2{0});
    }

    void Thrust(bool down) {
        if (device == Device::Gamepad)
            game.Pad().RightTrigger(down ? 1 : 0);
        else if (device == Device::Touch)
            Hold(ThrustFinger, "Thrust", down);
        else
            game.Key(Key::Space, down);
    }
    void Fire(bool down) {
        if (device == Device::Keyboard) game.Key(Key::J, down);
        if (device == Device::Pointer) game.Mouse(MouseButton::Left, down);
        if (device == Device::Gamepad) game.Pad().West(down);
        if (device == Device::Touch) Hold(FireFinger, "Fire", down);
    }
    void Ability(bool down) {
        if (device == Device::Keyboard) game.Key(Key::K, down);
        if (device == Device::Pointer) game.Mouse(MouseButton::Right, down);
        if (device == Device::Gamepad) game.Pad().East(down);
        if (device == Device::Touch) Hold(AbilityFinger, "Ability", down);
    }
    void Pause() {
        if (device == Device::Gamepad)
            Tap([&](bool down) { game.Pad().Start(down); });
        else if (device == Device::Touch)
            Tap([&](bool down) { Hold(PauseFinger, "Pause", down); });
        else
            Tap([&](bool down) { game.Key(Key::Escape, down); });
    }

    PlayWorld& game;
    Device device;
};

bool Active(PlayWorld& game, std::string_view path) {
    try {
        return game.At(path).IsActive();
    } catch (const std::exception&) {
        return false;
    }
}

class Journey : public testing::TestWithParam<Device> {};

// From launch to the end of a round and back, as a new player would go, with one device.
TEST_P(Journey, FromTheIntroThroughARoundToTheNextWithEverythingKept) {
    PlayWorld game({.scene = "intro",
                    .seed = 5,
                    .tutorialComplete = false,
                    .launch = false,
                    .phone = GetParam() == Device::Touch});
    Player player(game, GetParam());
    if (GetParam() == Device::Gamepad) game.Pad();  // plugged in before the game starts
    GameData& save = GameDataHandler::Instance().gameData;
    const GlobalGameVariables& global = GlobalGameVariables::Instance();

    // The intro gives way to the press-start screen, and that to the main menu with Play chosen.
    ASSERT_TRUE(game.PlayUntil([&] { return Active(game, "Title Canvas/Title Screen"); }, 30));
    game.Play(1);
    const bool phone = GetParam() == Device::Touch;
    // A phone has no key or button to name: any tap starts.
    const auto shows = [&](std::string_view path, std::string_view what) {
        return game.Get<Text>(path).GetText().find(what) != std::string::npos;
    };
    EXPECT_EQ(shows("Title Canvas/Title Screen/Press Start", "<sprite"), !phone);
    player.StartAtTitle();
    ASSERT_TRUE(game.PlayUntil([&] { return !Active(game, "Title Canvas/Title Screen"); }, 2));
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Play"; }, 5));
    game.Play(1);
    player.Choose("Menu Canvas/Main Menu/Holder/Panel/Play");
    ASSERT_TRUE(game.PlayUntil([&] { return game.SceneName() == "game"; }, 5));

    // The phone's controls show in play, not in the menus.
    if (GetParam() == Device::Touch) {
        EXPECT_FALSE(Active(game, kTouch)) << "touch controls in the menus";
    }

    // The loadout page, with Launch chosen.
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Launch"; }, 5));
    game.Play(0.5f);  // the page settles on the last loadout first
    player.Launch();
    ASSERT_TRUE(game.PlayUntil([&] { return !Active(game, "Interface/Loadout Canvas/Loadout/Menu"); }, 2));

    // The tutorial: each step waits for its control.
    ASSERT_TRUE(game.PlayUntil([&] { return Active(game, "Round/Tutorial/Text Box"); }, 5)) << "no tutorial";
    EXPECT_EQ(shows("Round/Tutorial/Text Box/Text", "icons_thrust"), phone) << "the phone's own glyph";
    const bool taught = game.PlayUntil(
        [&] {
            player.Aim({std::cos(game.Seconds()), std::sin(game.Seconds())});
            player.Thrust(true);
            game.Play(0.3f);
            player.Thrust(false);
            player.Fire(true);
            game.Play(0.2f);
            player.Fire(false);
            player.Ability(true);
            game.Play(0.1f);
            player.Ability(false);
            return save.tutorialComplete;
        },
        90);
    player.Aim(Vec2{0});
    ASSERT_TRUE(taught) << "the tutorial did not end";

    // Waves come once play begins.
    ASSERT_TRUE(game.PlayUntil([&] { return global.gameHasStarted; }, 10));
    if (GetParam() == Device::Touch) {
        EXPECT_TRUE(Active(game, kTouch)) << "no touch controls in play";
        // Larger panels of the HUD, and a lighter picture.
        EXPECT_FLOAT_EQ(game.At("Interface/HUD/Frame/Objectives").LocalScale().x, 1.2f);
        EXPECT_FLOAT_EQ(game.At("Interface/HUD/Frame/Energy").LocalScale().x, 1.2f);
        EXPECT_FALSE(CameraSettings::Of(game.At("Backdrop/Backdrop Camera")).antiAliasing);
    }
    ASSERT_TRUE(game.PlayUntil([&] { return game.GetAsset<IntVariable>("WaveNumber").value >= 1; }, 10));

    // Pause stops the game, offers Resume chosen, and resumes it.
    player.Pause();
    game.Play(0.5f);
    ASSERT_TRUE(Active(game, "Interface/Pause"));
    EXPECT_EQ(game.clock.scale, 0);
    EXPECT_EQ(SelectedName(), "Resume");
    player.Choose("Interface/Pause/Holder/Panel/Resume");
    game.Play(0.5f);
    EXPECT_FALSE(Active(game, "Interface/Pause"));
    EXPECT_EQ(game.clock.scale, 1);

    // Fight until the round has earned the price of the double shot, the cheapest item, then fly on,
    // firing all the while, until the ship is destroyed; the end-of-round page follows.
    const int price = game.GetAsset<WeaponData>("DoubleShot").cost;
    const auto& items = game.GetAsset<PlayerLoadoutData>("PlayerLoadout");
    int cheapest = price;
    const auto lower = [&](const auto& list) {
        for (const auto& item : list) cheapest = item->cost > 0 ? std::min(cheapest, item->cost) : cheapest;
    };
    lower(items.characterList->characters);
    lower(items.weaponList->weapons);
    lower(items.shipList->ships);
    EXPECT_EQ(price, cheapest) << "a cheaper item would cost the journey less play";
    const auto& score = game.GetAsset<IntVariable>("Score");
    {
        Autopilot autopilot(game, Autopilot::Skill::Strong, 1, GetParam() == Device::Touch);
        game.PlayUntil([&] { return score.value >= price || global.PlayerIsDead->value; }, 240);
    }
    ASSERT_GE(score.value, price) << "the round earned too little for the double shot";
    // Then, on the phone, the stick, thrust and fire are held by three fingers at once.
    int allThree = 0;
    const bool died = game.PlayUntil(
        [&] {
            const float turn = game.Seconds() * 0.7f;
            player.Aim({std::cos(turn), std::sin(turn)});
            player.Fire(true);
            player.Thrust(game.Seconds() - static_cast<int>(game.Seconds()) < 0.3f);
            if (GetParam() == Device::Touch && game.Get<TouchStick>(kTouch + "/Stick").Value() != Vec2{0} &&
                game.Get<TouchButton>(kTouch + "/Thrust").IsHeld() &&
                game.Get<TouchButton>(kTouch + "/Fire").IsHeld())
                ++allThree;
            return global.PlayerIsDead->value;
        },
        240);
    if (GetParam() == Device::Touch) {
        EXPECT_GT(allThree, 0) << "the stick, thrust and fire were never held together";
    }
    player.Aim(Vec2{0});
    player.Fire(false);
    player.Thrust(false);
    ASSERT_TRUE(died);
    ASSERT_TRUE(game.PlayUntil([&] { return Active(game, "Interface/End Of Round"); }, 10));
    game.Play(1);
    EXPECT_EQ(SelectedName(), "Retry");

    // Change the loadout: buy the double shot with what the round earned, and fly it.
    const int earned = save.stardustCollected;
    EXPECT_EQ(earned, score.value);
    const std::string loadout = "Interface/Loadout Canvas/Loadout/";
    player.Choose("Interface/End Of Round/Holder/Panel/ChangeLoadout");
    ASSERT_TRUE(game.PlayUntil([&] { return game.clock.scale == 1 && SelectedName() == "Launch"; }, 5));
    game.Play(0.5f);
    player.Choose(loadout + "Menu/Holder/Panel/Weapon");
    player.Choose(loadout + "Weapons/Row/DoubleShot", {1, 0});
    player.Choose(loadout + "Unlock/Holder/Panel/Confirm");
    EXPECT_TRUE(save.isUnlocked_Weapon_DoubleShot);
    EXPECT_EQ(save.stardustCollected, earned - price);
    EXPECT_EQ(game.GetAsset<IntVariable>("SelectedWeaponNum").value, 1) << "the bought weapon is taken";
    ASSERT_NE(SelectedName(), "nothing");

    // The next round flies it, and pauses as the first did.
    player.Choose(loadout + "Menu/Holder/Panel/Launch");
    ASSERT_TRUE(game.PlayUntil([&] { return global.gameHasStarted; }, 10)) << "no second round";
    EXPECT_FALSE(global.PlayerIsDead->value);
    game.Play(2);
    player.Pause();
    game.Play(0.5f);
    ASSERT_TRUE(Active(game, "Interface/Pause")) << "the second round does not pause";

    // Back to the title, whose save holds all of it when the game starts again.
    player.Choose("Interface/Pause/Holder/Panel/MainMenu");
    ASSERT_TRUE(game.PlayUntil([&] { return game.SceneName() == "title"; }, 5));
    game.Play(1);
    EXPECT_EQ(game.clock.scale, 1);
    EXPECT_NE(SelectedName(), "nothing");
    save = {};
    SaveSystemManager::instance->LoadGame();
    EXPECT_TRUE(save.tutorialComplete);
    EXPECT_TRUE(save.isUnlocked_Weapon_DoubleShot);
    EXPECT_EQ(save.lastSelectedWeaponInt, 1);
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}
INSTANTIATE_TEST_SUITE_P(ByDevice, Journey,
                         testing::Values(Device::Keyboard, Device::Pointer, Device::Gamepad, Device::Touch),
                         [](const auto& info) {
                             return std::string(info.param == Device::Keyboard  ? "Keyboard"
                                                : info.param == Device::Pointer ? "Pointer"
                                                : info.param == Device::Gamepad ? "Gamepad"
                                                                                : "Touch");
                         });

}  // namespace
}  // namespace Tarnwick

namespace Tarnwick {
namespace {

// Each page opens with a control chosen and leads back where it came from.
TEST(Pages, TheTitlesSettingsAndCreditsOpenWithAChoiceAndLeadBack) {
    PlayWorld game({.scene = "title", .launch = false});
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Play"; }, 5));
    Player player(game, Device::Keyboard);
    const std::pair<std::string, std::string> pages[] = {
        {"Settings", "Menu Canvas/Settings/Menu"},
        {"Credits", "Menu Canvas/Credits"},
    };
    for (const auto& [button, page] : pages) {
        player.Choose("Menu Canvas/Main Menu/Holder/Panel/" + button);
        game.Play(0.5f);
        EXPECT_TRUE(Active(game, page)) << button;
        EXPECT_FALSE(Active(game, "Menu Canvas/Main Menu")) << button;
        EXPECT_NE(SelectedName(), "nothing") << button;
        player.Choose(page + "/Holder/Panel/Back");
        game.Play(0.5f);
        EXPECT_TRUE(Active(game, "Menu Canvas/Main Menu")) << button;
        EXPECT_FALSE(Active(game, page)) << button;
        EXPECT_NE(SelectedName(), "nothing") << button;
    }
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

// Cancel leaves the loadout page for the title, with the keys and with the gamepad, as Back does.
TEST(Pages, CancelOnTheLoadoutLeadsToTheTitle) {
    for (const Device device : {Device::Keyboard, Device::Gamepad}) {
        PlayWorld game({.launch = false});
        game.Pad();
        ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Launch"; }, 5));
        Player player(game, device);
        player.Tap([&](bool down) {
            if (device == Device::Keyboard) game.Key(Key::Escape, down);
            if (device == Device::Gamepad) game.Pad().East(down);
        });
        EXPECT_TRUE(game.PlayUntil([&] { return game.SceneName() == "title"; }, 5))
            << static_cast<int>(device);
        EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
    }
}

// Erasing the save answers the question and leads back to the settings.
TEST(Pages, ErasingTheSaveLeadsBackToTheSettings) {
    PlayWorld game({.scene = "title", .launch = false});
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Play"; }, 5));
    Player player(game, Device::Keyboard);
    player.Choose("Menu Canvas/Main Menu/Holder/Panel/Settings");
    player.Choose("Menu Canvas/Settings/Menu/Holder/Panel/Reset");
    player.Choose("Menu Canvas/Settings/Reset/Holder/Panel/Erase");
    game.Play(0.5f);
    EXPECT_FALSE(Active(game, "Menu Canvas/Settings/Reset"));
    EXPECT_TRUE(Active(game, "Menu Canvas/Settings/Menu"));
    EXPECT_NE(SelectedName(), "nothing");
    game.Play(2.5f);  // the erased save is written a moment later
    EXPECT_EQ(game.log.Count("Game Data Successfully Reset!"), 1);
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

// The shop's questions keep the selection to themselves: the arrows never reach the items behind.
TEST(Pages, TheShopsQuestionsKeepTheSelection) {
    PlayWorld game({.launch = false});
    GameDataHandler::Instance().gameData.stardustCollected = 1500;
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Launch"; }, 5));
    Player player(game, Device::Keyboard);
    const std::string loadout = "Interface/Loadout Canvas/Loadout/";
    player.Choose(loadout + "Menu/Holder/Panel/Weapon");
    for (const std::string item : {"DoubleShot", "Spray"}) {  // the one that the stardust buys, and one not
        player.Choose(loadout + "Weapons/Row/" + item, {1, 0});
        const std::string dialog = item == "Spray" ? "NotEnough" : "Unlock";
        ASSERT_TRUE(Active(game, loadout + dialog)) << item;
        for (const Vec2 direction : {Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}, Vec2{0, -1}}) {
            player.Move(direction);
            const Object* selected = EventSystem::Current()->CurrentSelected();
            ASSERT_TRUE(selected && selected->IsActive() && selected->Parent()->name == "Panel") << item;
        }
        player.Tap([&](bool down) { game.Key(Key::Escape, down); });
        EXPECT_EQ(SelectedName(), item) << "back on the item that it asked about";
    }
    // Asked twice at once, the question still leads back to the item.
    LoadoutManager& shop = game.Get<LoadoutManager>(loadout + "LoadoutManager");
    shop.SelectWeapon(&game.GetAsset<WeaponData>("Spray"));
    shop.SelectWeapon(&game.GetAsset<WeaponData>("Spray"));
    game.Play(0.2f);
    player.Tap([&](bool down) { game.Key(Key::Escape, down); });
    EXPECT_EQ(SelectedName(), "Spray");
    // Cancel at once, in the frame after the question opens, still answers the question.
    game.Key(Key::Return, true);
    game.Frame();
    game.Key(Key::Return, false);
    game.Key(Key::Escape, true);
    game.Frame();
    game.Key(Key::Escape, false);
    game.Play(0.3f);
    EXPECT_TRUE(Active(game, loadout + "Weapons"));
    EXPECT_FALSE(Active(game, loadout + "NotEnough"));
    EXPECT_FALSE(Active(game, loadout + "Menu"));
    EXPECT_EQ(SelectedName(), "Spray");
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

TEST(Pages, UnpluggingTheGamepadPausesAndMainMenuLeadsToANormalRound) {
    PlayWorld game({});
    game.Pad();
    game.Play(1);
    game.UnplugPad();
    game.Play(0.5f);
    ASSERT_TRUE(Active(game, "Interface/Pause")) << "pulling the gamepad out pauses";
    EXPECT_EQ(game.clock.scale, 0);
    EXPECT_EQ(SelectedName(), "Resume");

    // The settings from the pause page, and back.
    Player keys(game, Device::Keyboard);
    keys.Choose("Interface/Pause/Holder/Panel/Settings");
    EXPECT_TRUE(Active(game, "Interface/Settings/Menu"));
    EXPECT_NE(SelectedName(), "nothing");
    keys.Choose("Interface/Settings/Menu/Holder/Panel/Back");
    EXPECT_TRUE(Active(game, "Interface/Pause"));
    EXPECT_NE(SelectedName(), "nothing");
    // Escape there goes back too, and leaves the game paused.
    keys.Choose("Interface/Pause/Holder/Panel/Settings");
    keys.Tap([&](bool down) { game.Key(Key::Escape, down); });
    game.Play(0.5f);
    EXPECT_TRUE(Active(game, "Interface/Pause"));
    EXPECT_FALSE(Active(game, "Interface/Settings/Menu"));
    EXPECT_TRUE(game.GetAsset<BoolVariable>("GameIsPaused").value);
    EXPECT_EQ(game.clock.scale, 0);
    EXPECT_EQ(SelectedName(), "Resume");

    keys.Choose("Interface/Pause/Holder/Panel/MainMenu");
    ASSERT_TRUE(game.PlayUntil([&] { return game.SceneName() == "title"; }, 5));
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Play"; }, 5));
    keys.Choose("Menu Canvas/Main Menu/Holder/Panel/Play");
    ASSERT_TRUE(game.PlayUntil([&] { return game.SceneName() == "game"; }, 5));
    ASSERT_TRUE(game.Launch());
    EXPECT_EQ(game.clock.scale, 1);
    game.Play(1);
    keys.Pause();
    game.Play(0.5f);
    EXPECT_TRUE(Active(game, "Interface/Pause")) << "the next round pauses";
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

}  // namespace
}  // namespace Tarnwick

namespace Tarnwick {
namespace {

/// What a round sets up or eases, and what Focus changes in the shared records, as `name: value` lines.
std::vector<std::string> RoundState(PlayWorld& game) {
    const GlobalGameVariables& global = GlobalGameVariables::Instance();
    std::vector<std::string> state{
        fmt::format("time scale: {:.3f}", game.clock.scale),
        fmt::format("gameplay time scale: {:.3f}", global.gameplayTimeScale),
        fmt::format("physics step: {:.5f}", game.clock.step),
        fmt::format("slowed: {}", global.gameTimeIsSlowed),
        fmt::format("paused: {}, can be paused: {}, dead: {}", global.GameIsPaused->value,
                    global.GameCanBePaused->value, global.PlayerIsDead->value),
        fmt::format("energy: {:.3f} of {:.3f}", global.PlayerEnergy->Value, global.PlayerMaxEnergy->Value),
        fmt::format("energy bar: {:.3f}",
                    game.Get<Image>("Interface/HUD/Frame/Energy/Energy Bar/Fill").fillAmount),
        fmt::format("HUD: {}, {:.2f}", game.At("Interface/HUD").IsActive(),
                    game.Get<CanvasGroup>("Interface/HUD").alpha),
        fmt::format(
            "view: {:.2f}",
            game.Get<FramingTransposer>("Cameras/Virtual Camera - Game Cam Thursting").cameraDistance),
        fmt::format("wave: {}", game.GetAsset<IntVariable>("WaveNumber").value),
    };
    for (const char* parameter : {"slowmo", "energylow", "damage_small", "damage_large", "menuspeed"})
        state.push_back(fmt::format("music {}: {:.3f}", parameter, Use<AudioSystem>().Parameter(parameter)));
    for (const ThrustSettings* thrust : game.GetContent().FindAll<ThrustSettings>()) {
        state.push_back(fmt::format("thrust: {:.3f} {:.3f} {:.3f}", thrust->maxSpeed, thrust->thrustMax,
                                    thrust->thrustIncrement));
    }
    for (const WeaponData* weapon : game.GetContent().FindAll<WeaponData>())
        state.push_back(fmt::format("rate of fire: {:.3f}", weapon->rateOfFire));
    for (const GameObjectPool* pool : game.GetContent().FindAll<GameObjectPool>()) {
        if (pool->name.find("Asteroid") != std::string::npos) continue;  // each round lays its own stage out
        const auto live = std::ranges::count_if(
            pool->spawnedObjs, [](const Ref<Object>& each) { return each && each->IsActive(); });
        state.push_back(fmt::format("pool {}: {} of {} out", pool->name, live, pool->spawnedObjs.size()));
    }
    return state;
}

enum class Way { Restart, MainMenu };

/// Roscoe's Focus slows the world and rewrites the shared thrust and weapon records; a round left in the
/// middle of it, from the pause page, must give way to a round like the first.
class LeavingDuringFocus : public testing::TestWithParam<Way> {};

TEST_P(LeavingDuringFocus, GivesANormalNextRound) {
    PlayWorld game({.seed = 3, .launch = false});
    Player keys(game, Device::Keyboard);
    const auto& loadout = game.GetAsset<PlayerLoadoutData>("PlayerLoadout");
    GameDataHandler::Instance().gameData.lastSelectedCharacterInt = 1;  // Roscoe
    loadout.selectedCharacterNum->value = 1;
    const auto roundBegins = [&] {
        ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Launch"; }, 10));
        ASSERT_TRUE(game.Launch());
        game.Play(1.5f);
    };
    roundBegins();
    const std::vector<std::string> fresh = RoundState(game);

    // Focus, and leave while it eases the world down.
    keys.Tap([&](bool down) { game.Key(Key::K, down); });
    ASSERT_TRUE(game.GetAsset<AbilityFocus>("Focus").isActive);
    ASSERT_LT(game.clock.scale, 1);
    keys.Pause();
    ASSERT_TRUE(Active(game, "Interface/Pause"));
    if (GetParam() == Way::Restart) {
        keys.Choose("Interface/Pause/Holder/Panel/Restart");
    } else {
        keys.Choose("Interface/Pause/Holder/Panel/MainMenu");
        ASSERT_TRUE(game.PlayUntil([&] { return game.SceneName() == "title"; }, 5));
        ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Play"; }, 5));
        keys.Choose("Menu Canvas/Main Menu/Holder/Panel/Play");
    }
    ASSERT_TRUE(game.PlayUntil([&] { return !GlobalGameVariables::Instance().gameHasStarted; }, 5));
    roundBegins();
    const std::vector<std::string> next = RoundState(game);
    ASSERT_EQ(next.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) EXPECT_EQ(next[i], fresh[i]);
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}
INSTANTIATE_TEST_SUITE_P(FromThePausePage, LeavingDuringFocus, testing::Values(Way::Restart, Way::MainMenu),
                         [](const auto& info) {
                             return info.param == Way::Restart ? "Restart" : "MainMenu";
                         });

}  // namespace
}  // namespace Tarnwick
