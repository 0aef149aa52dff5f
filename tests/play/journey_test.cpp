#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/records/items.h"
#include "game/framework/records/loadout.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/save/save_system_manager.h"
#include "game/framework/variables.h"
#include "play/autopilot.h"

namespace Tarnwick {
namespace {

enum class Device { Keyboard, Pointer, Gamepad };

std::string SelectedName() {
    const EventSystem* events = EventSystem::Current();
    const Object* selected = events ? events->CurrentSelected() : nullptr;
    return selected ? selected->name : "nothing";
}

/// A new player with one device: menus are worked with it alone. In flight the pointer's player has the
/// keyboard too, as the controls put thrust on Space.
class Player {
public:
    Player(PlayWorld& world, Device device) : game(world), device(device) {}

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
    }

    /// Picks the control at `path`, whose name is its last part, moving to it along `direction` (down or
    /// right).
    void Choose(const std::string& path, Vec2 direction = {0, -1}) {
        const std::string name = path.substr(path.rfind('/') + 1);
        if (device == Device::Pointer) {
            game.Click(path);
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
    }

    void Thrust(bool down) {
        if (device == Device::Gamepad)
            game.Pad().RightTrigger(down ? 1 : 0);
        else
            game.Key(Key::Space, down);
    }
    void Fire(bool down) {
        if (device == Device::Keyboard) game.Key(Key::J, down);
        if (device == Device::Pointer) game.Mouse(MouseButton::Left, down);
        if (device == Device::Gamepad) game.Pad().West(down);
    }
    void Ability(bool down) {
        if (device == Device::Keyboard) game.Key(Key::K, down);
        if (device == Device::Pointer) game.Mouse(MouseButton::Right, down);
        if (device == Device::Gamepad) game.Pad().East(down);
    }
    void Pause() {
        if (device == Device::Gamepad)
            Tap([&](bool down) { game.Pad().Start(down); });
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
    PlayWorld game({.scene = "intro", .seed = 5, .tutorialComplete = false, .launch = false});
    Player player(game, GetParam());
    if (GetParam() == Device::Gamepad) game.Pad();  // plugged in before the game starts
    GameData& save = GameDataHandler::Instance().gameData;
    const GlobalGameVariables& global = GlobalGameVariables::Instance();

    // The intro gives way to the press-start screen, and that to the main menu with Play chosen.
    ASSERT_TRUE(game.PlayUntil([&] { return Active(game, "Title Canvas/Title Screen"); }, 30));
    game.Play(1);
    player.StartAtTitle();
    ASSERT_TRUE(game.PlayUntil([&] { return !Active(game, "Title Canvas/Title Screen"); }, 2));
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Play"; }, 5));
    game.Play(1);
    player.Choose("Menu Canvas/Main Menu/Holder/Panel/Play");
    ASSERT_TRUE(game.PlayUntil([&] { return game.SceneName() == "game"; }, 5));

    // The loadout page, with Launch chosen.
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Launch"; }, 5));
    game.Play(0.5f);  // the page settles on the last loadout first
    player.Launch();
    ASSERT_TRUE(game.PlayUntil([&] { return !Active(game, "Interface/Loadout Canvas/Loadout/Menu"); }, 2));

    // The tutorial: each step waits for its control.
    ASSERT_TRUE(game.PlayUntil([&] { return Active(game, "Round/Tutorial/Text Box"); }, 5)) << "no tutorial";
    const bool taught = game.PlayUntil(
        [&] {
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
    ASSERT_TRUE(taught) << "the tutorial did not end";

    // Waves come once play begins.
    ASSERT_TRUE(game.PlayUntil([&] { return global.gameHasStarted; }, 10));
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
        Autopilot autopilot(game);
        game.PlayUntil([&] { return score.value >= price || global.PlayerIsDead->value; }, 240);
    }
    ASSERT_GE(score.value, price) << "the round earned too little for the double shot";
    const bool died = game.PlayUntil(
        [&] {
            player.Fire(true);
            player.Thrust(game.Seconds() - static_cast<int>(game.Seconds()) < 0.3f);
            return global.PlayerIsDead->value;
        },
        240);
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
                         testing::Values(Device::Keyboard, Device::Pointer, Device::Gamepad),
                         [](const auto& info) {
                             return std::string(info.param == Device::Keyboard  ? "Keyboard"
                                                : info.param == Device::Pointer ? "Pointer"
                                                                                : "Gamepad");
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
