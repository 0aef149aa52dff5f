#pragma once

#include "engine/render/texture.h"
#include "support/test_world.h"

namespace Tarnwick {

/// A test world that draws its frames, into a window that needs no display.
class DrawnWorld : public TestWorld {
public:
    explicit DrawnWorld(const ContentSource& source, IVec2 size = {640, 360});

    /// Runs a frame and gives its picture. If TARNWICK_TEST_PICTURES names a folder, a copy is saved there.
    Bitmap Draw();

private:
    int picturesDrawn = 0;
};

/// The mean colour around a point of the picture, which runs from (0, 0) at the bottom left to (1, 1).
Color ColorAt(const Bitmap& picture, Vec2 point, int radius = 1);

float Brightness(Color color);

}  // namespace Tarnwick
