#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/world.h"

namespace Tarnwick {

/// What a player can tell apart on the screen.
enum class Seen { Enemy, EnemyShot, PlayerShot, Stardust, Asteroid, Beam };

struct Sighting {
    Seen what = Seen::Enemy;
    Ref<Object> object;
    std::string name;
    Vec3 position{0};
    Vec3 velocity{0};      ///< From where it was in the frame before; zero when it was not seen then.
    float radius = 1;      ///< Roughly, from its scale.
    Vec3 direction{0};     ///< A beam: from its position to its far end.
    bool warning = false;  ///< A beam that is only warming up.
};

/// The ship as its player sees it, and what moves around it within the view: positions and, from their
/// motion between frames, velocities. Nothing here is read that the screen does not show.
class Sight {
public:
    /// Looks again; call once a frame.
    void Look(World& world);

    Vec3 shipPosition{0};
    Vec3 shipVelocity{0};
    Vec3 shipHeading{0, 1, 0};
    float energy = 0;  ///< The energy bar, from 0 to 1.
    bool shipAlive = false;

    std::vector<Sighting> things;

    /// The nearest of a kind, or null.
    const Sighting* Nearest(Seen what) const;

private:
    std::vector<Sighting> before;
    bool seenBefore = false;
};

}  // namespace Tarnwick
