#include "play/autopilot.h"

#include "engine/ui/rect_transform.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/stage/stage_data.h"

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

Autopilot::Autopilot(PlayWorld& playing, Skill skill, unsigned seed, bool onTouchScreen)
    : game(playing), fingers(onTouchScreen), random(seed) {
    if (skill == Skill::Weak) {
        lookAhead = 0.35f;
        safeDistance = 1.5f;
        shotClearance = 0.5f;
        aimTolerance = 35;
        fireFrom = 0.5f;
        fireTo = 0.05f;
        reactionTime = 0.25f;
        aimWander = 15;
    }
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
    const Vec3 aim = Normalised(offset + Flat(target.velocity - sight.shipVelocity) * time);
    const float turn = glm::radians(wander);
    return {aim.x * std::cos(turn) - aim.y * std::sin(turn), aim.x * std::sin(turn) + aim.y * std::cos(turn),
            0};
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
    const GlobalGameVariables& global = GlobalGameVariables::Instance();
    sight.Look(game);
    if (!sight.shipAlive) return Steer(Vec3{0}, false, false);
    // Between decisions the controls stay as they were.
    sinceDecision += PlayWorld::kFrame;
    if (sinceDecision < reactionTime) return;
    sinceDecision = 0;
    wander = std::uniform_real_distribution<float>(-aimWander, aimWander)(random);

    for (const Sighting& shot : sight.things) {
        if (shot.what == Seen::PlayerShot && glm::length(shot.velocity) > 5)
            shotSpeed = glm::length(Flat(shot.velocity - sight.shipVelocity));
    }
    bursting = bursting ? sight.energy > fireTo : sight.energy > fireFrom;
    for (const Sighting& thing : sight.things) {
        if (thing.what != Seen::Enemy) continue;
        const auto known = std::ranges::find(remembered, thing.object.Get(), &Remembered::object);
        if (known != remembered.end()) {
            *known = {thing.object.Get(), thing.position, game.Seconds()};
        } else {
            remembered.push_back({thing.object.Get(), thing.position, game.Seconds()});
        }
    }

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
    // Nothing in view: back to where an enemy was last seen, as long as it is not found there;
    const Vec3 size = Flat(global.stageBounds->boundsBottomRight - global.stageBounds->boundsTopLeft);
    const auto wrapped = [&](Vec3 offset) {
        for (const int axis : {0, 1}) {
            const float span = std::abs(size[axis]);
            if (span > 0) offset[axis] -= span * std::round(offset[axis] / span);
        }
        return offset;
    };
    std::erase_if(remembered, [&](const Remembered& enemy) {
        // The camera leads a fast ship, so only a slow one sees all round it.
        return game.Seconds() - enemy.when > 40 ||
               (glm::length(wrapped(enemy.position - sight.shipPosition)) < 5 &&
                glm::length(sight.shipVelocity) < 3);
    });
    const Remembered* nearest = nullptr;
    for (const Remembered& enemy : remembered) {
        if (!nearest || glm::length(wrapped(enemy.position - sight.shipPosition)) <
                            glm::length(wrapped(nearest->position - sight.shipPosition)))
            nearest = &enemy;
    }
    if (nearest) {
        const Vec3 offset = wrapped(Flat(nearest->position - sight.shipPosition));
        const Vec3 way = Normalised(offset);
        const float speed = std::min(cruiseSpeed, glm::length(offset) / 2);
        return Steer(way, Degrees(heading, way) < 30 && speedTowards(way) < speed, false);
    }
    // else a shot that flies in from off the screen came from a gun that way, and it heads there for a while;
    // else, since the stage wraps, a straight line at an odd slope sweeps all of it.
    for (const Sighting& shot : sight.things) {
        if (shot.what != Seen::EnemyShot || LengthSquared(Flat(shot.velocity)) < 1) continue;
        const Vec3 back = Normalised(Flat(-shot.velocity));
        // Only one that comes towards the ship: the ship's own way is a better guess than one going past.
        if (glm::dot(back, Flat(shot.position - sight.shipPosition)) < 0) continue;
        lead = back;
        leadFor = 4;
    }
    leadFor -= PlayWorld::kFrame * std::max(1.0f, reactionTime * 60);
    const Vec3 search = leadFor > 0 ? lead : Normalised(Vec3{1, 0.37f, 0});
    Steer(search, Degrees(heading, search) < 30 && speedTowards(search) < cruiseSpeed * 1.6f, false);
}

}  // namespace Tarnwick
