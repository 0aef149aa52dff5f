/*
 * Runs an enemy's laser as a chain of routines and turns the weapon toward its target. FireWeapon
 * only leaves a request; OnFrame picks it up and starts WarmupLaser, which hands over to
 * FireLaser, then to Reload, whose ResetOnAwake lets the next request in. While the beam burns,
 * the box collider finds the victims through OnTriggerStay and Damage, and WeaponLogic redraws the
 * line. AimWeapon sits on a child of the weapon's object, reads warmupIsActive and isShooting to
 * choose a turn speed, and rotates that parent. Both flags must therefore follow the routines
 * exactly.
 */
#include "game/enemies/behaviour/weapon_laser_enemy.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/world.h"
#include "game/combat/damage/take_damage.h"
#include "game/combat/movement/turn_ship.h"
#include "game/enemies/behaviour/target_list.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/object_details.h"
#include "game/framework/records/items.h"
#include "game/framework/toolbox.h"
#include "game/framework/variables.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {

void WeaponLaserEnemy::Describe(Type<WeaponLaserEnemy>& type) {
    type.Field("warmupDuration", &WeaponLaserEnemy::warmupDuration)
        .Field("laserDuration", &WeaponLaserEnemy::laserDuration)
        .Field("warmupSize", &WeaponLaserEnemy::warmupSize)
        .Field("warmupSpeedStart", &WeaponLaserEnemy::warmupSpeedStart)
        .Field("warmupSpeedEnd", &WeaponLaserEnemy::warmupSpeedEnd)
        .Field("activeSize", &WeaponLaserEnemy::activeSize)
        .Field("layerMask", &WeaponLaserEnemy::layerMask)
        .Field("global", &WeaponLaserEnemy::global, Required)
        .Field("hasMaxTime", &WeaponLaserEnemy::hasMaxTime)
        .Field("lineRenderer", &WeaponLaserEnemy::lineRenderer, Required)
        .Field("maxDistance", &WeaponLaserEnemy::maxDistance)
        .Field("damage", &WeaponLaserEnemy::damage)
        .Field("laserPassesThroughObjects", &WeaponLaserEnemy::laserPassesThroughObjects)
        .Field("laserTarget", &WeaponLaserEnemy::laserTarget, Required)
        .Field("laserStart", &WeaponLaserEnemy::laserStart)
        .Field("nodes", &WeaponLaserEnemy::nodes)
        .Field("materials", &WeaponLaserEnemy::materials, Required)
        .Field("tileAmount", &WeaponLaserEnemy::tileAmount)
        .Field("laserBase", &WeaponLaserEnemy::laserBase)
        .Field("shakeAmount", &WeaponLaserEnemy::shakeAmount)
        .Field("shakeSize", &WeaponLaserEnemy::shakeSize)
        .Field("cameraImpulseSource", &WeaponLaserEnemy::cameraImpulseSource)
        .Field("enemyLaserChargeRef", &WeaponLaserEnemy::enemyLaserChargeRef, Required)
        .Field("enemyLaserBlastRef", &WeaponLaserEnemy::enemyLaserBlastRef, Required)
        .Operation("ResetOnAwake", &WeaponLaserEnemy::ResetOnAwake)
        .Operation("PauseAudio", &WeaponLaserEnemy::PauseAudio)
        .Operation("ResumeAudio", &WeaponLaserEnemy::ResumeAudio)
        .Operation("StopAudio", &WeaponLaserEnemy::StopAudio);
}

// Defined here, where AudioObject is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete what it holds.
WeaponLaserEnemy::WeaponLaserEnemy() = default;
WeaponLaserEnemy::~WeaponLaserEnemy() = default;

void WeaponLaserEnemy::OnCreate() {
    Weapon::OnCreate();
    // Copies of their own, so that each beam starts, pauses and places its sounds alone.
    ownCharge = std::make_unique<AudioObject>();
    ownBlast = std::make_unique<AudioObject>();
    if (enemyLaserChargeRef) ownCharge->sound = enemyLaserChargeRef->sound;
    if (enemyLaserBlastRef) ownBlast->sound = enemyLaserBlastRef->sound;
    // These refs point at the objects held by the unique_ptrs above, so they are good only as long
    // as this component lives.
    enemyLaserCharge = ownCharge.get();
    enemyLaserBlast = ownBlast.get();
}

void WeaponLaserEnemy::OnStart() {
    Weapon::OnStart();
    // The beam leaves from the first spawn point, or from the weapon's own object when the list is
    // empty.
    Object* start = bulletSpawnPoint.empty() ? &Owner() : bulletSpawnPoint[0].Get();
    if (laserBase && start) {
        laserBaseObj = &TheWorld().Instantiate(*laserBase, start);
        laserBaseObj->SetLocalPosition(kZero);
        laserBaseObj->SetLocalRotation(kNoRotation);
        laserBaseObj->SetActive(false);
    }
    maxLaserTime = laserDuration = weaponData ? weaponData->bulletLifetime : laserDuration;
    // The first two nodes are overwritten with the muzzle and the target; further nodes set in the
    // data stay and give the line more points.
    if (nodes.size() < 2) nodes.resize(2);
    nodes[0] = start;
    nodes[1] = laserTarget;
    lineRenderer->positions.resize(nodes.size(), kZero);
    boxCollider = Owner().Get<BoxCollider>();
    // Comes last because it switches off the collider and the base object, which must have been
    // found or made by then.
    ResetOnAwake();
}

// A missing settings object or pause variable counts as not paused.
bool WeaponLaserEnemy::IsPaused() const {
    return global && global->GameIsPaused && global->GameIsPaused->value;
}

Material* WeaponLaserEnemy::LineMaterial() const {
    return lineRenderer ? lineRenderer->OwnMaterial() : nullptr;
}

// weaponHasStarted stays set through warm-up, burning and reload, so further calls do nothing
// until ResetOnAwake clears it. A request made during a pause waits for the first unpaused
// OnFrame.
void WeaponLaserEnemy::FireWeapon() {
    // The beam costs no energy.
    if (weaponHasStarted) return;
    weaponHasStarted = true;
    activateLaser = true;
}

void WeaponLaserEnemy::OnFrame() {
    if (IsPaused() || !weaponHasStarted) return;
    if (activateLaser) {
        // Cleared before the routine starts, so that one request gives one warm-up and not a new
        // one on each frame.
        activateLaser = false;
        StartRoutine(WarmupLaser());
    }
    if (Material* material = LineMaterial()) material->SetTextureScale("_MainTex", tileAmount);
}

Routine WeaponLaserEnemy::WarmupLaser() {
    warmupIsActive = true;
    // Needs at least one material; the first is the warm-up's.
    SetLaserSize(warmupSize, materials[0]);
    float t = 0;
    bool beepArmed = true;
    // A duration of zero skips the loop, so the divisions by warmupDuration inside it are never
    // reached with zero.
    while (t < warmupDuration) {
        Material* material = LineMaterial();
        // The flash quickens as the warm-up goes on. With speeds 5 to 40 over one second, half a
        // second in gives 5 + 0.5 * 35 = 22.5.
        const float flashSpeed =
            warmupSpeedStart + Clamp01(t / warmupDuration) * (warmupSpeedEnd - warmupSpeedStart);
        // A triangle wave between 0 and 1 that repeats whenever flashSpeed * t grows by 2. For
        // 22.5 * 0.5 = 11.25 the remainder is 1.25, and the flash is 1 - 0.25 = 0.75.
        const float flash = 1 - std::abs(std::fmod(flashSpeed * t, 2.0f) - 1);
        const float threshold = material ? material->GetFloat("_Frequency") : 0.5f;
        if (material) {
            material->SetFloat("_FlashSpeed", flashSpeed);
            material->SetFloat("_FlashValue", flash);
        }
        // Gives one beep per flash: the beep stays armed while the flash is above the threshold,
        // sounds on the first frame at or below it, and is not armed again until the flash has
        // risen above. It starts armed, and the flash starts at 0, so the first beep normally
        // comes at once.
        if (beepArmed) {
            if (flash <= threshold) {
                enemyLaserCharge->Play();
                enemyLaserCharge->Update3DAttributes(Owner());
                // Runs from 0 toward 1 over the warm-up, so each beep gets a higher value than the
                // one before.
                enemyLaserCharge->instance.SetParameter("Laser Pitch", t / warmupDuration);
                enemyLaserCharge->instance.Release();
            }
            beepArmed = false;
        }
        if (flash > threshold) beepArmed = true;

        t += Time().Delta();
        WeaponLogic();
        co_await NextFrame();
    }
    if (Material* material = LineMaterial()) material->SetFloat("_FlashSpeed", warmupSpeedEnd);
    // Must be cleared before burning begins, since AimWeapon tests the warm-up flag first and
    // would otherwise keep the warm-up turn speeds.
    warmupIsActive = false;
    StartRoutine(FireLaser());
}

Routine WeaponLaserEnemy::FireLaser() {
    laserIsActive = true;
    isShooting = true;
    // From here the physics steps report what is in the box to OnTriggerStay; the collider is off
    // at all other stages, which is what keeps the warm-up harmless.
    if (boxCollider) boxCollider->SetEnabled(true);
    // Read again for each shot, so a lifetime changed in the weapon data applies from the next
    // burn.
    laserDuration = weaponData ? weaponData->bulletLifetime : laserDuration;
    if (laserBaseObj) laserBaseObj->SetActive(true);
    // With a single material the burning beam keeps the warm-up's look and only grows wider.
    SetLaserSize(activeSize, materials.size() > 1 ? materials[1].Get() : materials[0].Get());
    if (Material* material = LineMaterial()) material->SetFloat("_FlashSpeed", warmupSpeedEnd);
    enemyLaserBlast->Play();
    if (cameraImpulseSource) {
        // Sustain and decay share the burn equally, so a burn of 2 seconds shakes for 1 second and
        // fades for 1.
        cameraImpulseSource->impulseDefinition.sustainTime = laserDuration / 2;
        cameraImpulseSource->impulseDefinition.decayTime = laserDuration / 2;
        const Camera* main = Camera::Main();
        cameraImpulseSource->GenerateImpulse(main ? main->Owner().Forward() : kForward);
    }

    float t = 0;
    while (true) {
        if (t >= laserDuration) {
            enemyLaserBlast->Stop();
            isShooting = false;
            laserIsActive = false;
            if (boxCollider) boxCollider->SetEnabled(false);
            // Laser switches the line on again when the next shot draws it.
            lineRenderer->SetEnabled(false);
            StartRoutine(Reload());
            co_return;
        }
        // A paused frame adds nothing to t and redraws nothing, so the burn keeps its full length
        // after the pause.
        if (IsPaused()) {
            if (enemyLaserBlast->IsPlaying()) enemyLaserBlast->Pause();
            co_await NextFrame();
            continue;
        }
        // Called on every running frame, so the roar picks up after a pause without a flag to
        // remember that it was held.
        enemyLaserBlast->Resume();
        enemyLaserBlast->Update3DAttributes(Owner());
        t += Time().Delta();
        WeaponLogic();
        co_await NextFrame();
    }
}

// Waits for the weapon data's reload time, or one second without data, and only then lets
// FireWeapon through again.
Routine WeaponLaserEnemy::Reload() {
    if (laserBaseObj) laserBaseObj->SetActive(false);
    co_await Toolbox::WaitForSeconds(weaponData ? weaponData->reloadTime : 1);
    ResetOnAwake();
}

void WeaponLaserEnemy::ResetOnAwake() {
    weaponHasStarted = false;
    activateLaser = false;
    warmupIsActive = false;
    laserIsActive = false;
    if (boxCollider) boxCollider->SetEnabled(false);
    // Puts the thin warm-up look back, so the next shot does not open with the burning beam's
    // width and material.
    if (!materials.empty()) SetLaserSize(warmupSize, materials[0]);
    if (laserBaseObj) laserBaseObj->SetActive(false);
}

void WeaponLaserEnemy::WeaponLogic() {
    for (const Ref<Object>& point : bulletSpawnPoint) {
        if (!point) continue;
        ray = {point->Position(), point->Up()};
        if (laserPassesThroughObjects) Laser(ray.origin, ray.origin + ray.direction * maxDistance);
    }
}

// Reads the nodes afresh on each call, so the line follows a muzzle or target that moves. A node
// that is not set leaves its point as it was.
void WeaponLaserEnemy::Laser(Vec3 /*start*/, Vec3 /*end*/) {
    if (!lineRenderer->IsEnabled()) lineRenderer->SetEnabled(true);
    const Object& line = lineRenderer->Owner();
    lineRenderer->positions.resize(nodes.size(), kZero);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i]) continue;
        // A line that is not in world space takes points relative to its own object, so world
        // positions are converted first.
        lineRenderer->positions[i] =
            lineRenderer->useWorldSpace ? nodes[i]->Position() : line.ToLocal(nodes[i]->Position());
    }
    CalculateColliderPoints();
}

// Builds the four corners of the beam seen as a flat box from its first to its last point. For a
// line from (0, 0) to (0, 10) of width 2 and multiplier 1, across is (-1, 0) and the corners are
// (-1, 0), (-1, 10), (1, 10) and (1, 0).
void WeaponLaserEnemy::CalculateColliderPoints() {
    colliderPoints.clear();
    const std::vector<Vec3> points = GetPositions();
    if (points.size() < 2) return;
    const Vec2 start(points.front()), end(points.back());
    const Vec2 along = end - start;
    const float length = glm::length(along);
    // Two points in the same place give no direction, and dividing by their distance would spoil
    // the corners; the list stays empty.
    if (length <= 1e-5f) return;
    const float halfWidth = lineRenderer->startWidth * lineRenderer->widthMultiplier / 2;
    const Vec2 across = Vec2(-along.y, along.x) / length * halfWidth;
    colliderPoints = {start + across, end + across, end - across, start - across};
}

std::vector<Vec3> WeaponLaserEnemy::GetPositions() const {
    return lineRenderer ? lineRenderer->positions : std::vector<Vec3>{};
}

void WeaponLaserEnemy::SetLaserSize(float size, Material* material) {
    lineRenderer->startWidth = size;
    lineRenderer->endWidth = size;
    lineRenderer->SetMaterial(material);
}

void WeaponLaserEnemy::OnTriggerStay(Collider& other) {
    Damage(other.Owner());
}

// Passes on the full damage at each call, without scaling by time, so the total depends on the
// physics rate: at 50 steps a second, damage 1 comes to about 100 over a 2 second burn.
void WeaponLaserEnemy::Damage(Object& object) {
    if (object.tag == "Detection") return;
    Object* damageable = object.FindTaggedAbove("Damageable");
    if (!damageable) return;
    const auto* details = damageable->Get<ObjectDetails>();
    // Spares whatever has the same object type as the weapon's owner, and also anything that
    // carries no details to compare.
    if (!details || details->objectType.Get() == weaponOwner.Get()) return;
    if (auto* receiver = damageable->Get<TakeDamage>()) receiver->Damage(damage);
}

void WeaponLaserEnemy::PauseAudio() {
    if (enemyLaserBlast && enemyLaserBlast->IsPlaying()) enemyLaserBlast->Pause();
}

void WeaponLaserEnemy::ResumeAudio() {
    // laserIsActive keeps the roar silent when the game resumes during warm-up or reload.
    if (enemyLaserBlast && laserIsActive && enemyLaserBlast->IsPlaying()) enemyLaserBlast->Resume();
}

void WeaponLaserEnemy::StopAudio() {
    if (enemyLaserBlast && enemyLaserBlast->IsPlaying()) enemyLaserBlast->Stop();
}

void WeaponLaserEnemy::OnDisable() {
    if (enemyLaserBlast && enemyLaserBlast->IsPlaying()) enemyLaserBlast->Stop();
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // q and -q are the same rotation, so the sign of the dot product is dropped; the min keeps
    // rounding from pushing acos out of its range.
    const float cosine = std::min(std::abs(glm::dot(from, to)), 1.0f);
    const float angle = glm::degrees(2 * std::acos(cosine));
    if (angle <= maxDegrees || angle <= 0) return to;
    // Covers the allowed share of the angle: 30 of 90 degrees gives a third. A negative limit
    // clamps to 0 and leaves the rotation as it is.
    return glm::slerp(from, to, std::clamp(maxDegrees / angle, 0.0f, 1.0f));
}

void AimWeapon::Describe(Type<AimWeapon>& type) {
    type.Field("target", &AimWeapon::target, Required)
        .Field("defaultTurnSpeed", &AimWeapon::defaultTurnSpeed)
        .Field("reducedTurnSpeed_Warmup_MinRange", &AimWeapon::reducedTurnSpeed_Warmup_MinRange)
        .Field("reducedTurnSpeed_Warmup_MaxRange", &AimWeapon::reducedTurnSpeed_Warmup_MaxRange)
        .Field("reducedTurnSpeed_Shooting_MinRange", &AimWeapon::reducedTurnSpeed_Shooting_MinRange)
        .Field("reducedTurnSpeed_Shooting_MaxRange", &AimWeapon::reducedTurnSpeed_Shooting_MaxRange)
        .Field("minDistance", &AimWeapon::minDistance)
        .Field("maxDistance", &AimWeapon::maxDistance)
        .Field("curve", &AimWeapon::curve);
}

// Gives the ship's spin about z, weighted by its mass, as a turn speed to add or take away; 0
// without a ship or a body.
float AimWeapon::SpinOfHost() const {
    const RigidBody* body = turnShip ? turnShip->Owner().Get<RigidBody>() : nullptr;
    return body ? body->angularVelocity.z * body->mass * 2 : 0;
}

void AimWeapon::OnStart() {
    targetList = Owner().GetInParents<TargetList>();
    turnShip = Owner().GetInParents<TurnShip>();
    turnAdjustment = SpinOfHost();
}

void AimWeapon::OnFrame() {
    if (firstFrame) {
        firstFrame = false;
        parent = Owner().Parent();
        // Looked up once, on the first frame; without a WeaponLaserEnemy on the direct parent, no
        // later frame turns anything.
        weapon = parent ? parent->Get<WeaponLaserEnemy>() : nullptr;
        return;
    }
    if (!parent || !weapon) return;
    isShooting = weapon->isShooting;
    isWarmup = weapon->warmupIsActive;
    if (target) targetPosition = target->Value;

    const Vec3 away = Normalised(Owner().Position() - targetPosition);
    // Gives the angle that points the up axis at the target: 0 for a target straight above, -90
    // for one straight to the right.
    targetRotation = RotationZ(glm::degrees(std::atan2(away.x, -away.y)));
    currentRotation = parent->Rotation();
    // A negative z means that the target's direction lies clockwise from the current one. Facing
    // up with the target to the right gives -1.
    turnRight = glm::cross(currentRotation * kUp, targetRotation * kUp).z < 0;

    if (isWarmup) {
        newMin = reducedTurnSpeed_Warmup_MinRange;
        newMax = reducedTurnSpeed_Warmup_MaxRange;
    } else if (isShooting) {
        newMin = reducedTurnSpeed_Shooting_MinRange;
        newMax = reducedTurnSpeed_Shooting_MaxRange;
    } else {
        // Equal ends make the distance irrelevant while the weapon is idle.
        newMin = newMax = defaultTurnSpeed;
    }

    const float distance = targetList && !targetList->distances.empty() ? targetList->distances[0] : 0;
    const float progress = Toolbox::Progress(minDistance, maxDistance, distance);
    turnAdjustment = SpinOfHost();
    // A ship spinning counterclockwise carries the weapon left, so turning right needs extra speed
    // and turning left less. With a spin value of 10 and a base speed of 1, right gives 11 and
    // left -9, which RotateTowards treats as no turn.
    const float adjustment = turnRight ? turnAdjustment : -turnAdjustment;
    speed = Toolbox::Transition(newMin + adjustment, newMax + adjustment, curve.Evaluate(progress));

    // Within about 0.16 degrees the weapon snaps to the exact rotation.
    if (std::abs(glm::dot(currentRotation, targetRotation)) > 0.999999f) {
        parent->SetRotation(targetRotation);
    } else {
        parent->SetRotation(RotateTowards(currentRotation, targetRotation, speed * Time().Delta()));
    }
}

}  // namespace Tarnwick
