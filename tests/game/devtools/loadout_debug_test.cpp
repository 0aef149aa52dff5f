/*
 * Runs the loadout debug screen and the trailer camera switch frame by frame in a test world,
 * feeding them simulated keys and direct calls. The fixture sets the shared variables and opens
 * the shipped scene. It then hangs a counting listener on each of the six trailer events, so a
 * test can compare labels, variable assets and raised events after an action. The camera test
 * needs none of this and builds a three-object scene of its own.
 */
#include <map>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/devtools/loadout_debug/loadout_debug_manager.h"
#include "game/devtools/trailer/trailer_manager.h"
#include "game/framework/developer_mode.h"
#include "game/framework/events/game_event.h"
#include "game/framework/events/game_event_listener.h"
#include "game/framework/variables.h"
#include "game/presentation/audio/global_music_manager.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

class LoadoutDebug : public testing::Test {
protected:
    // The variables are set before the scene opens because the screen takes its first labels from
    // them. Weapon 3 must already be in place for the "Firework" label that the first test
    // expects.
    LoadoutDebug() : world(ShippedContent()) {
        Use<DeveloperMode>().on = true;
        world.GetAsset<BoolVariable>("RandomTheme").value = false;
        world.GetAsset<IntVariable>("SelectedWeaponNum").value = 3;
        world.GetAsset<IntVariable>("CurrentThemeNum").value = 0;
        world.OpenScene("loadout_debug");
        world.RunFrames(2);
        for (std::string name : {"TrailerPlay", "TrailerShot1", "TrailerShot2", "TrailerShot3",
                                 "TrailerShot4", "TrailerShot5"}) {
            // Every event gets its own listener component, whose first entry carries the response.
            // The lambda copies `name`, since the loop's string is gone by the time the event is
            // raised. `Register` comes last, once the event and its response are in place.
            GameEvent& event = world.GetAsset<GameEvent>(name);
            auto& listener = world.At("Loadout Debug").Add<GameEventListener>();
            listener.gameEventListeners.push_back({&event});
            listener.gameEventListeners[0].responses.Add(&listener, [this, name] { ++raised[name]; });
            listener.Register();
        }
    }

    LoadoutDebugManager& Screen() { return world.Get<LoadoutDebugManager>("Loadout Debug"); }
    std::string Label(std::string_view button) {
        return world.Get<Text>(fmt::format("Canvas/Menu/{}/Label", button)).GetText();
    }
    // Key and text arrive in the same frame, as they do from a real keyboard. The release gets a
    // frame of its own, so the next call counts as a fresh press and not as a key still held.
    void Type(Key key, std::string text) {
        Use<Input>().Feed(key, true);
        Use<Input>().FeedText(text);
        world.RunFrames();
        Use<Input>().Feed(key, false);
        world.RunFrames();
    }

    TestWorld world;
    std::map<std::string, int> raised;
};

TEST_F(LoadoutDebug, StartsOnTheChosenLoadoutAndCyclesRoundEachList) {
    EXPECT_EQ(Label("Weapon"), "Firework");
    EXPECT_EQ(Label("Theme"), "Dusk");
    EXPECT_EQ(Label("Music"), "Harbour Lights");
    EXPECT_FALSE(Screen().onStart);
    EXPECT_EQ(EventSystem::Current()->CurrentSelected(), &world.At("Canvas/Menu/Weapon"));

    // The list begins with the entry after "Firework" and ends on it. Five steps therefore go once
    // round, and the stored number comes back to 3.
    const std::vector<std::string> weapons{"Spray", "Single Shot", "Double Shot", "Homing Missile",
                                           "Firework"};
    for (const std::string& weapon : weapons) {
        Screen().ChangeWeapon();
        EXPECT_EQ(Label("Weapon"), weapon);
    }
    EXPECT_EQ(world.GetAsset<IntVariable>("SelectedWeaponNum").value, 3);

    // The expected index wraps at eight: step 7 gives 7, and step 8 gives 8 % 8 = 0, which is
    // "Dusk" again.
    for (int step = 1; step <= 8; ++step) {
        Screen().ChangeTheme();
        EXPECT_EQ(world.GetAsset<IntVariable>("CurrentThemeNum").value, step % 8);
    }
    EXPECT_EQ(Label("Theme"), "Dusk");

    // Tracks wrap in the same way, after five: step 4 gives 4 and step 5 gives 0.
    for (int step = 1; step <= 5; ++step) {
        Screen().ChangeMusic();
        EXPECT_EQ(world.GetAsset<GlobalMusicManager>("MusicPlayer").currentTrack, step % 5);
    }
    EXPECT_EQ(Label("Music"), "Harbour Lights");
}

TEST_F(LoadoutDebug, RandomThemeLocksTheThemeButtonUntilItIsOff) {
    auto& toggle = world.Get<Toggle>("Canvas/Menu/Random");
    auto& theme = world.Get<Button>("Canvas/Menu/Theme");
    // Two steps from theme 0 reach index 2. A start other than 0 shows later that the toggle
    // brings back the player's choice and not merely the first theme.
    Screen().ChangeTheme();
    Screen().ChangeTheme();  // Ember

    toggle.Flip();
    EXPECT_TRUE(world.GetAsset<BoolVariable>("RandomTheme").value);
    EXPECT_EQ(Label("Theme"), "Random Theme");
    EXPECT_FALSE(theme.IsInteractable());
    EXPECT_EQ(world.Get<Text>("Canvas/Menu/Theme/Label").color, Screen().disabledColor);

    toggle.Flip();
    EXPECT_FALSE(world.GetAsset<BoolVariable>("RandomTheme").value);
    EXPECT_EQ(Label("Theme"), "Ember");
    EXPECT_TRUE(theme.IsInteractable());
    // The index is still 2, so the random setting covers the chosen theme without overwriting it.
    EXPECT_EQ(world.GetAsset<IntVariable>("CurrentThemeNum").value, 2);
}

TEST_F(LoadoutDebug, DigitKeysRunTheirActionsAndOtherKeysNothing) {
    Type(Key::Num3, "3");
    EXPECT_EQ(world.log.Count("3 was pressed"), 1);
    EXPECT_EQ(raised["TrailerShot3"], 1);

    // A digit without an action, a letter and a key that yields no text all end in the default
    // branch, which makes three log entries.
    Type(Key::Num6, "6");
    Type(Key::Q, "q");
    Type(Key::Down, "");
    EXPECT_EQ(world.log.Count("default case"), 3);

    Type(Key::Num5, "5");
    Screen().PlayGame();
    // The sum catches events raised by mistake. Shot 3 from the first press, shot 5 and the play
    // event make 3, and anything more means that one of the other keys raised something.
    int total = 0;
    for (const auto& [name, count] : raised) total += count;
    EXPECT_EQ(total, 3);
    EXPECT_EQ(raised["TrailerShot5"], 1);
    EXPECT_EQ(raised["TrailerPlay"], 1);

    // Key 1 would raise its event in developer mode. Reading a name that was never raised adds it
    // to the map with a count of 0, so the comparison is valid.
    Use<DeveloperMode>().on = false;
    Type(Key::Num1, "1");
    EXPECT_EQ(raised["TrailerShot1"], 0);
}

TEST_F(LoadoutDebug, ALostSelectionReturnsToTheControlBefore) {
    EventSystem& events = *EventSystem::Current();
    events.SetSelected(&world.At("Canvas/Menu/Music"));
    // A frame passes with Music selected, so that the screen can note it as the last selection
    // before it is cleared.
    world.RunFrames();
    events.ClearSelection();
    world.RunFrames(2);
    EXPECT_EQ(events.CurrentSelected(), &world.At("Canvas/Menu/Music"));
}

// Close starts inactive and Default active. The first press picks Default, so nothing visible
// changes, and the second goes over to Close.
TEST(TrailerCamera, ASwitchesBetweenTheDefaultAndTheCloseUpCamera) {
    TestWorld world(R"(
- name: Close
  active: false
- name: Default
- name: Trailer
  components: {TrailerManager: {closeCam: /Close, defaultCam: /Default}}
)");
    Use<DeveloperMode>().on = true;
    world.RunFrames();
    const auto press = [&] {
        Use<Input>().Feed(Key::A, true);
        world.RunFrames();
        Use<Input>().Feed(Key::A, false);
        world.RunFrames();
    };
    press();
    EXPECT_TRUE(world.At("Default").IsActive());
    EXPECT_FALSE(world.At("Close").IsActive());
    press();
    EXPECT_TRUE(world.At("Close").IsActive());
    EXPECT_FALSE(world.At("Default").IsActive());

    // Another switch would bring Default back, so Close staying active shows that the key is
    // ignored outside developer mode.
    Use<DeveloperMode>().on = false;
    press();
    EXPECT_TRUE(world.At("Close").IsActive());
}

}  // namespace
}  // namespace Tarnwick
