/*
 * Changes scenes in two halves, joined by the transition. The action finds the "Loader" object and
 * calls Load, which stores the scene's name, waits and raises the transition event.
 * TransitionManager answers that event by triggering the animation, whose closing animation event
 * calls LoadSceneEvent to save and load. The stored name is all that the second half knows of the
 * first.
 */
#include "game/flow/loading/load_scene.h"

#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "game/framework/events/game_event.h"
#include "game/framework/save/save_system_manager.h"

namespace Tarnwick {

void LoadScene::Describe(Type<LoadScene>& type) {
    type.Field("sceneName", &LoadScene::sceneName)
        .Field("transition", &LoadScene::transition)
        .Operation("LoadSceneEvent", &LoadScene::LoadSceneEvent,
                   Wired("the animation event at the end of the loader's transition"))
        .FindsObject("Loader")
        .CarriedBy("title", "which changes the scene when the player starts a round")
        .CarriedBy("game", "which changes the scene at the end of a round");
}

void LoadScene::OnCreate() {
    // Lets the transition object be kept inactive in the scene until play begins.
    if (transition) transition->SetActive(true);
}

void LoadScene::Load(float loadTime, std::string name, GameEvent* transitionEvent) {
    StartRoutine(LoadRoutine(loadTime, std::move(name), transitionEvent));
}

// Name and event are held by the routine itself, as it outlives the call that started it.
Routine LoadScene::LoadRoutine(float loadTime, std::string name, Ref<GameEvent> transitionEvent) {
    Log::Info("Loading was called successfully");
    // Stored before the wait, so a second request made meanwhile replaces the destination for
    // both.
    sceneName = std::move(name);
    co_await RealSeconds(loadTime);
    // Without an event nothing is raised here, and the load waits until something else calls
    // LoadSceneEvent.
    if (transitionEvent) transitionEvent->Raise();
}

void LoadScene::LoadSceneEvent() {
    // Saving comes before the test for a name, so progress is written even when there is no scene
    // to load.
    if (SaveSystemManager* saves = SaveSystemManager::instance.Get()) saves->SaveGame();
    Log::Info("Saving the game...");
    if (sceneName.empty()) return;
    Log::Info("Now loading {}", sceneName);
    TheWorld().LoadScene(sceneName);
}

void GameAction_LoadScene::Describe(Type<GameAction_LoadScene>& type) {
    type.Field("sceneName", &GameAction_LoadScene::sceneName)
        .Field("loadTime", &GameAction_LoadScene::loadTime)
        .Field("reload", &GameAction_LoadScene::reload)
        .Field("transition", &GameAction_LoadScene::transition, Raises);
}

void GameAction_LoadScene::PerformAction() {
    Log::Info("Performing action");
    // Overwrites the action's own scene name, which keeps the current scene's name from then on.
    if (reload) sceneName = TheWorld().SceneName();
    Object* loader = TheWorld().Find("Loader");
    LoadScene* component = loader ? loader->Get<LoadScene>() : nullptr;
    if (!component) {
        Log::Error("There is no object named \"Loader\" with a scene loader in scene '{}'.",
                   TheWorld().SceneName());
        return;
    }
    component->Load(loadTime, sceneName, transition.Get());
}

void TransitionManager::Describe(Type<TransitionManager>& type) {
    type.Field("transition", &TransitionManager::transition, Required)
        .Operation("StartTransition", &TransitionManager::StartTransition,
                   Wired("the answer to the transition event"))
        .CarriedBy("title", "which plays the transition before a scene change")
        .CarriedBy("game", "which plays the transition before a scene change");
}

void TransitionManager::StartTransition() {
    transition->SetTrigger("Start");
}

}  // namespace Tarnwick
