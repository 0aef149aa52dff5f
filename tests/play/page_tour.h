#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "play/play_world.h"

namespace Tarnwick {

/// A shape of screen that the interface is laid out for, or a phone.
struct PageScreen {
    const char* name;
    IVec2 size;
    bool phone = false;
};

/// The smallest and the most common wide screens, the squarest, the widest, and a long phone and one of the
/// common shape.
inline constexpr PageScreen kPageScreens[] = {
    {"960x540", {960, 540}},     {"1280x720", {1280, 720}},     {"1024x768", {1024, 768}},
    {"2560x1080", {2560, 1080}}, {"phone", {2400, 1080}, true}, {"phone_1280x720", {1280, 720}, true},
};

/// Every page of the game, as its player meets them in the scenes where they are: the press-start screen, the
/// main menu, each settings page, the credits, the loadout with its three item pages and its two dialogs, the
/// tutorial, the mission banner, the HUD in play as a wave comes in and later on, the pause page (taken
/// while the wave's banner is up) and the end of the round. `look` is called
/// on each once it has settled, with a short name for it.
///
///     PlayWorld game({.scene = "title", .launch = false});
///     TourEveryPage(game, [&](std::string_view page) { ExpectReadable(game, page); });
void TourEveryPage(PlayWorld& game, const std::function<void(std::string_view page)>& look);

/// Checks every text on the screen: it shows all its characters in a font that has them, no term or
/// `{token}` shows raw, a translated one fits its box, and each lies in the picture and overlaps no other,
/// nor a panel that it is not on, nor the backdrop's planet unless it lies on a panel. On the phone no
/// touch control covers a part of the HUD.
void ExpectReadable(PlayWorld& game, std::string_view page);

/// The texts on the screen, by the path of their objects.
std::map<std::string, std::string> TextsOnScreen(World& world);

/// Saves the next frame as `<prefix>_<page>.png` when pictures are wanted, else only runs it.
void Picture(PlayWorld& game, std::string_view prefix, std::string_view page);

/// Pictures are wanted: TARNWICK_TEST_PICTURES names a folder.
bool PicturesWanted();

}  // namespace Tarnwick
