#include "play/autopilot.h"

#include "engine/ui/rect_transform.h"

namespace Tarnwick {
namespace {

float Degrees(Vec3 a, Vec3 b) {
    return AngleBetween(a, b);
}

Vec3 Flat(Vec3 vector) {
    return {vector.x, vector.y, 0};
}

// The fingers on the phone's touch controls.
enum Finger { StickFinger = 1, ThrustFinger, FireFinger, AbilityFinger };

}  // namespace

Autopilot::Autopilot(PlayWorld& playing, bool onTouchScreen) : game(playing), fingers(onTouchScreen) {
    if (!fingers) game.Pad();
    game.pilot = [this](PlayWorld&) { Fly(); };
}

Autopilot::~Autopilot() {
    game.pilot = nullptr;
    if (!fingers) {
        game.Pad().Release();
        return;
    }
    for (const int finger : {StickFinger, ThrustFinger, FireFinger, AbilityFinger})
        game.Finger(finger, {}, false);
}

void Autopilot::Touch(int finger, std::string_view control, bool down, Vec2 offset) {
    game.Finger(finger, game.CentreOf(fmt::format("Platform/Phone/Touch Controls/{}", control)) + offset,
                down);
}

Vec3 Autopilot::Escape() {
    Vec3 away{0};
    float worst = 0;
    impact = lookAhead + 1;
    for (const Sighting& thing : sight.things) {
        if (thing.what == Seen::PlayerShot || thing.what == Seen::Stardust) continue;
        if (thing.what == Seen::Beam) {
            // Out of the beam's line, sideways, before it fires.
            const Vec3 along = Flat(thing.direction);
            const float length2 = LengthSquared(along);
            if (length2 < 1e-4f) continue;
            const Vec3 offset = Flat(sight.shipPosition - thing.position);
            const float share = std::clamp(glm::dot(offset, along) / length2, 0.0f, 1.0f);
            const Vec3 fromLine = offset - along * share;
            const float miss = glm::length(fromLine);
            const float clearance = thing.radius + safeDistance;
            if (miss > clearance) continue;
            const float urgency = 2 + (clearance - miss) / clearance;
            if (urgency <= worst) continue;
            worst = urgency;
            away = miss > 1e-3f ? fromLine / miss : Normalised(Vec3{-along.y, along.x, 0});
            continue;
        }
        const Vec3 offset = Flat(thing.position - sight.shipPosition);
        const Vec3 closing = Flat(thing.velocity - sight.shipVelocity);
        // Shots are small and fly straight, so a near miss is as good as a wide one.
        const float clearance = thing.radius + (thing.what == Seen::EnemyShot ? shotClearance : safeDistance);

        // When, within the look-ahead, the two come closest, and how close.
        const float speed2 = LengthSquared(closing);
        const float when =
            speed2 > 1e-4f ? std::clamp(-glm::dot(offset, closing) / speed2, 0.0f, lookAhead) : 0;
        const Vec3 nearest = offset + closing * when;
        const float miss = glm::length(nearest);
        if (miss > clearance) continue;
        if (miss < thing.radius + 1) impact = std::min(impact, when);

        const float urgency = (clearance - miss) / clearance + (lookAhead - when) / lookAhead;
        if (urgency <= worst) continue;
        worst = urgency;
        // Sideways to its path, on the side that it would pass anyway.
        Vec3 side = Normalised(Vec3{-closing.y, closing.x, 0});
        if (LengthSquared(side) == 0) side = Normalised(-offset);
        if (glm::dot(side, nearest) > 0) side = -side;
        away = side;
    }
    return away;
}

Vec3 Autopilot::AimAt(const Sighting& target) const {
    const Vec3 offset = Flat(target.position - sight.shipPosition);
    const float time = glm::length(offset) / shotSpeed;
    return Normalised(offset + Flat(target.velocity - sight.shipVelocity) * time);
}

void Autopilot::Steer(Vec3 direction, bool thrust, bool fire) {
    // The ability, a tap, when a hit is about to land.
    const bool ability = !abilityHeld && impact < abilityWithin;
    const Vec2 stick{direction.x, direction.y};
    if (fingers) {
        // Nearly to the stick's rim, which is 100 units out.
        const float reach =
            90 * RectTransform::Of(game.At("Platform/Phone/Touch Controls/Stick")).PixelsPerUnit();
        Touch(StickFinger, "Stick", stick != Vec2{0}, stick * reach);
        Touch(ThrustFinger, "Thrust", thrust);
        Touch(FireFinger, "Fire", fire);
        Touch(AbilityFinger, "Ability", ability);
    } else {
        VirtualPad& pad = game.Pad();
        pad.Stick(stick);
        pad.RightTrigger(thrust ? 1 : 0);
        pad.West(fire);
        pad.East(ability);
    }
    abilityHeld = ability;
    abilities += ability;
    framesThrusting += thrust;
    framesFiring += fire;
}

void Autopilot::Fly() {
    sight.Look(game);
    if (!sight.shipAlive) return Steer(Vec3{0}, false, false);

    for (const Sighting& shot : sight.things) {
        if (shot.what == Seen::PlayerShot && glm::length(shot.velocity) > 5)
            shotSpeed = glm::length(Flat(shot.velocity - sight.shipVelocity));
    }
    bursting = bursting ? sight.energy > fireTo : sight.energy > fireFrom;

    const Vec3 heading = Flat(sight.shipHeading);
    const Sighting* enemy = sight.Nearest(Seen::Enemy);
    const bool onTarget = enemy && Degrees(heading, AimAt(*enemy)) < aimTolerance;

    const Vec3 escape = Escape();
    if (LengthSquared(escape) > 0) {
        dodges += !dodging;
        dodging = true;
        const bool facing = Degrees(heading, escape) < 60;
        return Steer(escape, facing, bursting && onTarget);
    }
    dodging = false;

    const auto speedTowards = [&](Vec3 direction) { return glm::dot(sight.shipVelocity, direction); };
    const auto distanceTo = [&](const Sighting* thing) {
        return thing ? glm::length(Flat(thing->position - sight.shipPosition)) : 1e9f;
    };
    const Sighting* dust = sight.Nearest(Seen::Stardust);
    if (dust && distanceTo(dust) < distanceTo(enemy) - 4) {
        const Vec3 way = Normalised(Flat(dust->position - sight.shipPosition));
        return Steer(way, Degrees(heading, way) < 30 && speedTowards(way) < cruiseSpeed,
                     bursting && onTarget);
    }
    if (enemy && distanceTo(enemy) < keepAway) {
        // Too near to aim in time: away, and round again.
        const Vec3 away = Normalised(Flat(sight.shipPosition - enemy->position));
        return Steer(away, Degrees(heading, away) < 45, bursting && onTarget);
    }
    if (enemy) {
        const Vec3 aim = AimAt(*enemy);
        const bool close = distanceTo(enemy) < 14;
        return Steer(aim, !close && onTarget && speedTowards(aim) < cruiseSpeed, bursting && onTarget);
    }
    // Nothing in view: the stage wraps, so a straight line at an odd slope sweeps all of it.
    const Vec3 search = Normalised(Vec3{1, 0.37f, 0});
    Steer(search, Degrees(heading, search) < 30 && speedTowards(search) < cruiseSpeed, false);
}

}  // namespace Tarnwick
