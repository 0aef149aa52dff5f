#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "play/play_world.h"

namespace Tarnwick {

/// Every page of the game, as its player meets them in the scenes where they are: the press-start screen, the
/// main menu, each settings page, the credits, the loadout with its three item pages and its two dialogs, the
/// tutorial, the mission banner, the HUD in play, the pause page and the end of the round. `look` is called
/// on each once it has settled, with a short name for it.
///
///     PlayWorld game({.scene = "title", .launch = false});
///     TourEveryPage(game, [&](std::string_view page) { ExpectReadable(game, page); });
void TourEveryPage(PlayWorld& game, const std::function<void(std::string_view page)>& look);

/// Checks every text on the screen: it shows all its characters in a font that has them, no term or
/// `{token}` shows raw, a translated one fits its box, and each lies in the picture and overlaps no other.
/// On the phone no touch control covers a part of the HUD.
void ExpectReadable(PlayWorld& game, std::string_view page);

/// The texts on the screen, by the path of their objects.
std::map<std::string, std::string> TextsOnScreen(World& world);

/// Saves the next frame as `<prefix>_<page>.png` when pictures are wanted, else only runs it.
void Picture(PlayWorld& game, std::string_view prefix, std::string_view page);

/// Pictures are wanted: TARNWICK_TEST_PICTURES names a folder.
bool PicturesWanted();

}  // namespace Tarnwick
