/*
 * Runs a pickup from the moment it is enabled until it is collected or expires. Enabling starts a
 * scatter and two endless bobbing routines; OnFrame then watches the range and the clock and
 * starts homing or flashing. The scatter and the homing move the owner itself, while the bobbing
 * only fills newPosition, which OnFrame applies to the first child. Both ways out deactivate the
 * owner, and OnEnable sets the state up again for the next use.
 */
#include "game/enemies/pickups/collectable.h"

#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "game/enemies/behaviour/target_list.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/variables.h"
#include "game/presentation/effects/flash.h"

namespace Tarnwick {
namespace {

/// The bobbing is for show, so it leaves the seeded sequence alone.
Random& LookRandom() {
    // One generator serves all the pickups, so they draw different values from it, yet the
    // sequence is the same on each run.
    static Random random(7);
    return random;
}

}  // namespace

void Collectable::Describe(Type<Collectable>& type) {
    type.Field("lifetime", &Collectable::lifetime)
        .Field("maxRange", &Collectable::maxRange)
        .Field("minRange", &Collectable::minRange)
        .Field("minSpeed", &Collectable::minSpeed)
        .Field("maxSpeed", &Collectable::maxSpeed)
        .Field("timeBeforeActive", &Collectable::timeBeforeActive)
        .Field("curveOnEnable", &Collectable::curveOnEnable)
        .Field("timerSpeed", &Collectable::timerSpeed)
        .Field("timeToMove", &Collectable::timeToMove)
        .Field("amountToMove", &Collectable::amountToMove)
        .Field("collectableTimeCurve", &Collectable::collectableTimeCurve)
        .Field("maxEnergy", &Collectable::maxEnergy)
        .Field("playerEnergy", &Collectable::playerEnergy)
        .Field("energyToAdd", &Collectable::energyToAdd)
        .Field("score", &Collectable::score, Required)
        .Field("points", &Collectable::points, Required)
        .Field("pointsCollected", &Collectable::pointsCollected, Raises)
        .Field("playerIsDead", &Collectable::playerIsDead, Required)
        .Operation("Collect", &Collectable::Collect)
        .Operation("EndOfLife", &Collectable::EndOfLife)
        .Operation("StartScoring", &Collectable::StartScoring, MayBeWired("the answer to the start of play"));
}

void Collectable::OnCreate() {
    targetList = Owner().Get<TargetList>();
    collectableGameObj = Owner().Children().empty() ? nullptr : Owner().Children().front();
    flash = Owner().Get<FlashSprite>();
}

void Collectable::OnEnable() {
    activated = false;
    timeSinceEnabled = 0;
    currentLifetime = lifetime;
    _animationTimePosition = 0;
    flashing = false;

    scatterRoutine = StartRoutine(Scatter());
    animateGameObj = animateGameObjX = animateGameObjY = true;
    animateGameObjectXPos = StartRoutine(Wobble(0));
    animateGameObjectYPos = StartRoutine(Wobble(1));
}

void Collectable::OnDisable() {
    animateGameObjectXPos.Stop();
    animateGameObjectYPos.Stop();
}

bool Collectable::PlayerIsDead() const {
    return playerIsDead && playerIsDead->value;
}

// Infinity stands for having no target: it fails each range test, so the pickup neither homes nor
// collects.
float Collectable::Distance() const {
    return targetList && !targetList->distances.empty() ? targetList->distances[0]
                                                        : std::numeric_limits<float>::infinity();
}

void Collectable::OnFrame() {
    const float delta = Time().Delta();
    timeSinceEnabled += delta;

    // A dead player ends the homing, and the early return also holds back the lifetime, the
    // flashing and the bobbing.
    if (PlayerIsDead()) {
        if (crIsRunning) {
            crIsRunning = false;
            homingRoutine.Stop();
        }
        return;
    }

    // The lifetime stands still once homing has begun, so a pickup on its way to the ship does not
    // run out.
    if (!activated) currentLifetime -= delta;
    if (timeSinceEnabled > timeBeforeActive && !activated) {
        if (Distance() < maxRange) {
            activated = true;
            homingRoutine = StartRoutine(Homing());
            // Scatter and homing both set the owner's position each frame, so the scatter must
            // stop or they would pull against each other.
            if (crIsRunningOnEnable) {
                crIsRunningOnEnable = false;
                scatterRoutine.Stop();
            }
        }
        if (currentLifetime <= 0) EndOfLife();
    }
    // With a lifetime of 5 this starts at 2.5 seconds left. The flag keeps it to one Expire
    // routine per enabling.
    if (currentLifetime <= lifetime / 2 && !flashing) {
        flashing = true;
        StartRoutine(Expire());
    }
    // Homing makes the same test when it resumes. Whichever sees the ship first clears
    // crIsRunning, and here the routine is stopped before collecting, so the points are not added
    // twice.
    if (Distance() < minRange && crIsRunning) {
        crIsRunning = false;
        homingRoutine.Stop();
        Collect();
    }
    if (collectableGameObj) collectableGameObj->SetLocalPosition(newPosition);
}

// Goes from the start to a random point up to maxRange away on x and y, with z unchanged. The test
// precedes the step, so one last placement is made past t = 1: at 0.25 seconds a frame, t runs
// 0.25 to 1.25 and the curve is read from 0.125 to 0.625.
Routine Collectable::Scatter() {
    crIsRunningOnEnable = true;
    const Vec3 start = Owner().Position();
    const Vec3 random = Rng().InsideUnitSphere();
    const Vec3 end = start + Vec3(maxRange * random.x, maxRange * random.y, 0);
    float t = 0;
    while (true) {
        const bool going = t < 1;
        t += Time().Delta();
        Owner().SetPosition(start + (end - start) * Clamp01(curveOnEnable.Evaluate(t * 0.5f)));
        if (!going) break;
        co_await NextFrame();
    }
    crIsRunningOnEnable = false;
}

Routine Collectable::Wobble(int axis) {
    while (true) {
        float timer = 0;
        const float start = collectableGameObj ? collectableGameObj->LocalPosition()[axis] : 0;
        // Targets are offsets from the child's local origin, not from its last place, so the
        // bobbing cannot drift away.
        const float target = amountToMove * LookRandom().InsideUnitSphere()[axis];
        // A spread of 20 percent either way puts the two axes out of step. With timerSpeed and
        // timeToMove at 1, a leg lasts about 0.83 to 1.25 seconds.
        const float pace = timerSpeed + LookRandom().Float(-0.2f * timerSpeed, 0.2f * timerSpeed);
        bool moved = false;
        while (timer < timeToMove) {
            timer += Time().Delta() * pace;
            newPosition[axis] = start + (target - start) * Clamp01(collectableTimeCurve.Evaluate(timer));
            moved = true;
            co_await NextFrame();
        }
        newPosition[axis] = target;
        // A leg of no length must not spin within one frame.
        if (!moved) co_await NextFrame();
    }
}

Routine Collectable::AnimateGameObject() {
    co_await Wobble(0);
}

Routine Collectable::Homing() {
    crIsRunning = true;
    while (true) {
        const float distance = Distance();
        if (distance <= minRange) {
            Log::Info("Collected.");
            Collect();
            crIsRunning = false;
            co_return;
        }
        // 0 at maxRange and 1 at minRange. With ranges 1 and 0.1, a distance of 0.55 gives 0.5,
        // and speeds of 0.01 and 1 then give 0.505. Equal ranges would divide by zero, hence the
        // test.
        const float closeness =
            maxRange == minRange ? 0 : Clamp01((distance - maxRange) / (minRange - maxRange));
        speed = minSpeed + closeness * (maxSpeed - minSpeed);
        // The sum is the share of the remaining gap closed in a frame. It keeps growing, so the
        // pull strengthens until, at 1, the pickup lands on the target even if that is moving.
        _animationTimePosition += Time().Delta() * speed;
        const Vec3 here = Owner().Position();
        const Vec3 there = targetList->targetPositions[0]->Value;
        Owner().SetPosition(Lerp(here, there, Clamp01(_animationTimePosition)));
        co_await NextFrame();
    }
}

// Flashes again every two flash times, or every 0.2 seconds if none is set. Homing ends it and
// puts material 0 back.
Routine Collectable::Expire() {
    while (true) {
        if (!flash) co_return;
        if (activated) {
            flash->SwitchMaterial(0);
            co_return;
        }
        flash->StartFlash();
        co_await WaitTime(2 * (flash->flashTime ? flash->flashTime->Value : 0.1f));
    }
}

Routine Collectable::WaitTime(float seconds) {
    const double until = Time().Now() + seconds;
    // Waits before testing, so even zero or negative seconds take one frame.
    do {
        co_await NextFrame();
    } while (Time().Now() <= until);
}

Vec3 Collectable::FindPointInCircle(float amount) const {
    const Vec3 point = LookRandom().InsideUnitSphere();
    return {point.x * amount, point.y * amount, 0};
}

// The score is written before the event is raised, so its listeners can read the new total. Before
// play has started the pickup vanishes without scoring.
void Collectable::Collect() {
    if (GlobalGameVariables::Instance().gameHasStarted) {
        score->value = SaturatingAdd(score->value, points->value);
        if (pointsCollected) pointsCollected->Raise();
    }
    Owner().SetActive(false);
}

void Collectable::EndOfLife() {
    Owner().SetActive(false);
}

}  // namespace Tarnwick
