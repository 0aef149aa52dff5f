#pragma once

#include <memory>
#include <string_view>

#include "support/drawn_world.h"

namespace Tarnwick {

/// Shipped content with a scene `scenes/<scene>.yaml` that shows one page of the interface over a plain sky,
/// as the title or the game would place it; `extra` adds objects after it. A test world opens "test" at once.
ContentSource PageScene(std::string_view page, std::string_view extra = "", std::string_view scene = "test");

/// A world of that screen size. It draws only when pictures are wanted; the layout is the same without.
std::unique_ptr<TestWorld> ScreenWorld(const ContentSource& source, IVec2 screen);

}  // namespace Tarnwick
