/*
 * Checks that a click on a button which closes its own page still runs both of the button's click
 * handlers to the end. One helper prepares the button, clicks it and looks at what each handler
 * leaves behind. The two tests walk it through the title's and the loadout's pages, where each
 * click starts from the page that the one before it opened, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_event.h"
#include "game/interface/menus/ui_button_custom.h"
#include "game/presentation/audio/audio_object.h"
#include "play/play_world.h"

namespace Tarnwick {
namespace {

/// Clicks a button that takes its own page away, and sees both of the handlers that the button gave its
/// click run: the confirmation sound, once, and `ButtonPressed`, which uses up the control to come back to.
void ExpectAWholeClick(PlayWorld& game, const std::string& button, const std::string& pageOpened,
                       const std::string& toSelect) {
    // Fetched before the click, while the button's page is still open, and read again afterwards
    // to see what the handlers did.
    auto& custom = game.Get<UIButtonCustom>(button);
    // A button with no confirmation sound of its own is expected to play `UIConfirmSmallSound`.
    const AudioObject* sound = custom.buttonConfirmedAudio
                                   ? custom.buttonConfirmedAudio.Get()
                                   : &game.GetAsset<AudioObject>("UIConfirmSmallSound");
    AudioEvent& confirmation = game.GetAsset<AudioEvent>(sound->sound);
    // Set here so that its clearing can be seen: were it empty already, the last check would pass
    // even if `ButtonPressed` had not run.
    custom.buttonToSelect = &game.At(toSelect);
    const int before = confirmation.timesStarted;

    game.Click(button);
    game.Play(0.3f);
    EXPECT_TRUE(game.At(pageOpened).IsActive()) << button;
    EXPECT_EQ(confirmation.timesStarted - before, 1) << button << " plays its confirmation once";
    EXPECT_FALSE(custom.buttonToSelect) << button << " ran ButtonPressed";
}

TEST(PageButtons, TheTitlesPageChangingClicksRunAllTheirHandlers) {
    PlayWorld game({.scene = "title", .launch = false});
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Play"; }, 5));
    const std::string menu = "Menu Canvas/Main Menu/Holder/Panel/";
    ExpectAWholeClick(game, menu + "Settings", "Menu Canvas/Settings/Menu",
                      "Menu Canvas/Settings/Menu/Holder/Panel/Audio");
    ExpectAWholeClick(game, "Menu Canvas/Settings/Menu/Holder/Panel/Back", "Menu Canvas/Main Menu",
                      menu + "Credits");
    ExpectAWholeClick(game, menu + "Credits", "Menu Canvas/Credits", "Menu Canvas/Credits/Holder/Panel/Back");
    EXPECT_TRUE(game.log.problems.empty());
}

TEST(PageButtons, TheLoadoutPagesChangingClicksRunAllTheirHandlers) {
    PlayWorld game({.launch = false});
    const std::string loadout = "Interface/Loadout Canvas/Loadout/";
    ASSERT_TRUE(game.PlayUntil([&] { return SelectedName() == "Pilot"; }, 5));
    for (const std::string item : {"Pilot", "Weapon", "Ship"}) {
        // Weapon and Ship lead to `Weapons` and `Ships`, but Pilot's page is called `Characters`.
        const std::string page = item == "Pilot" ? "Characters" : item + "s";
        ExpectAWholeClick(game, loadout + "Menu/Holder/Panel/" + item, loadout + page,
                          loadout + page + "/Back");
        ExpectAWholeClick(game, loadout + page + "/Back", loadout + "Menu",
                          loadout + "Menu/Holder/Panel/Launch");
    }
    EXPECT_TRUE(game.log.problems.empty());
}

}  // namespace
}  // namespace Tarnwick
