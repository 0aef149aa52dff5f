/*
 * Runs the two first-generation menus, whose buttons reach PlayGame and QuitGame through the
 * operations registered in Describe. Starting loads the next scene; quitting goes through one
 * shared helper that logs and asks the world to end. The main menu also looks up its input player
 * in OnCreate, which its frame check for the pause control dereferences without a test.
 */
#include "game/legacy/first_generation/menus.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/legacy/first_generation/game_manager_old.h"
#include "game/legacy/first_generation/teaser_manager.h"

namespace Tarnwick {
namespace {

void Quit() {
    Log::Info("Quit Game");
    TheWorld().RequestQuit();
}

}  // namespace

void MainMenu::Describe(Type<MainMenu>& type) {
    type.Field("playerId", &MainMenu::playerId)
        .Operation("PlayGame", &MainMenu::PlayGame, Wired("the first-generation menu's Play button"))
        .Operation("QuitGame", &MainMenu::QuitGame, Wired("the first-generation menu's Quit button"));
}

void MainMenu::OnCreate() {
    player = &Use<Input>().Player(playerId);
}

void MainMenu::OnStart() {
    gameManager = GameManagerOld::instance;
    // Without a manager or its teaser manager the lighting is skipped and the menu still works.
    if (gameManager && gameManager->teaserManager) gameManager->teaserManager->LightSettings();
}

void MainMenu::OnFrame() {
    if (player->Pressed("Pause")) PlayGame();
}

void MainMenu::PlayGame() {
    TheWorld().LoadNextScene();
}

void MainMenu::QuitGame() {
    Quit();
}

void TitleMenu::Describe(Type<TitleMenu>& type) {
    type.Operation("PlayGame", &TitleMenu::PlayGame, Wired("the first-generation title's Play button"))
        .Operation("QuitGame", &TitleMenu::QuitGame, Wired("the first-generation title's Quit button"));
}

void TitleMenu::PlayGame() {
    TheWorld().LoadNextScene();
}

void TitleMenu::QuitGame() {
    Quit();
}

}  // namespace Tarnwick
