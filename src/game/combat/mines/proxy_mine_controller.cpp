/*
 * Steers a mine from spawn to disposal. The detection component feeds AddToTargetList and
 * RemoveFromTargetList; OnFrame then spends the lifetime, spins and brakes the mine, picks the
 * nearest listed object through CheckTargetDistances and pushes towards it. SetTarget is where a
 * new target takes effect on the shared PlayerFollowedByMine flag, the beep and the flashing.
 * Spawn and OnDisable form a pair for reuse: the first kicks the mine off and starts its routines,
 * the second disarms it, zeroes its velocity and lets go of its targets.
 */
#include "game/combat/mines/proxy_mine_controller.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/combat/damage/death.h"
#include "game/combat/mines/proxy_mine_detection.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/object_details.h"
#include "game/framework/toolbox.h"
#include "game/framework/variables.h"
#include "game/presentation/audio/audio_object.h"
#include "game/presentation/effects/flash.h"

namespace Tarnwick {
namespace {

bool IsSet(const BoolVariable* flag) {
    return flag && flag->value;
}

}  // namespace

void ProxyMineController::Describe(Type<ProxyMineController>& type) {
    type.Field("isEnemyMine", &ProxyMineController::isEnemyMine)
        .Field("tagsToTrack", &ProxyMineController::tagsToTrack)
        .Field("mineDetection", &ProxyMineController::mineDetection, Required)
        .Field("rb", &ProxyMineController::rb, Required)
        .Field("thrustAmountMin", &ProxyMineController::thrustAmountMin)
        .Field("thrustAmountMax", &ProxyMineController::thrustAmountMax)
        .Field("maxTargetDistance", &ProxyMineController::maxTargetDistance)
        .Field("drag", &ProxyMineController::drag)
        .Field("driftSpeed", &ProxyMineController::driftSpeed)
        .Field("animationSpeed", &ProxyMineController::animationSpeed)
        .Field("speedCurve", &ProxyMineController::speedCurve)
        .Field("homingMissileBeepAudioRef", &ProxyMineController::homingMissileBeepAudioRef)
        .Field("mineVisualGameObject", &ProxyMineController::mineVisualGameObject, Required)
        .Field("flash", &ProxyMineController::flash)
        .Field("hasLifetime", &ProxyMineController::hasLifetime)
        .Field("lifetime", &ProxyMineController::lifetime)
        .Field("activateOnSpawn", &ProxyMineController::activateOnSpawn)
        .Field("timeBeforeActivation", &ProxyMineController::timeBeforeActivation)
        .Field("spinSpeed", &ProxyMineController::spinSpeed)
        .Field("maxSpinAmount", &ProxyMineController::maxSpinAmount)
        .Field("playerObjectType", &ProxyMineController::playerObjectType)
        .Field("followPlayerGameEvent", &ProxyMineController::followPlayerGameEvent, RaisesUnanswered)
        .Operation("OnObjectSpawn", &ProxyMineController::OnObjectSpawn)
        .Operation("Spawn", &ProxyMineController::Spawn)
        .Operation("ActivateMine", &ProxyMineController::ActivateMine, MayBeWired("the mine's animation"))
        .Operation("SetTimeBeforeActivation", &ProxyMineController::SetTimeBeforeActivation,
                   MayBeWired("a response that sets the mine's delay"))
        .Operation("UpdateSpinAmount", &ProxyMineController::UpdateSpinAmount,
                   MayBeWired("a response that sets the mine's spin"))
        .Operation("PlayAudio", &ProxyMineController::PlayAudio)
        .Operation("PauseAudio", &ProxyMineController::PauseAudio)
        .Operation("ResumeAudio", &ProxyMineController::ResumeAudio)
        .Operation("StopAudio", &ProxyMineController::StopAudio);
}

// Defined here because the header only forward-declares AudioObject, and the unique_ptr needs the
// complete type to delete it.
ProxyMineController::~ProxyMineController() = default;

void ProxyMineController::OnCreate() {
    // Taken before AnimateOn first shrinks the visual to zero; read later, it could lose the real
    // size.
    startScale = mineVisualGameObject->LocalScale();
    if (!flash) flash = Owner().Get<Flash>();
    for (ObjectTag* tag : tagsToTrack) mineDetection->SetTagsToTrack(tag);
    mineVisualGameObject->SetLocalRotation(mineVisualGameObject->LocalRotation() *
                                           RotationZ(Rng().Float(0, 360)));
    mineDetection->SetColliderRadius(maxTargetDistance);
    deathScript = Owner().Get<Death>();
    mineRenderer = mineVisualGameObject->Get<Renderer>();
    // Each mine gets its own object with the shared sound, so pausing it or setting its beep
    // parameter is done per mine.
    if (homingMissileBeepAudioRef) {
        proxyMineBeepAudio = std::make_unique<AudioObject>();
        proxyMineBeepAudio->sound = homingMissileBeepAudioRef->sound;
    }
}

void ProxyMineController::OnObjectSpawn() {
    Owner().Send("Spawn");
}

void ProxyMineController::Spawn() {
    if (proxyMineBeepAudio) {
        // Started and paused at once, so the mine keeps silent until SetTarget resumes or plays
        // the beep.
        proxyMineBeepAudio->Play();
        proxyMineBeepAudio->Pause();
    }
    const float kickX = Rng().Float(-5, 5);
    const float kickY = Rng().Float(-5, 5);
    rb->AddForce({kickX, kickY, 0}, ForceMode::VelocityChange);
    ClearTargetList();
    isFlashing = false;
    currentLifetime = lifetime;
    animatingOnCoroutine = StartRoutine(AnimateOn());
    if (activateOnSpawn) {
        mineIsActive = true;
    } else {
        StartRoutine(WaitToActivate());
    }
    spinAmount = Rng().Float(-maxSpinAmount, maxSpinAmount);
}

void ProxyMineController::OnFrame() {
    const GlobalGameVariables& global = GlobalGameVariables::Instance();
    if (IsSet(global.GameIsPaused) || IsSet(global.PlayerIsDead)) return;
    if (hasLifetime) {
        // The frame that uses up the time still runs on; the next one destroys the mine. A
        // lifetime of 0 ends it on the first frame that gets this far.
        if (currentLifetime > 0) {
            currentLifetime -= Time().Delta();
        } else {
            currentLifetime = 0;
            if (deathScript) deathScript->DestroyObj();
            Log::Info("destroying mine because time ran out!");
            return;
        }
    }
    // Both run before the visibility test, so an unseen mine still spins and drifts.
    UpdateSpin();
    UpdateDrag();
    if (!mineRenderer || !mineRenderer->IsVisible()) {
        // Off screen the hunt is dropped; what stays inside the sphere is not taken up again.
        ClearTargetList();
        if (proxyMineBeepAudio && proxyMineBeepAudio->IsPlaying()) proxyMineBeepAudio->Pause();
        return;
    }
    CheckTargetDistances();
    if (currentTarget) MoveTowardsTarget();
}

// The spin changes by spinSpeed per second, but is added to the angle once per frame. With
// spinSpeed 2 and a frame of 0.02 seconds, spinAmount moves by 0.04; at 3 it turns the visual by 3
// degrees each frame. Without a target the spin goes on unchanged.
void ProxyMineController::UpdateSpin() {
    if (currentTarget) {
        const Vec3 toTarget = currentTarget->Position() - Owner().Position();
        const float side = AngleDir(Owner().Up(), toTarget, Owner().Forward());
        if (side > 0) spinAmount += spinSpeed * Time().Delta();
        if (side < 0) spinAmount -= spinSpeed * Time().Delta();
        // std::clamp needs a lower bound no greater than the upper one, so maxSpinAmount must not
        // be negative.
        spinAmount = std::clamp(spinAmount, -maxSpinAmount, maxSpinAmount);
    }
    objectSpin.z += spinAmount;
    mineVisualGameObject->SetLocalRotation(FromEuler(objectSpin));
}

void ProxyMineController::UpdateSpinAmount(float amount) {
    spinAmount = std::clamp(spinAmount + Time().Delta() * amount, -maxSpinAmount, maxSpinAmount);
}

// Brakes only above driftSpeed: with both defaults at 3, a speed of 4 gets drag 3, while at 3 or
// less the mine coasts without drag.
void ProxyMineController::UpdateDrag() {
    rb->drag = glm::length(rb->velocity) > driftSpeed ? drag : 0;
}

float ProxyMineController::DistanceTo(const Object& target) const {
    return glm::distance(Owner().Position(), target.Position());
}

bool ProxyMineController::IsListed(const Object* target) const {
    return std::ranges::any_of(targetTransforms,
                               [target](const Ref<Object>& entry) { return entry == target; });
}

void ProxyMineController::CheckTargetDistances() {
    // A target that has gone back to its pool, or left the sphere, is hunted no longer: the nearest of
    // the others takes its place.
    if (currentTarget && (!currentTarget->IsActive() || !IsListed(currentTarget))) SetTarget(nullptr);
    // Runs backwards so that erasing an entry does not skip another. RemoveFromTargetList may call
    // this method again and shorten the list further, hence the second bounds check.
    for (std::size_t i = targetTransforms.size(); i-- > 0;) {
        if (i >= targetTransforms.size()) continue;
        Object* entry = targetTransforms[i].Get();
        if (!entry || !entry->IsActive()) {
            // A null reference is erased by its index; the call with nullptr then only serves to
            // do the clean-up for an empty list.
            if (entry) {
                RemoveFromTargetList(entry);
            } else {
                targetTransforms.erase(targetTransforms.begin() + static_cast<std::ptrdiff_t>(i));
                if (targetTransforms.empty()) RemoveFromTargetList(nullptr);
            }
            continue;
        }
        // Strictly greater, so the target itself or an equally near object causes no switch: with
        // the target at 8, an entry at 5 takes over, one at 8 does not.
        if (!currentTarget || DistanceTo(*currentTarget) > DistanceTo(*entry)) SetTarget(entry);
    }
}

void ProxyMineController::MoveTowardsTarget() {
    const Vec3 difference = currentTarget->Position() - Owner().Position();
    const float distance = glm::length(difference);
    // At almost no distance the division would give a meaningless direction, so it becomes zero
    // and the mine gets no thrust.
    const Vec3 direction = distance > 1e-5f ? difference / distance : kZero;
    // The range runs from maxTargetDistance down to 1: with a maximum of 10, a target at 10 gives
    // thrustAmountMin and a beep of 200, one at 1 gives thrustAmountMax and 0.
    const float thrust =
        Toolbox::RemapValues(distance, maxTargetDistance, 1, thrustAmountMin, thrustAmountMax);
    const float beep = Toolbox::RemapValues(distance, maxTargetDistance, 1, 200, 0);
    if (proxyMineBeepAudio) {
        proxyMineBeepAudio->Update3DAttributes(Owner());
        proxyMineBeepAudio->instance.SetParameter("Parameter 1", beep);
    }
    if (mineIsActive) {
        // A slower time scale gets a stronger push: thrust 10 at scale 0.5 becomes 20. A scale of
        // zero or less counts as 1, which avoids dividing by zero.
        const float scale = GlobalGameVariables::Instance().gameplayTimeScale;
        rb->AddForce(Vec3(direction.x * thrust, direction.y * thrust, 0) / (scale > 0 ? scale : 1));
    }
}

// Refuses null and duplicates, so RemoveFromTargetList can stop at its first match. The first
// entry becomes the target at once; later ones wait for the distance check in OnFrame.
void ProxyMineController::AddToTargetList(Object* target) {
    if (!target || IsListed(target)) return;
    targetTransforms.push_back(target);
    if (!currentTarget) SetTarget(target);
}

void ProxyMineController::RemoveFromTargetList(Object* target) {
    for (std::size_t i = targetTransforms.size(); i-- > 0;) {
        if (targetTransforms[i] == target) {
            targetTransforms.erase(targetTransforms.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    if (targetTransforms.empty()) {
        PauseAudio();
        ClearTargetList();
        SetTarget(nullptr);
    } else if (currentTarget == target) {
        // Not left chasing what has gone while others are still in reach.
        SetTarget(nullptr);
        CheckTargetDistances();
    }
}

void ProxyMineController::ClearTargetList() {
    currentTarget = nullptr;
    targetTransforms.clear();
}

void ProxyMineController::SetTarget(Object* target) {
    currentTarget = target;
    BoolVariable* followed = GlobalGameVariables::Instance().PlayerFollowedByMine;
    if (!target) {
        // Only a mine that claimed the shared flag clears it here, so one mine losing its target
        // does not cancel another's pursuit.
        if (isFollowingPlayer) {
            isFollowingPlayer = false;
            if (followed) followed->value = false;
        }
        return;
    }
    followingObjectDetails = CheckForObjectDetails(target);
    // The event is raised only when this mine turns the flag from false to true; while the flag is
    // already set, by whichever mine, the block is skipped.
    if (followed && !followed->value) {
        const bool isPlayer = followingObjectDetails && playerObjectType &&
                              followingObjectDetails->objectType == playerObjectType;
        if (isFollowingPlayer && !isPlayer) {
            isFollowingPlayer = false;
            followed->value = false;
        } else if (!isFollowingPlayer && isPlayer) {
            isFollowingPlayer = true;
            followed->value = true;
            if (followPlayerGameEvent) followPlayerGameEvent->Raise();
        }
    }
    if (proxyMineBeepAudio && proxyMineBeepAudio->IsPlaying()) {
        ResumeAudio();
    } else {
        PlayAudio();
    }
    flashingCoroutine = StartRoutine(Flashing());
}

// Gives null for an object tagged Detection or when no Damageable object is found; SetTarget then
// treats the target as not being the player.
ObjectDetails* ProxyMineController::CheckForObjectDetails(Object* object) {
    if (!object || object->tag == "Detection") return nullptr;
    Object* damageable = object->FindTaggedAbove("Damageable");
    return damageable ? damageable->Get<ObjectDetails>() : nullptr;
}

// The sign tells on which side of forward the direction lies. For forward (0,1,0), direction
// (-1,0,0) and up (0,0,1) the cross product is (0,0,1), so the result is 1; straight ahead or
// behind gives 0.
float ProxyMineController::AngleDir(Vec3 forward, Vec3 targetDirection, Vec3 up) {
    const float side = glm::dot(glm::cross(forward, targetDirection), up);
    return side > 0 ? 1.0f : side < 0 ? -1.0f : 0.0f;
}

void ProxyMineController::PlayAudio() {
    if (proxyMineBeepAudio) proxyMineBeepAudio->Play();
}

void ProxyMineController::PauseAudio() {
    if (proxyMineBeepAudio) proxyMineBeepAudio->Pause();
}

void ProxyMineController::ResumeAudio() {
    if (proxyMineBeepAudio && Owner().IsActive() && proxyMineBeepAudio->IsPlaying())
        proxyMineBeepAudio->Resume();
}

void ProxyMineController::StopAudio() {
    if (proxyMineBeepAudio) proxyMineBeepAudio->Stop();
}

Routine ProxyMineController::AnimateOn() {
    isAnimating = true;
    float progress = 0;
    mineVisualGameObject->SetLocalScale(kZero);
    while (progress < 1) {
        const float factor = speedCurve.Evaluate(progress);
        // animationSpeed is a duration: 0.5 with frames of 0.02 seconds adds 0.04 each time, so
        // about 25 frames. Zero or less finishes after one frame.
        progress += animationSpeed > 0 ? Time().Delta() / animationSpeed : 1;
        mineVisualGameObject->SetLocalScale(factor * startScale);
        co_await NextFrame();
    }
    mineVisualGameObject->SetLocalScale(startScale);
}

Routine ProxyMineController::WaitToActivate() {
    // Works on a copy, so SetTimeBeforeActivation during the wait affects later spawns only.
    float remaining = timeBeforeActivation;
    while (remaining > 0) {
        remaining -= Time().Delta();
        co_await NextFrame();
    }
    mineIsActive = true;
}

Routine ProxyMineController::Flashing() {
    isFlashing = true;
    while (true) {
        // Watches the list and not currentTarget, so flashing goes on across a change of target
        // and ends at the first check that finds the list empty.
        if (targetTransforms.empty()) {
            if (flash) flash->SwitchMaterial(0);
            flashingCoroutine = {};
            isFlashing = false;
            co_return;
        }
        if (flash) flash->StartFlash();
        co_await Seconds(2 * (flash && flash->flashTime ? flash->flashTime->Value : 0));
    }
}

void ProxyMineController::OnDisable() {
    // Releases PlayerFollowedByMine if this mine holds it; ClearTargetList alone would leave the
    // flag set.
    SetTarget(nullptr);
    if (isAnimating) animatingOnCoroutine.Stop();
    if (isFlashing) flashingCoroutine.Stop();
    mineIsActive = false;
    // A reused mine would otherwise add its spawn kick to the old speed.
    rb->velocity = kZero;
    ClearTargetList();
    StopAudio();
}

}  // namespace Tarnwick
