#pragma once

#include <optional>

#include "engine/core/maths.h"

namespace Tarnwick {

/// The size of the surface that the current EGL context draws on, which is what the window really is,
/// whatever the window system has told SDL. Empty when no EGL context is current.
std::optional<IVec2> CurrentSurfaceSize();

}  // namespace Tarnwick
