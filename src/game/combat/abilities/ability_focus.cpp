/*
 * Slows the game to slowdownFactor while raising the ship's own speeds to make up for it, moves
 * the camera to a focus framing and drops fading afterimages. AbilityFocus reads the ship's normal
 * values in Initialize and adds an AbilityFocusManager, which does the work. Activate and
 * BeginCooldown make it build a set of start and end values, and the ChangeTime routine eases
 * between them. The time scale, thrust settings and weapon data outlive the ship, so death and
 * removal in mid-focus have their own ways back. Initialize must run first, as it sets the focus
 * pointer that the manager works through.
 */
#include "game/combat/abilities/ability_focus.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/type.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/combat/damage/destroy_after_seconds.h"
#include "game/combat/movement/thrust.h"
#include "game/combat/movement/turn_ship.h"
#include "game/combat/movement/velocity_handler.h"
#include "game/combat/weapons/weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/records/items.h"
#include "game/framework/toolbox.h"
#include "game/framework/variables.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {
namespace {

// Describe repeats this name in FindsObject, so the two must change together. If no object has it,
// the camera part of the focus is skipped and the rest still runs.
constexpr std::string_view kGameCamera = "Virtual Camera - Game Cam Thursting";

// A flag that is not set counts as false.
bool IsSet(const BoolVariable* flag) {
    return flag && flag->value;
}

GlobalGameVariables& Global() {
    return GlobalGameVariables::Instance();
}

}  // namespace

void AbilityFocus::Describe(Type<AbilityFocus>& type) {
    type.Field("turnSpeedFactor", &AbilityFocus::turnSpeedFactor)
        .Field("focusSpeed", &AbilityFocus::focusSpeed)
        .Field("slowdownFactor", &AbilityFocus::slowdownFactor)
        .Field("changeSpeedDuration", &AbilityFocus::changeSpeedDuration)
        .Field("cameraZoomDistance", &AbilityFocus::cameraZoomDistance)
        .Field("trackedObjectOffset", &AbilityFocus::trackedObjectOffset)
        .Field("lookAheadTime", &AbilityFocus::lookAheadTime)
        .Field("lookAheadSmoothing", &AbilityFocus::lookAheadSmoothing)
        .Field("damping", &AbilityFocus::damping)
        .Field("cloneSpawnRate", &AbilityFocus::cloneSpawnRate)
        .Field("cloneLifetime", &AbilityFocus::cloneLifetime)
        .Field("cloneStartColor", &AbilityFocus::cloneStartColor)
        .Field("cloneEndColor", &AbilityFocus::cloneEndColor);
}

// Collects the normal values that later easings start from or return to. A ship without a turner,
// thrust or weapon still gets a focus; the parts that are missing are passed over.
void AbilityFocus::Initialize(Object& ship) {
    parent = &ship;
    // The asset and the shared records outlive the round: whatever an earlier round left eased or marked
    // active, this one starts from the designer's values.
    isActive = false;
    Global().gameTimeIsSlowed = false;

    const TurnShip* turner = ship.Get<TurnShip>();
    originalTurnSpeed = turner ? turner->defaultTurnSpeed : 0;
    const Thrust* thrust = ship.Get<Thrust>();
    thrustSettings = thrust ? thrust->thrustSettings.Get() : nullptr;
    const WeaponController* weapons = ship.Get<WeaponController>();
    const Object* gun = weapons && !weapons->weaponList.empty() ? weapons->weaponList[0].Get() : nullptr;
    const Weapon* weapon = gun ? gun->Get<Weapon>() : nullptr;
    weaponData = weapon ? weapon->weaponData.Get() : nullptr;

    // The live value is put back from the stored original before anything is derived from it.
    // Otherwise a rate left eased by an earlier round would be taken for the normal one.
    if (weaponData) {
        weaponData->rateOfFire = weaponData->rateOfFireOriginal;
        rateOfFireOriginal = weaponData->rateOfFireOriginal;
    }
    // The rate of fire is multiplied by the factor while the speeds are divided by it: at a factor
    // of 0.5, a rateOfFire of 0.2 becomes 0.1.
    rateOfFireFocused = rateOfFireOriginal * slowdownFactor;
    if (thrustSettings) {
        thrustSettings->maxSpeed = thrustSettings->maxSpeedOriginal;
        thrustSettings->thrustMax = thrustSettings->thrustMaxOriginal;
        thrustSettings->thrustIncrement = thrustSettings->thrustIncrementOriginal;
        originalMaxSpeed = thrustSettings->maxSpeed;
        originalThrustMax = thrustSettings->thrustMax;
        originalThrustIncrement = thrustSettings->thrustIncrement;
    }

    // The manager lives on the ship and so goes when the ship does. Its OnStart reads rb, and its
    // other methods read focus, so both have to be filled in before they run.
    focusManager = &ship.Add<AbilityFocusManager>();
    focusManager->turnShipScript = ship.Get<TurnShip>();
    focusManager->originalTurnSpeed = originalTurnSpeed;
    focusManager->rb = ship.Get<RigidBody>();
    focusManager->focus = this;

    originalFixedDeltaTime = Global().defaultFixedDeltaTime;
    Global().slowedTimeScale = slowdownFactor;

    if (VelocityHandler* handler = ship.Get<VelocityHandler>()) {
        velocityHandler = handler;
    } else {
        Log::Error("No Velocity Handler Detected!");
    }
    focusManager->velocityHandler = velocityHandler;
    parentGameObject = &ship;
}

// SpawnClones tests isActive before its first afterimage, so the base call comes ahead of
// ActivateFocus.
void AbilityFocus::Activate() {
    Ability::Activate();
    Global().gameTimeIsSlowed = true;
    if (focusManager) focusManager->ActivateFocus();
    if (abilitySFXActivate) abilitySFXActivate->Play();
}

void AbilityFocus::BeginCooldown() {
    if (abilitySFXActivate) abilitySFXActivate->Stop();
    Ability::BeginCooldown();
    Global().gameTimeIsSlowed = false;
    if (focusManager) focusManager->DeactivateFocus();
}

void AbilityFocusManager::Describe(Type<AbilityFocusManager>& type) {
    type.Operation("ActivateFocus", &AbilityFocusManager::ActivateFocus)
        .Operation("DeactivateFocus", &AbilityFocusManager::DeactivateFocus)
        .Operation("PlayerDiesWhileInFocus", &AbilityFocusManager::PlayerDiesWhileInFocus)
        .FindsObject("Virtual Camera - Game Cam Thursting");
}

// Records the camera framing and the body's limits while they are still normal. It has to run
// before the first ActivateFocus, which uses the camera values as its starting point; the body's
// values are later divided by the time scale.
void AbilityFocusManager::OnStart() {
    if (Object* found = TheWorld().Find(kGameCamera)) {
        vcam = found->Get<VirtualCamera>();
        camSettings_transposer = vcam ? vcam->Framing() : nullptr;
    }
    if (const FramingTransposer* framing = camSettings_transposer.Get()) {
        cam_distance_original = framing->cameraDistance;
        cam_trackedObjectOffset_original = framing->trackedObjectOffset;
        cam_lookAheadTime_original = framing->lookaheadTime;
        cam_lookAheadSmoothing_original = framing->lookaheadSmoothing;
        cam_damping_original = framing->xDamping;
    }
    if (rb) {
        originalMaxAngularVelocity = rb->maxAngularVelocity;
        originalAngularDrag = rb->angularDrag;
        originalDrag = rb->drag;
    }
}

// Repeats the reset on each frame for as long as the player is dead. It assigns fixed values and
// adds nothing up, so repeating it does no harm.
void AbilityFocusManager::OnFrame() {
    if (!IsSet(Global().PlayerIsDead)) return;
    Log::Info("Player DEAD YASSO LACK EH AFF!");
    PlayerDiesWhileInFocus();
}

// Builds the easing into slow motion. The startTime of exactly 1 does double duty, because
// ChangeTime also uses it to tell entering from leaving.
void AbilityFocusManager::ActivateFocus() {
    const AbilityFocus& f = *focus;
    Easing easing{.startTime = 1,
                  .endTime = f.slowdownFactor,
                  .duration = f.changeSpeedDuration,
                  .startPID = 0,
                  .endPID = 1,
                  .distStart = cam_distance_original,
                  .distEnd = f.cameraZoomDistance,
                  .lookaheadStart = cam_lookAheadTime_original,
                  .lookaheadEnd = f.lookAheadTime,
                  .smoothStart = cam_lookAheadSmoothing_original,
                  .smoothEnd = f.lookAheadSmoothing,
                  .dampStart = cam_damping_original,
                  .dampEnd = f.damping,
                  .offsetStart = cam_trackedObjectOffset_original,
                  .offsetEnd = f.trackedObjectOffset,
                  .slowmo = 1};
    // Speeds rise by as much as time slows, so the pace in real time is kept: a top speed of 20 at
    // a factor of 0.5 becomes 40, which covers 20 units in a real second.
    if (const ThrustSettings* settings = f.thrustSettings.Get()) {
        easing.maxSpeedEnd = settings->maxSpeedOriginal / f.slowdownFactor;
        easing.thrustMaxEnd = settings->thrustMaxOriginal / f.slowdownFactor;
        easing.thrustIncrementEnd = settings->thrustIncrementOriginal / f.slowdownFactor;
    }
    easing.rateOfFireEnd = f.rateOfFireFocused;
    StartEasing(easing);
    StartRoutine(SpawnClones());
}

// The mirror of ActivateFocus, from the focus values back to the recorded ones. No routine is
// stopped here for the afterimages, since SpawnClones ends by itself once isActive is down.
void AbilityFocusManager::DeactivateFocus() {
    const AbilityFocus& f = *focus;
    Easing easing{.startTime = f.slowdownFactor,
                  .endTime = 1,
                  .duration = f.changeSpeedDuration,
                  .startPID = 1,
                  .endPID = 0,
                  .distStart = f.cameraZoomDistance,
                  .distEnd = cam_distance_original,
                  .lookaheadStart = f.lookAheadTime,
                  .lookaheadEnd = cam_lookAheadTime_original,
                  .smoothStart = f.lookAheadSmoothing,
                  .smoothEnd = cam_lookAheadSmoothing_original,
                  .dampStart = f.damping,
                  .dampEnd = cam_damping_original,
                  .offsetStart = f.trackedObjectOffset,
                  .offsetEnd = cam_trackedObjectOffset_original,
                  .slowmo = 0};
    // The end values come from the stored originals and not from the live settings, which the
    // easing has been overwriting.
    if (const ThrustSettings* settings = f.thrustSettings.Get()) {
        easing.maxSpeedEnd = settings->maxSpeedOriginal;
        easing.thrustMaxEnd = settings->thrustMaxOriginal;
        easing.thrustIncrementEnd = settings->thrustIncrementOriginal;
    }
    easing.rateOfFireEnd = f.rateOfFireOriginal;
    StartEasing(easing);
}

void AbilityFocusManager::StartEasing(const Easing& easing) {
    _startTime = easing.startTime;
    _endTime = easing.endTime;
    _duration = easing.duration;
    _startPIDLerpValue = easing.startPID;
    _endPIDLerpValue = easing.endPID;
    _camDistStart = easing.distStart;
    _camDistEnd = easing.distEnd;
    _camLookaheadStart = easing.lookaheadStart;
    _camLookaheadEnd = easing.lookaheadEnd;
    _camLookSmoothStart = easing.smoothStart;
    _camLookSmoothEnd = easing.smoothEnd;
    _camDampStart = easing.dampStart;
    _camDampEnd = easing.dampEnd;
    _camTrackedOffsetStart = easing.offsetStart;
    _camTrackedOffsetEnd = easing.offsetEnd;
    // The routine gets its own copy of the easing, since the caller's local is gone after the
    // first wait.
    StartRoutine(ChangeTime(easing));
}

// The physics step shrinks with the time scale, so the number of steps in a real second stays the
// same. With a default step of 0.02 and a scale of 0.5, the step is 0.01.
void AbilityFocusManager::SetTimeScale(float scale) {
    GlobalGameVariables& global = Global();
    global.gameplayTimeScale = scale;
    Time().scale = scale;
    Time().step = global.defaultFixedDeltaTime * scale;
}

// Turning speed follows the cube of the scale, so 0.5 gives 0.125, while the body's limits are
// divided by it, so a drag of 1 becomes 2. The division starts from the recorded originals, which
// keeps it from piling up over the frames. The scale must not be zero.
void AbilityFocusManager::ApplyShipValues(float scale, float pidBlend) {
    if (turnShipScript) {
        turnShipScript->slowMotionTurnSpeed = scale * scale * scale;
        turnShipScript->turnPID.controllerLerpValue = pidBlend;
    }
    if (rb) {
        rb->maxAngularVelocity = originalMaxAngularVelocity / scale;
        rb->angularDrag = originalAngularDrag / scale;
        rb->drag = originalDrag / scale;
    }
}

// A single damping value goes to all three axes, matching OnStart, which records xDamping.
void AbilityFocusManager::ApplyCamera(float distance, float lookahead, float smoothing, float dampingValue,
                                      Vec3 offset) {
    FramingTransposer* framing = camSettings_transposer;
    if (!framing) return;
    framing->cameraDistance = distance;
    framing->lookaheadTime = lookahead;
    framing->lookaheadSmoothing = smoothing;
    framing->xDamping = framing->yDamping = framing->zDamping = dampingValue;
    framing->trackedObjectOffset = offset;
}

// Eases time, ship, weapon and camera together over real seconds, then writes the exact end
// values. The duration must be above zero: otherwise the loop never runs, finished stays false and
// the end values are not applied.
Routine AbilityFocusManager::ChangeTime(Easing easing) {
    AbilityFocus& f = *focus;
    float timer = 0;
    bool finished = false;
    // Taken once, before the first change. The velocity is worked out from this on every step, so
    // the scaling does not compound from frame to frame.
    const Vec3 constVelocity = rb ? rb->velocity : kZero;
    Log::Info("Const velocity = ({}, {}, {})", constVelocity.x, constVelocity.y, constVelocity.z);
    while (timer < easing.duration) {
        // While paused nothing is written and the timer stands still, so the easing goes on from
        // the same point afterwards.
        if (IsSet(Global().GameIsPaused)) {
            co_await NextFrame();
            continue;
        }
        // From the ship's death on, the game-over sequence has the time scale to itself.
        if (IsSet(Global().PlayerIsDead)) co_return;
        const float t = std::clamp(timer / easing.duration, 0.0f, 1.0f);
        const float scale = Lerp(easing.startTime, easing.endTime, t);
        SetTimeScale(scale);
        ApplyShipValues(scale, Lerp(easing.startPID, easing.endPID, t));
        // Turns the scale round: with a factor of 0.5, a scale of 0.5 gives 1 and a scale of 1
        // gives 0.5. That is the multiplier needed on the way out, where the speed must come down
        // as time speeds up.
        const float newTime = Toolbox::RemapValues(scale, f.slowdownFactor, 1, 1, f.slowdownFactor);
        Log::Info("newTime = {}", newTime);
        // Entering at speed 10 with a factor of 0.5, the velocity climbs towards 10 / 0.5 = 20.
        // Leaving at 20, it is multiplied by newTime, which falls from 1 towards 0.5, and so goes
        // back towards 10.
        if (rb) rb->velocity = easing.startTime == 1 ? constVelocity / scale : constVelocity * newTime;
        if (velocityHandler) {
            velocityHandler->terminalVelocity = velocityHandler->currentMaxVelocity =
                f.originalMaxSpeed / scale;
            // These are shared settings, written while the easing runs. The originals beside them
            // are left alone, and that is what lets Initialize, Restore and the death path undo
            // this.
            if (ThrustSettings* settings = f.thrustSettings) {
                settings->maxSpeed = f.originalMaxSpeed / scale;
                settings->thrustMax = f.originalThrustMax / scale;
                settings->thrustIncrement = f.originalThrustIncrement / scale;
            }
            if (f.weaponData) f.weaponData->rateOfFire = f.rateOfFireOriginal * scale;
            Log::Info("Max Velocity Updater");
        }
        ApplyCamera(Lerp(easing.distStart, easing.distEnd, t),
                    Lerp(easing.lookaheadStart, easing.lookaheadEnd, t),
                    Lerp(easing.smoothStart, easing.smoothEnd, t), Lerp(easing.dampStart, easing.dampEnd, t),
                    Lerp(easing.offsetStart, easing.offsetEnd, t));
        Use<AudioSystem>().SetParameter("slowmo", easing.slowmo);
        // Real time is used because game time is what is being changed; a scaled timer would make
        // the easing last longer as the game slowed.
        timer += Time().RealDelta();
        if (timer >= easing.duration) finished = true;
        co_await NextFrame();
    }
    // The player may have died during the last wait, and the end values must not then overwrite
    // the reset or the game-over sequence's time scale.
    if (!finished || IsSet(Global().PlayerIsDead)) co_return;
    // Inside the loop t stays below 1, because the timer is tested before each step. Without these
    // lines the values would stop just short of their ends.
    SetTimeScale(easing.endTime);
    ApplyShipValues(easing.endTime, easing.endPID);
    if (velocityHandler) {
        velocityHandler->terminalVelocity = velocityHandler->currentMaxVelocity = easing.maxSpeedEnd;
        if (ThrustSettings* settings = f.thrustSettings) {
            settings->maxSpeed = easing.maxSpeedEnd;
            settings->thrustMax = easing.thrustMaxEnd;
            settings->thrustIncrement = easing.thrustIncrementEnd;
        }
        if (f.weaponData) f.weaponData->rateOfFire = easing.rateOfFireEnd;
        Log::Info("Max Velocity Updater");
    }
    ApplyCamera(easing.distEnd, easing.lookaheadEnd, easing.smoothEnd, easing.dampEnd, easing.offsetEnd);
}

// Returns the handling, thrust, weapon and camera to normal in one go, without easing. The time
// scale itself is left alone, unlike in Restore.
void AbilityFocusManager::PlayerDiesWhileInFocus() {
    AbilityFocus& f = *focus;
    if (f.abilitySFXActivate) f.abilitySFXActivate->Stop();
    // The normal step: the game-over sequence sets the time scale, and physics keeps to it.
    Time().step = Global().defaultFixedDeltaTime;
    // The same values that ApplyShipValues gives at a scale of 1 and a blend of 0.
    if (turnShipScript) {
        turnShipScript->slowMotionTurnSpeed = 1;
        turnShipScript->turnPID.controllerLerpValue = 0;
    }
    if (velocityHandler) {
        if (ThrustSettings* settings = f.thrustSettings) {
            velocityHandler->terminalVelocity = velocityHandler->currentMaxVelocity =
                settings->maxSpeedOriginal;
            settings->maxSpeed = settings->maxSpeedOriginal;
            settings->thrustMax = settings->thrustMaxOriginal;
            settings->thrustIncrement = settings->thrustIncrementOriginal;
        }
        if (f.weaponData) f.weaponData->rateOfFire = f.rateOfFireOriginal;
        Log::Info("Max Velocity Updater");
    }
    ApplyCamera(cam_distance_original, cam_lookAheadTime_original, cam_lookAheadSmoothing_original,
                cam_damping_original, cam_trackedObjectOffset_original);
}

// Three tests are needed because isActive and gameTimeIsSlowed can already be down while the
// easing out still runs; the time scale shows that case. The focus pointer is tested first, as
// Restore goes through it.
void AbilityFocusManager::OnDestroy() {
    // Leaving the scene in the middle of a focus must not carry the slow motion into the next one.
    if (focus && (focus->isActive || Global().gameTimeIsSlowed || Global().gameplayTimeScale != 1)) Restore();
}

// Covers what stays behind when the ship is gone: the global flags and time scale, the shared
// thrust and weapon records, and the sound. The body and the turner are the ship's own components
// and are not touched.
void AbilityFocusManager::Restore() {
    AbilityFocus& f = *focus;
    GlobalGameVariables& global = Global();
    if (f.abilitySFXActivate) f.abilitySFXActivate->Stop();
    f.isActive = false;
    global.gameTimeIsSlowed = false;
    SetTimeScale(1);
    if (ThrustSettings* settings = f.thrustSettings) {
        settings->maxSpeed = settings->maxSpeedOriginal;
        settings->thrustMax = settings->thrustMaxOriginal;
        settings->thrustIncrement = settings->thrustIncrementOriginal;
    }
    if (f.weaponData) f.weaponData->rateOfFire = f.rateOfFireOriginal;
    Use<AudioSystem>().SetParameter("slowmo", 0);
}

// Drops an afterimage every cloneSpawnRate real seconds while the focus is active, so that number
// is a gap and not a frequency. With a gap of 0.2 and a lifetime of 0.6, about three are visible
// at once. A ship without a mesh gets none.
Routine AbilityFocusManager::SpawnClones() {
    const Ref<MeshRenderer> model =
        focus->parentGameObject ? focus->parentGameObject->GetInChildren<MeshRenderer>() : nullptr;
    if (!model) co_return;
    Log::Info("Game object = {}", model->Owner().name);
    while (focus->isActive) {
        const Object& original = model->Owner();
        const Object* holder = original.Parent();
        Object& clone = TheWorld().CreateObject(original.name + " Afterimage");
        // The position is the ship's, but the rotation comes from the mesh's parent when it has
        // one.
        clone.SetPositionAndRotation(focus->parentGameObject->Position(),
                                     holder ? holder->Rotation() : original.Rotation());
        clone.SetLocalScale(original.Scale());
        auto& renderer = clone.Add<MeshRenderer>();
        renderer.mesh = model->mesh;
        renderer.SetMaterial(model->SharedMaterial());
        // Both routines get the same lifetime, so the colour arrives at its end as the afterimage
        // is removed.
        StartRoutine(clone.Add<DestroyAfterSeconds>().DestroyRealtime(focus->cloneLifetime));
        StartRoutine(clone.Add<ChangeColorOverTime>().ChangeColor(
            focus->cloneLifetime, focus->cloneStartColor, focus->cloneEndColor));
        co_await Toolbox::WaitForSecondsRealtime(focus->cloneSpawnRate);
        Log::Info("restarting loop!");
        // The ship's mesh may have gone during the wait, and the next round of the loop reads it
        // straight away.
        if (!model) co_return;
    }
    co_await NextFrame();
}

void ChangeColorOverTime::Describe(Type<ChangeColorOverTime>& type) {
    type.Field("startColor", &ChangeColorOverTime::startColor)
        .Field("endColor", &ChangeColorOverTime::endColor);
}

// Blends from start to end over real seconds: a quarter of a second into a changeTime of 0.5, the
// colour is halfway. A changeTime of zero skips the loop and sets the end colour at once.
Routine ChangeColorOverTime::ChangeColor(float changeTime, Color start, Color end) {
    goRenderer = Owner().Get<Renderer>();
    // The routine runs on the focus manager and may outlive the afterimage: after each wait it looks only at
    // what it holds itself.
    const Ref<Renderer> renderer = goRenderer;
    if (!renderer || !renderer->OwnMaterial()) co_return;
    renderer->OwnMaterial()->SetInt("_FlashBool", 0);
    Log::Info("Changing focus clone color");
    float elapsed = 0;
    while (elapsed < changeTime) {
        // Tested again after each wait, because the afterimage may have been destroyed in the
        // meantime.
        if (!renderer) co_return;
        Log::Info("Changing focus clone color!!!!");
        const Color color = Lerp(start, end, std::clamp(elapsed / changeTime, 0.0f, 1.0f));
        renderer->OwnMaterial()->SetColor("_BaseColor", color);
        renderer->OwnMaterial()->SetColor("_VertexColor01", color);
        elapsed += Time().RealDelta();
        co_await NextFrame();
    }
    if (!renderer) co_return;
    // The last step of the loop falls short of the full time, so the end colour is set outright.
    renderer->OwnMaterial()->SetColor("_BaseColor", end);
    renderer->OwnMaterial()->SetColor("_VertexColor01", end);
}

}  // namespace Tarnwick
