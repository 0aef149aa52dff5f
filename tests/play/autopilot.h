#pragma once

#include <random>

#include "play/play_world.h"
#include "play/sight.h"

namespace Tarnwick {

/// Plays steadily, with the gamepad alone (or the touch controls alone): dodges what would hit the ship,
/// turns on the nearest enemy and fires in bursts that leave energy to spare, and sweeps up stardust when
/// nothing threatens. It knows only what `Sight` shows.
///
///     Autopilot autopilot(game, Autopilot::Skill::Weak);
///     game.Play(60);
class Autopilot {
public:
    /// How well it plays. Strong sees threats early, aims true and fires in short bursts that keep its
    /// energy high; weak reacts late, aims wide, keeps little clearance and fires until its energy is
    /// nearly gone, as a newcomer does.
    enum class Skill { Strong, Weak };

    /// Takes over the game's pilot and its gamepad, or with `fingers` the phone's touch controls. `seed`
    /// draws how its aim strays.
    explicit Autopilot(PlayWorld& game, Skill skill = Skill::Strong, unsigned seed = 1, bool fingers = false);
    ~Autopilot();

    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    /// One frame's look and decision.
    void Fly();

    // Tuning
    float lookAhead = 1.2f;      ///< Seconds ahead in which a threat counts.
    float safeDistance = 3.5f;   ///< Clearance kept from threats, beyond their size,
    float shotClearance = 2;     ///< and from shots.
    float fireFrom = 0.95f;      ///< Starts a burst above this much energy, which is also its health,
    float fireTo = 0.75f;        ///< and ends it below this.
    float keepAway = 6;          ///< Turns away from an enemy nearer than this.
    float abilityWithin = 0.3f;  ///< Seconds before a hit at which it uses its ability.
    float aimTolerance = 12;     ///< Degrees off the target at which it still fires.
    float shotSpeed = 30;        ///< Assumed until its own shots show it.
    float cruiseSpeed = 9;       ///< Thrusts only when slower than this towards where it goes.
    float reactionTime = 0;      ///< Seconds between its decisions; it holds the controls in between.
    float aimWander = 0;         ///< Degrees by which its aim strays, drawn anew at each decision.

    // What it did
    int framesFiring = 0;
    int framesThrusting = 0;
    int dodges = 0;
    int abilities = 0;

    const Sight& Seen() const { return sight; }

private:
    /// The way out of the most pressing threat, or zero if none presses.
    Vec3 Escape();
    Vec3 AimAt(const Sighting& target) const;
    void Steer(Vec3 direction, bool thrust, bool fire);

    /// Holds a finger on a touch control, at an offset in pixels from its middle, or lifts it.
    void Touch(int finger, std::string_view control, bool down, Vec2 offset = Vec2{0});

    PlayWorld& game;
    bool fingers;
    Sight sight;
    bool bursting = false;
    bool dodging = false;
    bool abilityHeld = false;
    float impact = 0;  ///< Seconds until the nearest hit, as far as it can tell.
    float sinceDecision = 0;
    float wander = 0;  ///< Degrees, for the present decision.
    /// Where each enemy was last seen, and when, until it is seen to be gone from there.
    struct Remembered {
        const Object* object;
        Vec3 position;
        float when;
    };
    std::vector<Remembered> remembered;
    Vec3 lead{0};       ///< Where the last shot from off the screen came from,
    float leadFor = 0;  ///< for so many seconds more.
    std::minstd_rand random;
};

}  // namespace Tarnwick
