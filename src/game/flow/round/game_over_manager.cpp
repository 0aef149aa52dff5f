/*
 * Plays the end of a round as a chain of routines. GameOver starts the chain, which hides the
 * touch controls, waits for BlastOff to finish and then hands over to EndOfRound for the menu and
 * the totals. BlastOff mixes two clocks: its build-up is timed in real seconds because the time
 * scale is lowered meanwhile, while the waits before and after it run on game time. It also writes
 * engine-wide state, the time scale and the impulse setting, so the order of its steps matters.
 */
#include "game/flow/round/game_over_manager.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/type.h"
#include "engine/particles/particle_effect.h"
#include "game/framework/actions/game_action.h"
#include "game/framework/events/game_event_list.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/toolbox.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {
namespace {

constexpr float kPauseBeforeShake = 0.2f;
constexpr float kDecayShare = 0.25f;

void Raise(GameEvent* event) {
    if (event) event->Raise();
}

}  // namespace

void GameOverManager::Describe(Type<GameOverManager>& type) {
    type.Field("objectsToTurnOff", &GameOverManager::objectsToTurnOff, Required)
        .Field("slowMotionTime", &GameOverManager::slowMotionTime)
        .Field("countdownTime", &GameOverManager::countdownTime)
        .Field("action", &GameOverManager::action)
        .Field("gameOverMenu", &GameOverManager::gameOverMenu)
        .Field("gameOverCam", &GameOverManager::gameOverCam)
        .Field("particleSystemsPrefab", &GameOverManager::particleSystemsPrefab, Required)
        .Field("particles", &GameOverManager::particles)
        .Field("setPlayerShipInactive", &GameOverManager::setPlayerShipInactive, Raises)
        .Field("cameraImpulseSource", &GameOverManager::cameraImpulseSource)
        .Field("blastOffBuildUpAudio", &GameOverManager::blastOffBuildUpAudio)
        .Field("blastOffAudio", &GameOverManager::blastOffAudio)
        .Field("timeBeforeHUD", &GameOverManager::timeBeforeHUD)
        .Field("animateBlastOffHUD", &GameOverManager::animateBlastOffHUD, Raises)
        .Field("score", &GameOverManager::score, Required)
        .Field("touchCanvasGroup", &GameOverManager::touchCanvasGroup, Required)
        .Operation("GameOver", &GameOverManager::GameOver, Wired("the answer to the player ship's death"))
        .CarriedBy("game", "which ends the round when the ship dies");
}

void GameOverManager::OnCreate() {
    // BlastOff turns this on and does not turn it off again, so a new manager starts by clearing
    // it.
    Use<Impulses>().ignoreTimeScale = false;
    // The burst is built once, hidden, and only placed when BlastOff needs it. The prefab is
    // dereferenced unchecked, so it must be set.
    particleSystems = &TheWorld().Instantiate(*particleSystemsPrefab);
    particleSystems->SetActive(false);
}

void GameOverManager::GameOver() {
    // Each call runs the whole sequence and adds the score to the totals, so call it once per
    // round.
    StartRoutine(GameOverRoutine());
}

Routine GameOverManager::GameOverRoutine() {
    if (touchCanvasGroup) touchCanvasGroup->SetActive(false);
    co_await BlastOff();
    StartRoutine(EndOfRound());
}

Routine GameOverManager::BlastOffHUD() {
    // Runs beside BlastOff and counts from its start; real time keeps the slow motion from
    // stretching the wait.
    co_await Toolbox::WaitForSecondsRealtime(timeBeforeHUD);
    Raise(animateBlastOffHUD.Get());
}

Routine GameOverManager::BlastOff() {
    StartRoutine(BlastOffHUD());
    Use<Impulses>().ignoreTimeScale = true;
    co_await Seconds(kPauseBeforeShake);

    if (cameraImpulseSource) {
        ImpulseDefinition& impulse = cameraImpulseSource->impulseDefinition;
        impulse.attackTime = countdownTime;
        impulse.sustainTime = 0;
        // The attack lasts as long as the real-time wait below, so the shake grows until the
        // blast. With the default countdown of 3 the decay is 0.75.
        impulse.decayTime = countdownTime * kDecayShare;
        const Object* view = TheWorld().FindWithTag("MainCamera");
        cameraImpulseSource->GenerateImpulse(view ? view->Forward() : kForward);
    }

    Time().scale = slowMotionTime;
    buildingUp = true;
    if (blastOffBuildUpAudio) blastOffBuildUpAudio->PlaySingle(Owner());
    // This wait has to be in real time: at the default scale of 0.01, 3 seconds of game time would
    // take 300 real ones.
    co_await RealSeconds(countdownTime);

    if (blastOffAudio) blastOffAudio->PlaySingle(Owner());
    buildingUp = false;
    Time().scale = 1;
    Raise(setPlayerShipInactive.Get());

    GlobalGameVariables& global = GlobalGameVariables::Instance();
    particleSystems->SetActive(true);
    particleSystems->SetPositionAndRotation(
        global.PlayerPosition ? global.PlayerPosition->Value : kZero,
        FromEuler(global.PlayerRotation ? global.PlayerRotation->Value : kZero));
    for (Object* child : particleSystems->Children()) {
        if (auto* effect = child->Get<ParticleEffect>()) {
            effect->Play();
            Log::Info("playing particle system!");
        }
    }

    // The scale is 1 again, so the burst gets the countdown's length once more in game time before
    // the objects vanish and the menu can open.
    co_await Seconds(countdownTime);
    for (const Ref<Object>& each : objectsToTurnOff) {
        if (each) each->SetActive(false);
    }
}

Routine GameOverManager::EndOfRound() {
    if (gameOverMenu) gameOverMenu->SetActive(true);
    GameData& save = GameDataHandler::Instance().gameData;
    // Totals stop at the largest number a save holds rather than turning negative.
    save.stardustCollected = SaturatingAdd(save.stardustCollected, score->value);
    save.stardustCollectedAllTime = SaturatingAdd(save.stardustCollectedAllTime, score->value);
    // Tests the total just updated, not the moment of crossing: with 1000 needed, 950 plus a score
    // of 80 raises the event, and so does every later round that ends above 1000.
    if (save.stardustCollectedAllTime >= save.collectTotalStardustNeeded)
        Raise(GameEventList::Instance().achievementCollectTotalStardust.Get());
    co_await NextFrame();
}

}  // namespace Tarnwick
