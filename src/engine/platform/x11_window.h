#pragma once

#include <optional>

#include "engine/core/maths.h"

struct SDL_Window;

namespace Tarnwick {

/// The size that the X server gives the window, which SDL takes for granted once it has asked for one: a
/// window manager may refuse full screen, or a size, without a word. Empty for windows on other systems.
std::optional<IVec2> X11WindowSize(SDL_Window* window);

}  // namespace Tarnwick
