/*
 * Prepares frame rate and random seed, then waits for events: each public operation answers one,
 * either by performing a designer's action list or by freezing time briefly. The time scale is the
 * state they share, so the scene changes reset it to 1 and the freeze asks TimeScaleInForce what
 * to return to.
 */
#include "game/flow/round/game_manager.h"

#include "engine/content/type.h"
#include "engine/platform/screen.h"
#include "game/flow/round/game_over_manager.h"
#include "game/framework/actions/game_action.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/stage/seed_data.h"

namespace Tarnwick {
namespace {

constexpr int kFrameRate = 60;

}  // namespace

void GameManager::Describe(Type<GameManager>& type) {
    type.Field("global", &GameManager::global, Required)
        .Field("EndGameSceneActions", &GameManager::EndGameSceneActions)
        .Field("LoadTitleSceneActions", &GameManager::LoadTitleSceneActions, Required)
        .Field("RestartGameSceneActions", &GameManager::RestartGameSceneActions, Required)
        .Field("glitchTime", &GameManager::glitchTime)
        .Operation("EndGame", &GameManager::EndGame, Wired("the answer to the player ship's death"))
        .Operation("LoadMenu", &GameManager::LoadMenu, Wired("the answer to the load-title event"))
        .Operation("RestartGame", &GameManager::RestartGame, Wired("the answer to the reload-scene event"))
        .Operation("StartGlitch", &GameManager::StartGlitch, Wired("the answer to an enemy's death"))
        .CarriedBy("game", "which runs the end, restart and return to the title")
        .FindsObject("Loader");
}

void GameManager::OnCreate() {
    Screen& screen = Use<Screen>();
    screen.SetVSync(false);
    screen.frameCap = kFrameRate;
    if (global->SeedData) global->SeedData->SetSeed();
}

// Pausing is withdrawn before the actions run, so from then on TimeScaleInForce no longer lets the
// pause variable stop time.
void GameManager::EndGame() {
    if (global->GameCanBePaused) global->GameCanBePaused->value = false;
    PerformActions(EndGameSceneActions);
}

void GameManager::LoadMenu() {
    // Either scene change may be asked for while time is stopped or slowed; the scale is reset
    // first so that the actions run at normal pace.
    Time().scale = 1;
    PerformActions(LoadTitleSceneActions);
}

void GameManager::RestartGame() {
    Time().scale = 1;
    PerformActions(RestartGameSceneActions);
}

void GameManager::StartGlitch() {
    StartRoutine(Glitch());
}

// The tests run by priority: an open pause page beats the slow motion, and that beats the gameplay
// scale. Being static, it reads the shared instance instead of the global field.
float GameManager::TimeScaleInForce() {
    const GlobalGameVariables& shared = GlobalGameVariables::Instance();
    // The loadout page holds the round as paused too, but the game runs on behind it; only the pause page,
    // which comes once the round can be paused, stops time.
    const bool pausePage = shared.GameCanBePaused && shared.GameCanBePaused->value;
    if (pausePage && shared.GameIsPaused && shared.GameIsPaused->value) return 0;
    const auto* gameOver = TheWorld().FindComponent<GameOverManager>();
    if (gameOver && gameOver->IsBuildingUp()) return gameOver->slowMotionTime;
    return shared.gameplayTimeScale;
}

Routine GameManager::Glitch() {
    Time().scale = 0;
    // Measured on the real clock, since game time stands still at scale 0 and a wait on it would
    // not end. With the default glitchTime of 1 the freeze lasts one real second.
    const double until = Time().RealNow() + glitchTime;
    while (Time().RealNow() < until) co_await NextFrame();
    // A pause, the Focus slow motion or the blast-off may have begun meanwhile; they keep their pace.
    Time().scale = TimeScaleInForce();
}

}  // namespace Tarnwick
