/*
 * Keeps a bomber's drone playing while it is enabled, and feeds it the bomber's place and distance
 * on each frame. The distance comes from entry 0 of the TargetList on the same object. OnCreate
 * must run first, as the other methods use the audio object it makes.
 */
#include "game/enemies/field/enemy_bomber_audio.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "game/enemies/behaviour/target_list.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {

void EnemyBomberAudio::Describe(Type<EnemyBomberAudio>& type) {
    type.Field("bomberAudioRef", &EnemyBomberAudio::bomberAudioRef, Required)
        .Field("farRange", &EnemyBomberAudio::farRange)
        .Field("nearRange", &EnemyBomberAudio::nearRange)
        .Operation("PlayAudio", &EnemyBomberAudio::PlayAudio)
        .Operation("PauseAudio", &EnemyBomberAudio::PauseAudio)
        .Operation("ResumeAudio", &EnemyBomberAudio::ResumeAudio)
        .Operation("StopAudio", &EnemyBomberAudio::StopAudio)
        .CarriedBy("game", "which plays the bomber's drone");
}

EnemyBomberAudio::EnemyBomberAudio() = default;
// Needs the complete AudioObject, which the header only declares.
EnemyBomberAudio::~EnemyBomberAudio() = default;

void EnemyBomberAudio::OnCreate() {
    targetList = Owner().Get<TargetList>();
    ownAudio = std::make_unique<AudioObject>();
    if (bomberAudioRef) ownAudio->sound = bomberAudioRef->sound;
    bomberAudio = ownAudio.get();
}

void EnemyBomberAudio::OnEnable() {
    bomberAudio->Update3DAttributes(Owner());
    PlayAudio();
}

void EnemyBomberAudio::OnDisable() {
    bomberAudio->Update3DAttributes(Owner());
    StopAudio();
}

float EnemyBomberAudio::DroneDistance() const {
    // Equal ranges would divide by zero; they and a missing distance give 0, the value for a near
    // player.
    if (farRange == nearRange || !targetList || targetList->distances.empty()) return 0;
    // With a range of 0.2 to 40, a distance of 20.1 gives 19.9 / 39.8 = 0.5.
    return Clamp01((targetList->distances[0] - nearRange) / (farRange - nearRange));
}

void EnemyBomberAudio::OnFrame() {
    // Restarts a drone that has ended or failed to start.
    if (!bomberAudio->IsPlaying()) {
        Log::Info("Bomber audio is not playing... Starting it now.");
        PlayAudio();
    }
    bomberAudio->Update3DAttributes(Owner());
    bomberAudio->instance.SetParameter("dronedistance", DroneDistance());
}

void EnemyBomberAudio::PlayAudio() {
    bomberAudio->Play();
}

void EnemyBomberAudio::PauseAudio() {
    bomberAudio->Pause();
}

void EnemyBomberAudio::ResumeAudio() {
    bomberAudio->Resume();
}

void EnemyBomberAudio::StopAudio() {
    bomberAudio->Stop();
}

}  // namespace Tarnwick
