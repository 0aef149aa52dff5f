#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Tarnwick {

class AudioObject;
class TargetList;

/// The bomber's drone: a loop of its own that follows the bomber and grows as the player comes near.
class EnemyBomberAudio : public Component {
public:
    static void Describe(Type<EnemyBomberAudio>& type);

    EnemyBomberAudio();
    ~EnemyBomberAudio() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void PlayAudio();
    void PauseAudio();
    void ResumeAudio();
    void StopAudio();

    /// 0 at `nearRange` or nearer, 1 at `farRange` or further.
    float DroneDistance() const;

    Ref<AudioObject> bomberAudioRef;
    Ref<AudioObject> bomberAudio;
    Ref<TargetList> targetList;
    float farRange = 40;
    float nearRange = 0.2f;

private:
    std::unique_ptr<AudioObject> ownAudio;
};

}  // namespace Tarnwick
