/*
 * Moves and turns ships in several independent ways, one per component, with small shared helpers
 * for mouse input, bearings and easing. The mouse-driven controllers turn mouse motion into a
 * steering direction, point the ship along it, and then push a body or chase a point that the ship
 * eases towards. The turning components take a heading from a target or a caller and reach it by a
 * speed ramp, a PID torque or a damped spring. Work is split between OnFrame and OnStep, so
 * several fields exist to carry a value from one to the other.
 */
#include "game/legacy/prototypes/movement_prototypes.h"

#include "engine/content/asset.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/framework/variables.h"
#include "game/legacy/utility/steering.h"

namespace Tarnwick {
namespace {

/// The mouse's motion as the older prototypes read it.
Vec2 MouseAxes() {
    // The clamp limits how far one fast flick can steer: a reading of 3.5 counts as 1.
    InputPlayer& player = Use<Input>().Player(0);
    return {std::clamp(player.Axis("Mouse X"), -1.0f, 1.0f), std::clamp(player.Axis("Mouse Y"), -1.0f, 1.0f)};
}

bool ThrustHeld() {
    const Input& input = Use<Input>();
    return input.Held(Key::Space) || input.Held(MouseButton::Right);
}

/// The heading about z at which the up axis points from `from` at `to`.
float BearingTo(Vec3 from, Vec3 to) {
    // The negated y makes 0 mean straight up. A target directly above gives u = (0, -1) and
    // atan2(0, 1) = 0; one directly to the right gives u = (-1, 0) and -90, the turn about z that
    // brings up round to right.
    const Vec3 u = Normalised(from - to);
    return glm::degrees(std::atan2(u.x, -u.y));
}

/// Moves the x and y of `from` by a share of the way to `to`, with z at 0.
Vec3 ShareTowards(Vec3 from, Vec3 to, float share) {
    // Callers pass a rate times the frame time, which can pass 1 on a long frame: rate 4 over 0.5
    // s is 2. The clamp makes that land on `to` instead of overshooting.
    const float t = std::clamp(share, 0.0f, 1.0f);
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0};
}

// A critically damped spring: the value closes on the target without oscillating. `velocity` is
// state the caller must keep between calls, one variable per smoothed value. `decay` approximates
// exp(-x); at x = 1 it gives about 0.368.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the division below finite when the smooth time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step has passed the target from either side, or when it started on it and did
    // not rise above it. The result is then pinned to the target and the velocity ends at 0, so
    // the next call starts from rest.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}

}  // namespace

void MovementTest::Describe(Type<MovementTest>& type) {
    type.Field("ship", &MovementTest::ship, Required)
        .Field("maxTurnSpeed", &MovementTest::maxTurnSpeed)
        .Field("target", &MovementTest::target, Required)
        .CarriedBy("prototypes", "one of the movement prototypes");
}

float MovementTest::AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up) {
    // With up along +z, a heading of (0, 1, 0) and a target at (-1, 0, 0), the cross product is
    // (0, 0, 1) and the result is 1: positive means a counter-clockwise turn. Parallel and
    // opposite directions both give 0.
    const float direction = glm::dot(glm::cross(fwd, targetDir), up);
    return direction > 0 ? 1.0f : direction < 0 ? -1.0f : 0.0f;
}

void MovementTest::OnFrame() {
    const float dt = Time().Delta();
    const Vec3 euler = ToEuler(ship->LocalRotation());
    // Brings an angle between 0 and 360 into the range -180 to 180: 270 becomes 450, then 90, then
    // -90.
    const float z = std::fmod(euler.z + 180, 360.0f) - 180;
    const Vec3 toTarget = target->Position() - Owner().Position();
    const float a = AngleBetween(ship->Up(), toTarget);
    const float bearing = BearingTo(Owner().Position(), target->Position());
    // Ten times the top speed per second, so going from rest to full speed takes 0.1 s whatever
    // maxTurnSpeed is.
    speedIncrement = 10 * maxTurnSpeed;
    float newAngle = 0;
    // Once the remaining angle is less than one frame's turn at full speed, the ship snaps to the
    // exact bearing. At a speed of 90 and a frame of 0.02 s that is below 1.8. Without the snap it
    // would swing back and forth across the target.
    if (a < maxTurnSpeed * dt) {
        newAngle = bearing;
        if (currentSpeed < 0) currentSpeed += speedIncrement * dt;
        if (currentSpeed > 0) currentSpeed -= speedIncrement * dt;
    } else {
        // A result of 0 takes the other branch, so a target directly behind still starts a turn.
        // The limit is tested before the increment is added, so the speed can exceed it for one
        // frame and is set back on the next: with a limit of 90 and steps of 18, 80 goes to 98 and
        // then 90.
        if (AngleDir(ship->Up(), toTarget, ship->Forward()) > 0) {
            currentSpeed = currentSpeed < maxTurnSpeed ? currentSpeed + speedIncrement * dt : maxTurnSpeed;
        } else {
            currentSpeed = currentSpeed > -maxTurnSpeed ? currentSpeed - speedIncrement * dt : -maxTurnSpeed;
        }
        newAngle = z + currentSpeed * dt;
    }
    ship->SetLocalRotation(FromEuler({euler.x, euler.y, newAngle}));
}

void PlayerController02::Describe(Type<PlayerController02>& type) {
    type.Field("mouseSensitivity", &PlayerController02::mouseSensitivity)
        .Field("ship", &PlayerController02::ship, Required)
        .Field("thrustMax", &PlayerController02::thrustMax)
        .Field("thrustAmount", &PlayerController02::thrustAmount)
        .Field("radius", &PlayerController02::radius)
        .CarriedBy("prototypes", "one of the movement prototypes");
}

void PlayerController02::OnCreate() {
    rb2D = Owner().Get<RigidBody2D>();
}

void PlayerController02::OnStart() {
    Use<Input>().SetPointerLocked(true);
}

void PlayerController02::OnFrame() {
    // Sampled per frame and kept in a field, because the physics step that uses it runs on its own
    // schedule.
    isThrusting = ThrustHeld();
}

void PlayerController02::OnStep() {
    const Vec2 mouse = MouseAxes();
    mousePosX = mouse.x;
    mousePosY = mouse.y;
    // The result, already scaled by radius, is also the starting direction for the next step.
    direction = SteerDirection(direction, mousePosX, mousePosY, mouseSensitivity) * radius;
    Log::Info("direction : {}", direction.x);
    // The angle is measured from the x axis, so the ship's right side is its nose: a direction of
    // (0, 1) turns it to 90. This comes before the body test, so the ship still turns when there
    // is no body.
    ship->SetRotation(RotationZ(glm::degrees(std::atan2(direction.y, direction.x))));
    if (!rb2D) return;
    if (!isThrusting) {
        rb2D->drag = 0.5f;
        thrustX = thrustY = 0;
        return;
    }
    const Vec3 v = rb2D->velocity;
    const bool left = direction.x < 0;
    // Remembers that x was capped. `v` is a copy taken before the cap, so the y branch would
    // otherwise write the old x speed back: with v = (25, 25) and a limit of 20 it would leave
    // (25, 20) instead of (20, 20).
    std::optional<float> xCap;
    // Thrust is refused only when the speed is already at the limit in the steered direction.
    // Moving right at 25 with a limit of 20, steering left still applies force, because 25 is
    // above -20.
    if ((left && v.x > -thrustMax) || (!left && v.x < thrustMax)) {
        thrustX = direction.x * thrustAmount;
        rb2D->AddForce(Owner().Right() * thrustX);
    } else {
        xCap = left ? -thrustMax : thrustMax;
        rb2D->velocity = {*xCap, v.y, 0};
    }
    const bool down = direction.y < 0;
    if ((down && v.y > -thrustMax) || (!down && v.y < thrustMax)) {
        thrustY = direction.y * thrustAmount;
        rb2D->AddForce(Owner().Up() * thrustY);
    } else {
        rb2D->velocity = {xCap.value_or(v.x), down ? -thrustMax : thrustMax, 0};
    }
}

void PlayerControllerNoPhysics::Describe(Type<PlayerControllerNoPhysics>& type) {
    type.Field("inputDirection", &PlayerControllerNoPhysics::inputDirection, Required)
        .Field("mouseSensitivity", &PlayerControllerNoPhysics::mouseSensitivity)
        .Field("ship", &PlayerControllerNoPhysics::ship, Required)
        .Field("target", &PlayerControllerNoPhysics::target, Required)
        .Field("calcPos", &PlayerControllerNoPhysics::calcPos, Required)
        .Field("acceleration", &PlayerControllerNoPhysics::acceleration)
        .Field("maxAcceleration", &PlayerControllerNoPhysics::maxAcceleration)
        .Field("targetDistance", &PlayerControllerNoPhysics::targetDistance)
        .Field("speed", &PlayerControllerNoPhysics::speed)
        .Field("drag", &PlayerControllerNoPhysics::drag)
        .Field("radius", &PlayerControllerNoPhysics::radius)
        .CarriedBy("prototypes", "one of the movement prototypes");
}

void PlayerControllerNoPhysics::OnStart() {
    Use<Input>().SetPointerLocked(true);
}

void PlayerControllerNoPhysics::OnFrame() {
    const float dt = Time().Delta();
    const Vec2 mouse = MouseAxes();
    mousePosX = mouse.x;
    mousePosY = mouse.y;
    direction = SteerDirection(direction, mousePosX, mousePosY, mouseSensitivity);
    inputDirection->SetPosition({direction * radius, 0});
    ship->SetRotation(RotationZ(HeadingOf(inputDirection->Position())));

    const Vec3 shipAt = ship->Position();
    if (ThrustHeld()) {
        // The coasting branch leaves calcPosSpeed equal to drag, so a new burst of thrust has to
        // reset it to start its ramp from 0.
        if (!thrusting) {
            thrusting = true;
            calcPosSpeed = 0;
        }
        target->SetPosition(shipAt + ship->Right() * targetDistance);
        // Adds `acceleration` once per frame, before the move: with the defaults of 0.5 and 5, the
        // chase point reaches full speed on the tenth frame of thrust.
        calcPosSpeed = CalculateSpeed();
        const Vec3 moved = MoveTowards(Vec3(Vec2(calcPos->Position()), 0), Vec3(Vec2(target->Position()), 0),
                                       calcPosSpeed * dt);
        calcPos->SetPosition({moved.x, moved.y, 0});
    } else {
        thrusting = false;
        // While coasting, drag is the rate at which the chase point eases back to the ship. The
        // distance test stops that once the two are within 0.1.
        calcPosSpeed = drag;
        if (glm::distance(calcPos->Position(), shipAt) > 0.1f)
            calcPos->SetPosition(ShareTowards(calcPos->Position(), shipAt, dt * calcPosSpeed));
    }
    // The step is a share of the gap, so the ship moves fast when the chase point is far ahead and
    // slows as it closes in. At speed 4 and a frame of 0.01 s it covers 4% of the gap.
    Owner().SetPosition(ShareTowards(shipAt, calcPos->Position(), dt * speed));
}

void PlayerControllerOld01::Describe(Type<PlayerControllerOld01>& type) {
    type.Field("mouseSensitivity", &PlayerControllerOld01::mouseSensitivity)
        .Field("ship", &PlayerControllerOld01::ship, Required)
        .Field("target", &PlayerControllerOld01::target, Required)
        .Field("bullet", &PlayerControllerOld01::bullet)
        .Field("shipExhaust", &PlayerControllerOld01::shipExhaust)
        .Field("thrustMax", &PlayerControllerOld01::thrustMax)
        .Field("thrustAmount", &PlayerControllerOld01::thrustAmount)
        .Field("drag", &PlayerControllerOld01::drag)
        .Field("radius", &PlayerControllerOld01::radius)
        .Field("teaserActivated", &PlayerControllerOld01::teaserActivated)
        .CarriedBy("prototypes", "one of the movement prototypes");
}

void PlayerControllerOld01::OnStart() {
    Use<Input>().SetPointerLocked(true);
    for (std::size_t i = 0; i < shipExhaust.size(); ++i) {
        // Empty slots stay null, which keeps both arrays aligned; the loop that stops the exhaust
        // tests each entry for this reason.
        shipExhaustParticles[i] = shipExhaust[i] ? shipExhaust[i]->Get<ParticleEffect>() : nullptr;
    }
}

void PlayerControllerOld01::OnFrame() {
    Input& input = Use<Input>();
    if (input.Pressed(Key::Escape)) {
        paused = !paused;
        input.SetPointerLocked(!paused);
    }
    const Vec2 mouse = MouseAxes();
    mousePosX = mouse.x;
    mousePosY = mouse.y;
    direction = SteerDirection(direction, mousePosX, mousePosY, mouseSensitivity) * radius;

    if (input.Player(0).Pressed("Fire1") && bullet)
        TheWorld().Instantiate(*bullet, Owner().Position() + ship->Right(), ship->Rotation());

    if (ThrustHeld() || teaserActivated) {
        isThrusting = true;
        SetExhaust(shipExhaustParticles, 1);
        // Each axis is limited only on the side it points to, since direction times thrustAmount
        // has the sign of the direction while thrustAmount is positive. A product of -25 with a
        // limit of 20 becomes -20.
        if (direction.x < 0) {
            currentThrust.x = std::max(direction.x * thrustAmount, -thrustMax);
            Log::Info("Thrust Left");
        } else {
            currentThrust.x = std::min(direction.x * thrustAmount, thrustMax);
            Log::Info("Thrust Right");
        }
        if (direction.y >= 0) {
            currentThrust.y = std::min(direction.y * thrustAmount, thrustMax);
            Log::Info("Thrust Up");
        } else {
            currentThrust.y = std::max(direction.y * thrustAmount, -thrustMax);
            Log::Info("Thrust Down");
        }
    } else {
        isThrusting = false;
        currentThrust.x = currentThrust.y = 0;
        for (ParticleEffect* exhaust : shipExhaustParticles) {
            if (exhaust) exhaust->rateOverTime = 0;
        }
    }
    const Vec3 p = target->LocalPosition();
    // The target's local offset is the running state: x and y take this frame's thrust plus the
    // old offset, less the drag share. Coasting from 10 with a drag of 0.1 gives 9, then 8.1.
    // Under a steady thrust of 2 the offset settles at 18, where (18 + 2) * 0.9 is 18 again.
    currentThrust = {std::clamp(ApplyDrag(currentThrust.x + p.x), -thrustMax, thrustMax),
                     std::clamp(ApplyDrag(currentThrust.y + p.y), -thrustMax, thrustMax),
                     currentThrust.z + p.z};
    target->SetLocalPosition(currentThrust);
    // Reads the target's world position after its local offset has been written, so this frame's
    // thrust already counts.
    Owner().SetPosition(ShareTowards(Owner().Position(), target->Position(), 2 * Time().Delta()));
}

void TurnNew::Describe(Type<TurnNew>& type) {
    type.Field("target", &TurnNew::target, Required)
        .Field("turnSpeed", &TurnNew::turnSpeed)
        .Field("turnPID", &TurnNew::turnPID)
        .Operation("SetAngle", &TurnNew::SetAngle)
        .CarriedBy("prototypes", "one of the movement prototypes");
}

void TurnNew::OnStart() {
    rb = Owner().Get<RigidBody>();
}

void TurnNew::OnStep() {
    // The first call sets turnRight and the second sets output; AddTorque combines the two, so it
    // must run last.
    SetAngle(BearingTo(Owner().Position(), target->Position()));
    SetTarget(target->Position());
    AddTorque(output);
}

void TurnNew::SetAngle(float bearing) {
    const Vec3 c = Owner().LocalRotation() * kUp;
    const Vec3 t = RotationZ(bearing) * kUp;
    // The z of the cross product of the current and wanted up axes. Facing (0, 1) with the target
    // at (1, 0) gives -1, which is a clockwise turn and sets turnRight. Aligned or opposite axes
    // give 0 and leave it false.
    turnRight = c.x * t.y - c.y * t.x < 0;
}

void TurnNew::SetTarget(Vec3 targetPosition) {
    const float a = AngleBetween(targetPosition - Owner().Position(), Owner().Up());
    output = turnPID.Seek(a);
}

void TurnNew::AddTorque(float controllerOutput) {
    if (!rb) return;
    const float torque = turnRight ? -turnSpeed * controllerOutput : turnSpeed * controllerOutput;
    rb->AddTorque(Owner().Rotation() * (Owner().Forward() * torque));
}

void TurnShipOld::Describe(Type<TurnShipOld>& type) {
    type.Field("turnSpeed", &TurnShipOld::turnSpeed, Required)
        .Field("shipSpinAmount", &TurnShipOld::shipSpinAmount, Required)
        .Field("shipTurnSpeed", &TurnShipOld::shipTurnSpeed, Required)
        .Field("shipSpinSpeed", &TurnShipOld::shipSpinSpeed, Required)
        .Field("spinDirection", &TurnShipOld::spinDirection)
        .Field("ship", &TurnShipOld::ship)
        .Operation("SetShipBody", &TurnShipOld::SetShipBody)
        .Operation("SetAngle", &TurnShipOld::SetAngle)
        .CarriedBy("prototypes", "one of the movement prototypes");
}

void TurnShipOld::OnCreate() {
    rb = Owner().Get<RigidBody>();
}

void TurnShipOld::OnFrame() {
    // Combines the free spin from OnStep with the roll that SpinShip derives from the heading.
    // Both act about y, so they simply add up.
    _targetRotation = FromEuler({0, currentSpinValue + newRotation.y, 0});
    if (!ship) return;
    const Quat from = ship->LocalRotation();
    const float between = glm::degrees(glm::angle(glm::normalize(glm::inverse(from) * _targetRotation)));
    const float most = shipTurnSpeed->Value * Time().Delta();
    // Opposite quaternions describe the same rotation, hence the absolute dot product. Snapping
    // here also keeps the division below away from an angle near 0.
    if (std::abs(glm::dot(from, _targetRotation)) > 0.999999f || between <= most) {
        ship->SetLocalRotation(_targetRotation);
    } else {
        // Turning the allowed angle into a share of the whole gives a steady turn rate: 1.8
        // degrees allowed out of 30 is a share of 0.06.
        ship->SetLocalRotation(glm::slerp(from, _targetRotation, most / between));
    }
}

void TurnShipOld::OnStep() {
    currentSpinValue += spinDirection * shipSpinSpeed->Value;
    // The spin wraps to the opposite end: 179 plus 3 is 182 and becomes -180. The strict
    // comparison on the next line keeps that -180 from flipping straight back to 180.
    if (currentSpinValue > 180) currentSpinValue = -180;
    if (currentSpinValue < -180) currentSpinValue = 180;
    Owner().SetRotation(RotationZ(angle));
}

void TurnShipOld::SetAngle(float targetAngle) {
    const float c = ToEuler(Owner().Rotation()).z;
    // Finds the shorter way round. From 10 to 350 the raw difference is 340, which becomes -20;
    // from 350 to 10 it is -340, which becomes 20. Adding 360 before the second fmod is needed
    // because fmod keeps the sign of its input.
    float difference = std::fmod(std::fmod(targetAngle - c, 360.0f) + 360, 360.0f);
    if (difference > 180) difference -= 360;
    // The goal is the current heading plus the short difference, so from 350 to 10 it smooths
    // towards 370 and does not sweep back through 180. The heading is only stored here; OnStep
    // puts it on the body.
    angle = SmoothDamp(c, c + difference, turnSmoothVelocity, turnSpeed->Value, Time().Delta());
    SpinShip(angle);
}

void TurnShipOld::SpinShip(float heading) {
    if (!ship) return;
    newRotation = ToEuler(ship->LocalRotation());
    // Only y matters to OnFrame. It is replaced, not added to, so repeated calls with one heading
    // do not build up roll.
    newRotation.y = shipSpinAmount->Value * heading;
}

}  // namespace Tarnwick
