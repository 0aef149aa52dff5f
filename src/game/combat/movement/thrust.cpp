/*
 * Turns the thrusting flag into force, drag, exhaust, camera shake and engine sound. OnCreate
 * gathers the particle effects, the body and the velocity handler. OnFrame copies the settings
 * asset into the working values and chooses the exhaust's clock, while OnStep ramps the force and
 * hands over to Thrusters. Two flags remember that the sound and the shake have begun, so each
 * starts once per burn.
 */
#include "game/combat/movement/thrust.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/type.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/rigid_body.h"
#include "game/combat/abilities/ability.h"
#include "game/combat/movement/velocity_handler.h"
#include "game/combat/shared.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/object_details.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {
namespace {

/// The pilot of the loadout, if it is the one whose exhaust keeps real time.
const CharacterData* SelectedChameleon() {
    const GlobalGameVariables& global = GlobalGameVariables::Instance();
    const PlayerLoadoutData* loadout = global.playerData;
    if (!loadout || !loadout->characterList || !loadout->selectedCharacterNum || !global.characters.chameleon)
        return nullptr;
    const auto& characters = loadout->characterList->characters;
    const int index = loadout->selectedCharacterNum->value;
    // An index outside the list and an empty slot both count as no match.
    if (index < 0 || index >= static_cast<int>(characters.size()) || !characters[index]) return nullptr;
    const CharacterData* selected = characters[index];
    // Compares names, not pointers, so another asset with the same characterName matches too.
    return selected->characterName == global.characters.chameleon->characterName ? selected : nullptr;
}

}  // namespace

void Thrust::Describe(Type<Thrust>& type) {
    type.Field("shipExhaust", &Thrust::shipExhaust)
        .Field("exhaustStartSizeOn", &Thrust::exhaustStartSizeOn)
        .Field("objectDirection", &Thrust::objectDirection)
        .Field("thrustSettings", &Thrust::thrustSettings)
        .Field("velocityHandler", &Thrust::velocityHandler)
        .Field("thrustAudio", &Thrust::thrustAudio)
        .Field("cameraImpulseSource", &Thrust::cameraImpulseSource)
        .Field("shakeUICam", &Thrust::shakeUICam, Raises)
        .Operation("Spawn", &Thrust::Spawn)
        .Operation("PauseAudio", &Thrust::PauseAudio)
        .Operation("ResumeAudio", &Thrust::ResumeAudio)
        .Operation("StopAudio", &Thrust::StopAudio);
}

void Thrust::OnCreate() {
    // Sized to match shipExhaust, with null left for an empty slot, which is why later loops test
    // each entry.
    shipExhaustParticles.assign(shipExhaust.size(), nullptr);
    for (std::size_t i = 0; i < shipExhaust.size(); ++i) {
        Object* exhaust = shipExhaust[i];
        if (!exhaust) continue;
        exhaust->SetLocalPosition(kZero);
        exhaust->SetLocalRotation(kNoRotation);
        shipExhaustParticles[i] = exhaust->Get<ParticleEffect>();
    }
    // Despite its name, isPlayer holds an object type. It has to be set before
    // SetParticleTimeScale, which does nothing without it.
    if (const auto* details = Owner().Get<ObjectDetails>()) isPlayer = details->objectType;
    SetParticleTimeScale(false);
    rb = Owner().Get<RigidBody>();
    if (!velocityHandler) velocityHandler = Owner().Get<VelocityHandler>();
}

void Thrust::OnDisable() {
    StopAudio();
    // With the flag cleared, the first thrusting step after the object is enabled again plays the
    // sound anew.
    audioIsPlaying = false;
}

void Thrust::Spawn() {
    // Tries again for a handler that OnCreate did not find.
    if (!velocityHandler) velocityHandler = Owner().Get<VelocityHandler>();
    thrusting = false;
    UpdateThrustSettings();
}

void Thrust::SetParticleTimeScale(bool unscaled) {
    if (!isPlayer || isPlayer->name != "Player_Tag" || !SelectedChameleon()) return;
    for (ParticleEffect* particles : shipExhaustParticles) {
        if (particles) particles->unscaledTime = unscaled;
    }
}

void Thrust::UpdateThrustSettings() {
    if (!thrustSettings) return;
    maxSpeed = thrustSettings->maxSpeed;
    // Passed on at every reload, so a change in the settings asset reaches the velocity handler by
    // the next frame.
    if (velocityHandler) velocityHandler->terminalVelocity = maxSpeed;
    thrustMax = thrustSettings->thrustMax;
    thrustIncrement = thrustSettings->thrustIncrement;
    // The drags come through optional variables; if one is missing, the previous value stays, at
    // first the header's default.
    if (thrustSettings->thrustDragVariable) thustDrag = thrustSettings->thrustDragVariable->Value;
    if (thrustSettings->driftDragVariable) driftDrag = thrustSettings->driftDragVariable->Value;
    startSpeed = thrustSettings->shipExhaustStartSpeed;
    startLifetime = thrustSettings->shipExhaustStartLifetime;
}

void Thrust::OnFrame() {
    const BoolVariable* paused = GlobalGameVariables::Instance().GameIsPaused;
    const bool gameIsPaused = paused && paused->value;
    // isPaused records that a pause has been handled. Entering a pause puts the exhaust on scaled
    // time; leaving it puts the exhaust on unscaled time, and from the next frame the pilot's
    // ability, if there is one, decides again.
    if (!isPaused) {
        if (const CharacterData* chameleon = SelectedChameleon(); chameleon && chameleon->ability)
            SetParticleTimeScale(chameleon->ability->isActive);
        if (gameIsPaused) {
            SetParticleTimeScale(false);
            isPaused = true;
        }
    } else if (!gameIsPaused) {
        SetParticleTimeScale(true);
        isPaused = false;
    }
    UpdateThrustSettings();
    if (thrustAudio) thrustAudio->Update3DAttributes(Owner());
}

void Thrust::OnStep() {
    if (thrusting) {
        // With a thrustMax of 20 and an increment of 2, full force is reached on the tenth step.
        thrust = std::min(thrustMax, thrust + thrustIncrement);
        Thrusters(thustDrag, exhaustStartSizeOn);
        if (!camIsShaking) {
            camIsShaking = true;
            if (shakeUICam) shakeUICam->Raise();
            if (cameraImpulseSource) ShakeCamera(*cameraImpulseSource);
        }
        if (!audioIsPlaying) {
            audioIsPlaying = true;
            if (thrustAudio) thrustAudio->Play();
        }
    } else {
        // Starting from zero makes the next burn ramp up afresh, and Thrusters adds no force
        // meanwhile.
        thrust = 0;
        // A size of 0 hides the exhaust, although its emission rate stays the same.
        Thrusters(driftDrag, 0);
        camIsShaking = false;
        if (audioIsPlaying) {
            audioIsPlaying = false;
            StopAudio();
        }
    }
}

void Thrust::Thrusters(float drag, float exhaustSize) {
    if (rb) rb->drag = drag;
    for (ParticleEffect* particles : shipExhaustParticles) {
        if (!particles) continue;
        particles->startSize = {exhaustSize, exhaustSize};
        particles->startSpeed = {startSpeed, startSpeed};
        particles->startLifetime = {startLifetime, startLifetime};
        particles->rateOverTime = 100;
    }
    // Dividing by the time scale strengthens the push as play slows: at a scale of 0.5 the force
    // doubles.
    if (rb && objectDirection) rb->AddForce(objectDirection->Up() * thrust / GameplayTimeScale());
}

void Thrust::PauseAudio() {
    if (thrustAudio) thrustAudio->Pause();
}

void Thrust::ResumeAudio() {
    if (thrustAudio) thrustAudio->Resume();
}

void Thrust::StopAudio() {
    if (thrustAudio) thrustAudio->Stop();
}

float Thrust::AddThrust(float value) const {
    // Only computes: thrust itself is left unchanged.
    return std::min(value, thrustMax);
}

Routine Thrust::ChangeMaxSpeed(float speed) {
    maxSpeed = speed;
    if (thrustSettings) {
        while (maxSpeed > thrustSettings->maxSpeed) maxSpeed -= 0.1f;
    }
    co_return;
}

void Thrust::ShakeVCam(float amplitude, float frequency) {
    if (!noise) return;
    noise->amplitudeGain = amplitude;
    noise->frequencyGain = frequency;
}

}  // namespace Tarnwick
