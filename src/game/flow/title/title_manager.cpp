/*
 * Runs the press-start screen and the main menu as one routine, which OnStart starts and which is
 * resumed across frames. Title reads showTitleScreen: when it is set, it waits for TitleScreen to
 * end, and on both paths it then brings up the menu, the music and the first selection.
 * TitleScreen and the login flow share startButtonPressed and isLoggingIn, through which the
 * login's answer ends the wait or permits another press. Playing and logging out change scene
 * through LoadThroughLoader, while quitting waits a fixed time and then asks the world to quit.
 */
#include "game/flow/title/title_manager.h"

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/localisation/localised_text.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "game/flow/loading/load_scene.h"
#include "game/framework/events/game_event_list.h"
#include "game/framework/game_platforms.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/save/save_system_manager.h"
#include "game/framework/stage/seed_data.h"
#include "game/interface/menus/modular_ui_menu.h"
#include "game/presentation/audio/audio_object.h"
#include "game/presentation/audio/global_music_manager.h"

namespace Tarnwick {
namespace {

// Seconds between showing the title objects and the first poll of the start button.
constexpr float kTitleScreenDelay = 0.25f;
constexpr float kQuitDelay = 1.4f;

// On these platforms a press of start only asks for a login, whose answer ends the title screen;
// elsewhere the press ends it directly.
bool UsesOnlineServices(platforms platform) {
    return platform == platforms::EpicPC || platform == platforms::EpicAndroid ||
           platform == platforms::EpicIOS;
}

}  // namespace

void TitleManager::Describe(Type<TitleManager>& type) {
    // Fields left out here, such as player, startButtonPressed and the two selection fields, are
    // run-time state that code fills in. The name Loader has to match the one that
    // LoadThroughLoader searches for.
    type.Field("global", &TitleManager::global, Required)
        .Field("myEventSystem", &TitleManager::myEventSystem, Required)
        .Field("firstButton", &TitleManager::firstButton, Required)
        .Field("MainGameSceneName", &TitleManager::MainGameSceneName, Required)
        .Field("LoadoutSceneName", &TitleManager::LoadoutSceneName)
        .Field("TitleSceneName", &TitleManager::TitleSceneName)
        .Field("startTransitionEvent", &TitleManager::startTransitionEvent, Required, Raises)
        .Field("startLoginEvent", &TitleManager::startLoginEvent, RaisesUnanswered)
        .Field("isLoggingIn", &TitleManager::isLoggingIn)
        .Field("musicManager", &TitleManager::musicManager, Required)
        .Field("UIConfirmBig", &TitleManager::UIConfirmBig)
        .Field("UIConfirmSmall", &TitleManager::UIConfirmSmall)
        .Field("UIHover", &TitleManager::UIHover)
        .Field("UIBack", &TitleManager::UIBack)
        .Field("mainMenuButtonPlay", &TitleManager::mainMenuButtonPlay)
        .Field("mainMenuButtonSettings", &TitleManager::mainMenuButtonSettings)
        .Field("mainMenuButtonWishlist", &TitleManager::mainMenuButtonWishlist)
        .Field("mainMenuButtonExit", &TitleManager::mainMenuButtonExit)
        .Field("buttonPlay", &TitleManager::buttonPlay)
        .Field("buttonSettings", &TitleManager::buttonSettings)
        .Field("buttonWishlist", &TitleManager::buttonWishlist)
        .Field("buttonExit", &TitleManager::buttonExit)
        .Field("demoMode", &TitleManager::demoMode)
        .Field("showTutorialMenu", &TitleManager::showTutorialMenu, Required)
        .Field("showTitleScreen", &TitleManager::showTitleScreen, Required)
        .Field("vcamTitle", &TitleManager::vcamTitle, Required)
        .Field("vcamMainMenu", &TitleManager::vcamMainMenu, Required)
        .Field("mainMenu", &TitleManager::mainMenu, Required)
        .Field("titleScreenObjects", &TitleManager::titleScreenObjects, Required)
        .Operation("PlayGame", &TitleManager::PlayGame, Wired("the main menu's Play button"))
        .Operation("QuitGame", &TitleManager::QuitGame, Wired("the main menu's Quit button"))
        .Operation("LogoutOfEpicAccount", &TitleManager::LogoutOfEpicAccount,
                   MayBeWired("the logout button of online-services builds"))
        .Operation("StartButtonPressed", &TitleManager::StartButtonPressed,
                   MayBeWired("the online-services login flow"))
        .Operation("IsLoggingIn", &TitleManager::IsLoggingIn, MayBeWired("the answer to a failed login"))
        .CarriedBy("title", "which runs the press-start screen and the main menu")
        .FindsObject("Loader");
}

void TitleManager::OnCreate() {
    // TitleScreen polls this player every frame, so it is set before OnStart starts the routine.
    player = &Use<Input>().Player(0);
    if (global->SeedData) global->SeedData->SetSeed();
    // Only the desktop build steers menus with a free pointer from the start.
    const bool desktop = GamePlatforms::Instance().currentPlatform == platforms::Steam;
    Use<Input>().SetPointerLocked(!desktop);
    musicManager->SetCurrentTrack(0);
}

void TitleManager::OnStart() {
    StartRoutine(Title());
}

// Records a selection only when it changes, so the last one stays the previous distinct one. If A
// is selected and then B for ten frames, last holds A and recent holds B throughout; a cleared
// selection counts as a change too.
void TitleManager::OnFrame() {
    Object* selected = myEventSystem->CurrentSelected();
    if (selected != currentSelectedGameObject_Recent.Get()) {
        lastSelectedGameObject = currentSelectedGameObject_Recent;
        currentSelectedGameObject_Recent = selected;
    }
}

Routine TitleManager::Title() {
    // The intro and a logout set this flag and TitleScreen clears it, so a load that finds it
    // cleared goes straight to the menu.
    if (showTitleScreen->value) {
        if (auto* menu = mainMenu->Get<ModularUIMenu>()) menu->deactivateOnStart = true;
        vcamMainMenu->SetActive(false);
        vcamTitle->SetActive(true);
        // The title asks for the save to be loaded on this path only, before the player can press
        // start; without a save manager the step is skipped.
        if (SaveSystemManager* saves = SaveSystemManager::instance.Get()) saves->LoadGame();
        co_await TitleScreen();
    }

    if (GameEvent* presence = GameEventList::Instance().richPresenceTitleScreen.Get()) presence->Raise();
    // Both paths meet here, so everything from this point has to work whether or not the
    // press-start screen was shown.
    mainMenu->SetActive(true);
    musicManager->PlayMusic();
    vcamTitle->SetActive(false);
    vcamMainMenu->SetActive(true);
    myEventSystem->ClearSelection();
    myEventSystem->SetSelected(firstButton.Get());
    const std::pair<Text*, const Term*> labels[] = {{buttonPlay.Get(), &mainMenuButtonPlay},
                                                    {buttonSettings.Get(), &mainMenuButtonSettings},
                                                    {buttonWishlist.Get(), &mainMenuButtonWishlist},
                                                    {buttonExit.Get(), &mainMenuButtonExit}};
    for (const auto& [label, term] : labels) {
        // A label that is not wired, or one whose term is empty, keeps what the content gave it.
        if (!label || term->Empty()) continue;
        // A label that follows the language keeps doing so.
        if (auto* localised = label->Owner().Get<LocalisedText>())
            localised->SetTerm(term->key);
        else
            label->SetText(term->Translated());
    }

    // In demo mode the tutorial flag goes up in the same step as the menu, otherwise one frame
    // after it.
    if (!demoMode) co_await NextFrame();
    showTutorialMenu->value = true;
}

Routine TitleManager::TitleScreen() {
    for (const Ref<Object>& shown : titleScreenObjects) {
        if (shown) shown->SetActive(true);
    }
    co_await Seconds(kTitleScreenDelay);

    const platforms platform = GamePlatforms::Instance().currentPlatform;
    // The wait ends in two ways: the break below, where no login is needed, or
    // StartButtonPressed(true) from the login flow.
    while (!startButtonPressed) {
        // Checked every frame, so music that begins while this screen is up is stopped as well.
        if (musicManager->IsPlaying()) musicManager->StopMusic();
        // isLoggingIn keeps a second press from raising another login; IsLoggingIn(false) makes
        // start count again.
        if (player->Pressed("UITitleScreenStart") && !isLoggingIn) {
            isLoggingIn = true;
            if (!UsesOnlineServices(platform)) break;
            if (startLoginEvent) startLoginEvent->Raise();
        }
        co_await NextFrame();
    }

    if (GameEvent* pressed = GameEventList::Instance().PressButtonStart.Get()) pressed->Raise();
    // Already true when the login ended the loop; the break leaves it false, so both ways out end
    // in the same state.
    startButtonPressed = true;
    Log::Info("Title start pressed!");
    showTitleScreen->value = false;
}

// Looks the loader up by name on each call. If the object or its LoadScene is absent, it logs an
// error and the current scene stays.
void TitleManager::LoadThroughLoader(const std::string& sceneName) {
    Object* loader = TheWorld().Find("Loader");
    LoadScene* component = loader ? loader->Get<LoadScene>() : nullptr;
    if (!component) return Log::Error("The title has no object named \"Loader\" with a scene loader.");
    component->Load(0, sceneName, startTransitionEvent.Get());
}

void TitleManager::PlayGame() {
    global->skipChangeLoadoutMenu = false;
    // An unset debugMode counts as off, which leads to the main game scene.
    const bool debug = global->debugMode && global->debugMode->value;
    LoadThroughLoader(debug ? LoadoutSceneName : MainGameSceneName);
}

void TitleManager::QuitGame() {
    Log::Info("Quit Game");
    // No scene loader takes part in quitting, so the transition is raised here and Quit gives it
    // 1.4 seconds before the request.
    startTransitionEvent->Raise();
    StartRoutine(Quit());
}

Routine TitleManager::Quit() {
    co_await Seconds(kQuitDelay);
    TheWorld().RequestQuit();
}

void TitleManager::LogoutOfEpicAccount() {
    // Set before the load, because the reloaded scene's Title reads it to decide whether to show
    // the press-start screen.
    showTitleScreen->value = true;
    LoadThroughLoader(TitleSceneName);
}

}  // namespace Tarnwick
