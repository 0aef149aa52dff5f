/*
 * Turns the running world into a list of what a player could see, with the ship's own state beside
 * it. Look walks the active objects from the roots, sorts them into kinds and keeps those in the
 * camera's view, then compares them with the list of the Look before to get velocities. Nearest
 * searches the list that the latest Look left, so Look has to run first in each frame.
 */
#include "play/sight.h"

#include <optional>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/combat/bullets/base_bullet.h"
#include "game/enemies/behaviour/enemy_controller.h"
#include "game/enemies/behaviour/weapon_laser_enemy.h"
#include "game/enemies/pickups/collectable.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/object_details.h"

namespace Tarnwick {
namespace {

/// A shape's size and colour tell these apart on screen; here their parts do.
std::optional<Seen> Classify(const Object& object) {
    if (object.Get<EnemyController>()) return Seen::Enemy;
    if (const BaseBullet* bullet = object.Get<BaseBullet>()) {
        // A bullet without a tag for its shooter counts as an enemy's.
        const bool players = bullet->shotByTag && bullet->shotByTag->name == "Player_Tag";
        return players ? Seen::PlayerShot : Seen::EnemyShot;
    }
    if (object.Get<Collectable>()) return Seen::Stardust;
    const ObjectDetails* details = object.Get<ObjectDetails>();
    if (details && details->objectType && details->objectType->name == "Asteroid_Tag") return Seen::Asteroid;
    return std::nullopt;
}

// The larger of width and height counts, with 0.3 as the least scale, and a sphere collider then
// multiplies it: a scale of 2 by -3 with a sphere of 0.5 gives 1.5.
float RadiusOf(const Object& object) {
    const Vec3 scale = object.Scale();
    float radius = std::max({std::abs(scale.x), std::abs(scale.y), 0.3f});
    if (const SphereCollider* sphere = object.Get<SphereCollider>()) radius *= sphere->radius;
    return radius;
}

void Collect(Object& object, const Camera& camera, std::vector<Sighting>& found) {
    // Leaves out the whole branch, children included.
    if (!object.IsActive()) return;
    if (const WeaponLaserEnemy* beam = object.Get<WeaponLaserEnemy>();
        beam && (beam->warmupIsActive || beam->laserIsActive)) {
        // It fires along the aim of its spawn points.
        for (const Ref<Object>& point : beam->bulletSpawnPoint) {
            if (!point) continue;
            // Added without asking the camera, since a beam can reach into view from a source
            // outside it. It is a warning until the laser itself is active.
            found.push_back({.what = Seen::Beam,
                             .object = &object,
                             .name = object.name,
                             .position = point->Position(),
                             .radius = 1.5f,
                             .direction = point->Up() * beam->maxDistance,
                             .warning = !beam->laserIsActive});
        }
    }
    if (const std::optional<Seen> what = Classify(object)) {
        const float radius = RadiusOf(object);
        if (camera.Sees(object.Position(), radius))
            found.push_back({*what, &object, object.name, object.Position(), Vec3{0}, radius});
        // Only enemies and objects of no kind are searched further; the children of a shot, pickup
        // or asteroid are not listed.
        if (*what != Seen::Enemy) return;
    }
    for (Object* child : object.Children()) Collect(*child, camera, found);
}

}  // namespace

void Sight::Look(World& world) {
    const GlobalGameVariables& global = GlobalGameVariables::Instance();
    const Vec3 position = global.PlayerPosition->Value;
    const float seconds = world.clock.Delta();
    // Has to come before shipPosition is overwritten. The first Look, or a clock that stands
    // still, gives zero.
    shipVelocity = seenBefore && seconds > 0 ? (position - shipPosition) / seconds : Vec3{0};
    shipPosition = position;
    shipHeading = FromEuler(global.PlayerRotation->Value) * kUp;
    energy =
        global.PlayerMaxEnergy->Value > 0 ? global.PlayerEnergy->Value / global.PlayerMaxEnergy->Value : 0;
    shipAlive = global.PlayerTransform && global.PlayerTransform->IsActive() && !global.PlayerIsDead->value;
    seenBefore = true;

    before = std::move(things);
    things.clear();
    const Camera* camera = Camera::Main();
    // Without a camera the list stays empty, though the ship's state is already up to date.
    if (!camera) return;
    for (Object* root : world.Roots()) Collect(*root, *camera, things);

    for (Sighting& thing : things) {
        for (const Sighting& earlier : before) {
            if (earlier.object.Get() != thing.object.Get() || seconds <= 0) continue;
            // Under 5 units counts as movement, as 25 is the square of 5: a step of 0.5 in 0.02
            // seconds gives a speed of 25.
            const Vec3 moved = thing.position - earlier.position;
            // A jump to the stage's other side is not a speed.
            if (LengthSquared(moved) < 25) thing.velocity = moved / seconds;
        }
    }
}

// Gives null when nothing of the kind is listed. The pointer leads into the list, so it holds only
// until the next Look.
const Sighting* Sight::Nearest(Seen what) const {
    const Sighting* nearest = nullptr;
    float best = 0;
    for (const Sighting& thing : things) {
        const float distance = LengthSquared(thing.position - shipPosition);
        if (thing.what == what && (!nearest || distance < best)) {
            nearest = &thing;
            best = distance;
        }
    }
    return nearest;
}

}  // namespace Tarnwick
