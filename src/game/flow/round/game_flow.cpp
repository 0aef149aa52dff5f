/*
 * Drives a round as a chain of coroutines: Round prepares the scene, then awaits the loadout menu,
 * the switch to play and, while missions remain, the mission banner, before it starts Play. The
 * menu's buttons run outside that chain and reach it through startGame, which the loadout loop
 * polls. Choices of weapon, pilot and ship go to the save data and to shared variables as well as
 * to the pictures. The pause variables are shared too: the loadout holds the game as paused,
 * GameStart releases it, and Play allows pausing.
 */
#include "game/flow/round/game_flow.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "game/flow/round/tutorial_handler.h"
#include "game/framework/actions/game_action.h"
#include "game/framework/events/game_event_list.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/input_player_slot.h"
#include "game/framework/pools.h"
#include "game/framework/save/game_data_handler.h"
#include "game/presentation/audio/global_music_manager.h"

namespace Tarnwick {
namespace {

constexpr float kGameCameraDistance = 22;
constexpr float kMenuSettleTime = 0.01f;
constexpr float kRestoreWait = 0.1f;
constexpr float kControlsDelay = 1;

GameData& Save() {
    return GameDataHandler::Instance().gameData;
}

/// A valid index into a list of `count` items: anything outside becomes 0.
int Clamped(int index, std::size_t count) {
    // With three items, 2 stays 2 while 3 and -1 both become 0. An empty list also gives 0, which
    // is then no element at all, so At tests for emptiness itself.
    return index < 0 || static_cast<std::size_t>(index) >= count ? 0 : index;
}

// Checks only for an empty list; the index must already have been through Clamped. The result can
// also be null for an entry that is not set, so callers test it.
template <class Item>
Item* At(const std::vector<Ref<Item>>& list, int index) {
    return list.empty() ? nullptr : list[static_cast<std::size_t>(index)].Get();
}

void Show(Image* image, Texture* picture) {
    if (image) image->SetSprite(picture);
}

void Raise(GameEvent* event) {
    if (event) event->Raise();
}

}  // namespace

void GameFlow::Describe(Type<GameFlow>& type) {
    type.Field("loadoutCam", &GameFlow::loadoutCam, Required)
        .Field("gameCam", &GameFlow::gameCam, Required)
        .Field("activate", &GameFlow::activate)
        .Field("loadoutMenuCanvas", &GameFlow::loadoutMenuCanvas, Required)
        .Field("loadoutMenu", &GameFlow::loadoutMenu, Required)
        .Field("touchCanvasGroup", &GameFlow::touchCanvasGroup)
        .Field("hud", &GameFlow::hud, Required)
        .Field("setDepth", &GameFlow::setDepth, Raises)
        .Field("myEventSystem", &GameFlow::myEventSystem, Required)
        .Field("firstSelectedObject", &GameFlow::firstSelectedObject, Required)
        .Field("tutorialGameObject", &GameFlow::tutorialGameObject)
        .Field("global", &GameFlow::global, Required)
        .Field("playerId", &GameFlow::playerId)
        .Field("inputPlayerSlot", &GameFlow::inputPlayerSlot)
        .Field("playerData", &GameFlow::playerData, Required)
        .Field("weaponImage", &GameFlow::weaponImage)
        .Field("abilityImage", &GameFlow::abilityImage)
        .Field("characterHUDImage", &GameFlow::characterHUDImage)
        .Field("characterBlastoffImage", &GameFlow::characterBlastoffImage)
        .Field("shipImage", &GameFlow::shipImage)
        .Field("playerControllerPool", &GameFlow::playerControllerPool, Required)
        .Field("loadTitle", &GameFlow::loadTitle, Required)
        .Field("startGameEvent", &GameFlow::startGameEvent, Raises)
        .Field("animateLoadoutMenu", &GameFlow::animateLoadoutMenu, Raises)
        .Field("showTutorialBool", &GameFlow::showTutorialBool)
        .Field("showTutorialEvent", &GameFlow::showTutorialEvent, Raises)
        .Field("tutorialHandler", &GameFlow::tutorialHandler, Required)
        .Field("enableAllControls", &GameFlow::enableAllControls, Raises)
        .Field("missionsCanvasGroup", &GameFlow::missionsCanvasGroup)
        .Field("displayMissionTime", &GameFlow::displayMissionTime)
        .Field("currentMissionMenu", &GameFlow::currentMissionMenu, Required)
        .Field("menuItems", &GameFlow::menuItems)
        .Field("selector", &GameFlow::selector)
        .Field("turnOnMissionsDisplay", &GameFlow::turnOnMissionsDisplay, RaisesUnanswered)
        .Field("turnOffMissionsDisplay", &GameFlow::turnOffMissionsDisplay, Raises)
        .Operation("Button_StartGame", &GameFlow::Button_StartGame, Wired("the loadout page's Launch button"))
        .Operation("Button_MainMenu", &GameFlow::Button_MainMenu,
                   Wired("the loadout page's way back to the title"))
        .Operation("Button_ChangeWeapon", &GameFlow::Button_ChangeWeapon,
                   Wired("the choice of a weapon in the shop"))
        .Operation("Button_ChangeCharacter", &GameFlow::Button_ChangeCharacter,
                   Wired("the choice of a pilot in the shop"))
        .Operation("Button_ChangeShip", &GameFlow::Button_ChangeShip,
                   Wired("the choice of a ship in the shop"))
        .Operation("HideTutorial", &GameFlow::HideTutorial,
                   MayBeWired("a button that ends the tutorial early"));
    type.CarriedBy("game", "which runs the loadout, the blast-off and the round");
}

void GameFlow::OnCreate() {
    // The loadout starts from track 0; GameStart moves on to the next track when play begins.
    if (global->globalMusicManager) global->globalMusicManager->SetCurrentTrack(0);
    global->gameHasStarted = false;
    player = &Use<Input>().Player(0);
    // Fetched once here because HideLoadoutMenu works on the group. If the canvas has none, that
    // method does nothing.
    loadoutMenuCanvasGroup = loadoutMenuCanvas->Get<CanvasGroup>();
    if (global->PlayerFollowedByMine) global->PlayerFollowedByMine->value = false;
}

void GameFlow::OnStart() {
    StartRoutine(Round());
}

void GameFlow::Button_MainMenu() {
    Log::Info("'Main Menu' button pressed.");
    if (loadTitle) loadTitle->PerformAction();
}

// Stores the clamped index in three places: this component, the save data and, where set, the
// shared variable. A saved index that no longer fits the list is thereby corrected to 0 in the
// save data as well.
void GameFlow::SelectWeapon(int index) {
    const auto& weapons = playerData->weaponList->weapons;
    selectedWeaponNum = Clamped(index, weapons.size());
    Save().lastSelectedWeaponInt = selectedWeaponNum;
    if (playerData->selectedWeaponNum) playerData->selectedWeaponNum->value = selectedWeaponNum;
    // An empty list or entry leaves the old picture in place, although the index has been stored
    // by now.
    if (WeaponData* weapon = At(weapons, selectedWeaponNum))
        Show(weaponImage.Get(), weapon->weaponImage.Get());
}

// Works like SelectWeapon, but fills three pictures: the loadout one from the character's loadout
// image, the HUD and blast-off ones both from the cockpit image.
void GameFlow::SelectCharacter(int index) {
    const auto& characters = playerData->characterList->characters;
    selectedCharacterNum = Clamped(index, characters.size());
    Save().lastSelectedCharacterInt = selectedCharacterNum;
    if (playerData->selectedCharacterNum) playerData->selectedCharacterNum->value = selectedCharacterNum;
    if (CharacterData* character = At(characters, selectedCharacterNum)) {
        Show(abilityImage.Get(), character->characterLoadoutImage.Get());
        Show(characterHUDImage.Get(), character->characterCockpitImage.Get());
        Show(characterBlastoffImage.Get(), character->characterCockpitImage.Get());
    }
}

void GameFlow::SelectShip(int index) {
    const auto& ships = playerData->shipList->ships;
    selectedShipNum = Clamped(index, ships.size());
    Save().lastSelectedShipInt = selectedShipNum;
    if (playerData->selectedShipNum) playerData->selectedShipNum->value = selectedShipNum;
    if (ShipData* ship = At(ships, selectedShipNum)) Show(shipImage.Get(), ship->shipLoadoutImage.Get());
}

// Takes the same path as the restore in LoadoutMenu, so a choice in the shop is clamped, stored
// and shown at once.
void GameFlow::Button_ChangeWeapon(int index) {
    SelectWeapon(index);
}

void GameFlow::Button_ChangeCharacter(int index) {
    Log::Info("'Change Character' button pressed.");
    SelectCharacter(index);
}

void GameFlow::Button_ChangeShip(int index) {
    SelectShip(index);
}

void GameFlow::SetHudOpacity(float alpha) {
    if (CanvasGroup* group = hud ? hud->Get<CanvasGroup>() : nullptr) group->SetAlpha(alpha);
}

// Transparency alone would leave an invisible page that still takes clicks, so interaction and
// raycasts are turned off with it.
void GameFlow::HideLoadoutMenu() {
    if (!loadoutMenuCanvasGroup) return;
    loadoutMenuCanvasGroup->SetAlpha(0);
    loadoutMenuCanvasGroup->SetInteractable(false);
    loadoutMenuCanvasGroup->SetBlocksRaycasts(false);
}

void GameFlow::SelectFirst() {
    // A player quick enough to have opened another page already keeps what that page selected.
    if (loadoutMenu && !loadoutMenu->IsActive()) return;
    Object* selected = myEventSystem->CurrentSelected();
    // Clears before selecting, so the first object is selected afresh; if it already holds the
    // selection, nothing is touched.
    if (!selected || selected != firstSelectedObject.Get()) {
        myEventSystem->ClearSelection();
        myEventSystem->SetSelected(firstSelectedObject.Get());
    }
}

// Each co_await finishes before the next step starts, so the order here is the order of the round.
// The state set up first, with the loadout camera on and the HUD and touch controls hidden, is
// what GameStart and Play later reverse.
Routine GameFlow::Round() {
    loadoutCam->SetActive(true);
    gameCam->SetActive(false);
    SetHudOpacity(0);
    if (touchCanvasGroup) touchCanvasGroup->SetActive(false);
    loadoutMenuCanvas->SetActive(true);

    // Setting startGame beforehand makes the loop in LoadoutMenu end at its first test.
    // LoadoutMenu still has to run, since it restores the saved weapon, pilot and ship; it then
    // costs only its two waits, 0.01 + 0.1 = 0.11 seconds.
    if (global->skipChangeLoadoutMenu) {
        startGame = true;
        HideLoadoutMenu();
        if (global->globalMusicManager) global->globalMusicManager->StopMusic();
    }

    co_await LoadoutMenu();
    co_await GameStart();
    if (!Save().allMissionsCompleted) co_await MissionBanner();
    // Started rather than awaited, so Round ends here while Play goes on through its delay by
    // itself.
    StartRoutine(Play());
}

Routine GameFlow::LoadoutMenu() {
    Raise(GameEventList::Instance().richPresenceLoadout.Get());
    co_await Seconds(kMenuSettleTime);
    SelectFirst();

    // Goes through the Select methods instead of copying the numbers, so that saved values are
    // clamped and the shared variables and pictures agree with them.
    SelectWeapon(Save().lastSelectedWeaponInt);
    SelectCharacter(Save().lastSelectedCharacterInt);
    SelectShip(Save().lastSelectedShipInt);

    co_await Seconds(kRestoreWait);
    // Repeated after the wait, in case the selection was lost or changed meanwhile.
    SelectFirst();

    // Ends in one of two ways: the UIStart press below, or startGame set by Button_StartGame,
    // which is noticed on the next pass.
    while (!startGame) {
        // The page must be active, so a UIStart press while another page has replaced it does not
        // launch the round.
        if (loadoutMenu->IsActive() && player->Pressed("UIStart")) {
            Log::Info("Start the game!");
            startGame = true;
            break;
        }
        // Written anew each frame, so the game stays marked as paused for as long as the menu
        // waits, whatever else clears the variable. GameStart sets it back to false.
        if (global->GameIsPaused) global->GameIsPaused->value = true;
        co_await NextFrame();
    }

    HideLoadoutMenu();
    loadoutMenu->SetActive(false);
}

Routine GameFlow::GameStart() {
    Raise(GameEventList::Instance().richPresenceMainGame.Get());

    if (GlobalMusicManager* music = global->globalMusicManager.Get(); music && music->musicList) {
        // The next track is chosen before the music stops; it is then set and played in that
        // order.
        const int next = music->musicList->GetNextTrack();
        music->StopMusic();
        music->SetCurrentTrack(next);
        music->PlayMusic();
    }

    loadoutCam->SetActive(false);
    gameCam->SetActive(true);
    if (auto* body = gameCam->GetInChildren<FramingTransposer>()) body->cameraDistance = kGameCameraDistance;

    Raise(animateLoadoutMenu.Get());
    SetHudOpacity(1);
    Raise(setDepth.Get());
    // Ends the hold that the loadout loop kept up, before the ship is taken from the pool.
    if (global->GameIsPaused) global->GameIsPaused->value = false;

    playerControllerPool->SpawnPool();
    // Without a shared position the ship appears at the origin.
    const Vec3 start = global->PlayerPosition ? global->PlayerPosition->Value : kZero;
    playerControllerPool->GetPooledObject(start, kNoRotation);

    // A first play shows the touch controls early, because the tutorial runs before Play would
    // show them. The round waits here until the tutorial returns.
    if (!Save().tutorialComplete) {
        if (touchCanvasGroup) touchCanvasGroup->SetActive(true);
        co_await tutorialHandler->IStartTutorial();
    }
}

Routine GameFlow::MissionBanner() {
    if (currentMissionMenu) currentMissionMenu->SetActive(true);
    Raise(turnOnMissionsDisplay.Get());
    // The designer's time sets how long the banner stays before its closing event, and it delays
    // Play by as much.
    co_await Seconds(displayMissionTime);
    Raise(turnOffMissionsDisplay.Get());
}

Routine GameFlow::Play() {
    Raise(startGameEvent.Get());
    global->gameHasStarted = true;
    // Pausing is allowed from here on, a second before the controls come.
    // GameManager::TimeScaleInForce also relies on this: it lets GameIsPaused stop time only while
    // this is true.
    if (global->GameCanBePaused) global->GameCanBePaused->value = true;
    co_await Seconds(kControlsDelay);
    if (touchCanvasGroup) touchCanvasGroup->SetActive(true);
    Raise(enableAllControls.Get());
}

}  // namespace Tarnwick
