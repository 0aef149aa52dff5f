/*
 * Steers a missile by two callbacks. OnFrame searches for a target while the game is not paused
 * and keeps the beep and the trail in step with the game's time. OnStep applies thrust and, once
 * there is a target, turns toward it: SetAngle picks the side, SetTarget decides whether a turn is
 * needed, and AddTorque sizes it. The two callbacks share the target field, which one fills and
 * the other clears.
 */
#include "game/combat/bullets/bullet_homing_missile.h"

#include "engine/content/type.h"
#include "engine/physics/physics.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/world.h"
#include "game/combat/shared.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/variables.h"

namespace Tarnwick {

void BulletHomingMissile::Describe(Type<BulletHomingMissile>& type) {
    type.Field("defaultTurnSpeed", &BulletHomingMissile::defaultTurnSpeed)
        .Field("startingAngVelovcity", &BulletHomingMissile::startingAngVelovcity)
        .Field("minTurnAngle", &BulletHomingMissile::minTurnAngle)
        .Field("reduceSpeedTurnAngle", &BulletHomingMissile::reduceSpeedTurnAngle)
        .Field("thrust", &BulletHomingMissile::thrust, Required)
        .Field("sphereSize", &BulletHomingMissile::sphereSize)
        .Field("layerMask", &BulletHomingMissile::layerMask)
        .Field("maxRayDistance", &BulletHomingMissile::maxRayDistance)
        .Field("homingMissileBeepAudioRef", &BulletHomingMissile::homingMissileBeepAudioRef)
        .Field("trail", &BulletHomingMissile::trail)
        .Field("trailTime", &BulletHomingMissile::trailTime)
        .Operation("SetAngle", &BulletHomingMissile::SetAngle)
        .Operation("AddThrust", &BulletHomingMissile::AddThrust)
        .Operation("PauseAudio", &BulletHomingMissile::PauseAudio)
        .Operation("ResumeAudio", &BulletHomingMissile::ResumeAudio)
        .Operation("StopAudio", &BulletHomingMissile::StopAudio);
}

void BulletHomingMissile::OnCreate() {
    BaseBullet::OnCreate();
    // Takes the sound into the missile's own audio object. If it stays empty, the audio calls
    // below are skipped.
    if (homingMissileBeepAudioRef) homingMissileBeepAudio.sound = homingMissileBeepAudioRef->sound;
}

void BulletHomingMissile::OnEnable() {
    BaseBullet::OnEnable();
    // An object that is switched on again must not chase the target of its last flight.
    target = nullptr;
    // A small random spin about z, to either side: the default 0.2 gives a value between -0.2 and
    // 0.2.
    if (rb) rb->angularVelocity = {0, 0, Rng().Float(-startingAngVelovcity, startingAngVelovcity)};
    if (!homingMissileBeepAudio.sound.empty()) homingMissileBeepAudio.Play();
}

void BulletHomingMissile::OnDisable() {
    if (!homingMissileBeepAudio.sound.empty()) homingMissileBeepAudio.Stop();
}

void BulletHomingMissile::PauseAudio() {
    if (!homingMissileBeepAudio.sound.empty()) homingMissileBeepAudio.Pause();
}

void BulletHomingMissile::ResumeAudio() {
    if (!homingMissileBeepAudio.sound.empty() && homingMissileBeepAudio.IsPlaying())
        homingMissileBeepAudio.Resume();
}

void BulletHomingMissile::StopAudio() {
    if (!homingMissileBeepAudio.sound.empty()) homingMissileBeepAudio.Stop();
}

void BulletHomingMissile::OnFrame() {
    BaseBullet::OnFrame();
    const bool beeps = !homingMissileBeepAudio.sound.empty();
    if (beeps) homingMissileBeepAudio.Update3DAttributes(Owner());
    const BoolVariable* paused = global->GameIsPaused;
    // A missing pause variable counts as a running game.
    if (!(paused && paused->value)) {
        if (beeps && homingMissileBeepAudio.IsPlaying()) homingMissileBeepAudio.Resume();
        if (!target) LookForTarget();
        // The trail shortens as game time slows: at a scale of 0.5 the default 0.08 becomes 0.04.
        if (trail) trail->time = trailTime * GameplayTimeScale();
    } else if (beeps) {
        homingMissileBeepAudio.Pause();
    }
}

void BulletHomingMissile::LookForTarget() {
    const auto hit =
        Use<Physics>().SphereCast(Owner().Position(), sphereSize, Owner().Up(), maxRayDistance, layerMask);
    if (hit && hit->collider) target = &hit->collider->Owner();
}

void BulletHomingMissile::OnStep() {
    // Thrust comes before the target checks, so a missile with nothing to chase still flies on.
    AddThrust(thrust->Value * GameplayTimeScale());
    if (!target) return;
    // A target that was switched off is dropped, which lets OnFrame search for another.
    if (!target->IsActive()) {
        target = nullptr;
        return;
    }
    const Vec3 point = target->Position();
    const Vec3 back = Normalised(Owner().Position() - point);
    // Turns the direction into an angle from straight up. A target to the right gives back = (-1,
    // 0) and so -90 degrees; one straight above gives 0.
    SetAngle(glm::degrees(std::atan2(back.x, -back.y)));
    // Must follow SetAngle, because AddTorque reads the turnRight that SetAngle has just set.
    SetTarget(point);
}

void BulletHomingMissile::AddThrust(float force) {
    if (rb) rb->AddForce(Owner().Up() * force);
}

void BulletHomingMissile::SetAngle(float targetAngle) {
    const Vec3 facing = Owner().LocalRotation() * kUp;
    const Vec3 wanted = RotationZ(targetAngle) * kUp;
    // Facing up with the wanted heading to the right gives a z of -1, so it turns right. A z of
    // zero counts as left.
    turnRight = glm::cross(facing, wanted).z < 0;
}

void BulletHomingMissile::SetTarget(Vec3 point) {
    const float angle = AngleBetween(Owner().Up(), point - Owner().Position());
    if (angle > minTurnAngle) AddTorque(angle);
}

void BulletHomingMissile::AddTorque(float angle) {
    float speed = turnRight ? -defaultTurnSpeed : defaultTurnSpeed;
    // Eases the turn near the target heading: with the defaults 1 and 2, an angle of 1.5 degrees
    // gets half the speed.
    if (angle <= reduceSpeedTurnAngle) speed *= InverseLerp(minTurnAngle, reduceSpeedTurnAngle, angle);
    turnSpeed = speed;
    const float scale = GameplayTimeScale();
    if (!rb) return;
    rb->maxAngularVelocity = 7 / scale;
    // Dividing by the step length makes the torque larger for shorter steps: a speed of 1 at a
    // scale of 1 and a step of 0.02 gives 50.
    rb->AddTorque(Owner().Forward() * (speed / UnscaledStepLength() * scale));
}

}  // namespace Tarnwick
