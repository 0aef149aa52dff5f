#pragma once

#include "support/test_world.h"

namespace Tarnwick {

/// A menu page as a designer would build it: a panel that fits its column of buttons, a toggle, a row of
/// icons, and a scrolling list, over a canvas laid out for 1920x1080.
ContentSource DemoPage(Files more = {});

}  // namespace Tarnwick
