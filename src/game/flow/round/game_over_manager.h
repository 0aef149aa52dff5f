#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class AudioObject;
class GameAction;
class GameEvent;
class ImpulseSource;
class IntVariable;
class ParticleEffect;
class Template;
class VirtualCamera;

/// The end of a round: the blast-off (a shake that builds in extreme slow motion, then the ship gone in a
/// burst), then the end-of-round page and the round's stardust added to the totals.
class GameOverManager : public Component {
public:
    static void Describe(Type<GameOverManager>& type);

    void OnCreate() override;

    void GameOver();

    /// The slow motion of the build-up while it runs.
    bool IsBuildingUp() const { return buildingUp; }

    std::vector<Ref<Object>> objectsToTurnOff;
    float slowMotionTime = 0.01f;
    float countdownTime = 3;
    Ref<GameAction> action;
    Ref<Object> gameOverMenu;
    Ref<VirtualCamera> gameOverCam;
    Ref<Template> particleSystemsPrefab;
    Ref<Object> particleSystems;
    std::vector<Ref<ParticleEffect>> particles;
    Ref<GameEvent> setPlayerShipInactive;
    Ref<ImpulseSource> cameraImpulseSource;
    Ref<AudioObject> blastOffBuildUpAudio;
    Ref<AudioObject> blastOffAudio;
    float timeBeforeHUD = 0;  ///< Real seconds.
    Ref<GameEvent> animateBlastOffHUD;
    Ref<IntVariable> score;
    Ref<Object> touchCanvasGroup;

private:
    Routine GameOverRoutine();
    Routine BlastOff();
    Routine BlastOffHUD();
    Routine EndOfRound();

    bool buildingUp = false;
};

}  // namespace Tarnwick
