/*
 * Declares the component that carries one round through its private coroutines, which run in their
 * declared order: Round awaits the next three, skipping the banner once all missions are
 * completed, and then starts Play. The public buttons change the state that those coroutines read,
 * while the references are filled through Describe or, for the player and the menu's canvas group,
 * in OnCreate.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/framework/save/game_data.h"

namespace Tarnwick {

class BoolVariable;
class CanvasGroup;
class EventSystem;
class GameAction;
class GameEvent;
class GameObjectPool;
class GlobalGameVariables;
class Image;
class InputPlayer;
class InputPlayerSlot;
class PlayerLoadoutData;
class TutorialHandler;

/// One round, from the scene's load to the start of play: the loadout menu, the switch to play's camera
/// and music, the ship, the first-play tutorial, the mission banner, then the waves and the controls.
class GameFlow : public Component, public ISaveSystem {
public:
    static void Describe(Type<GameFlow>& type);

    void OnCreate() override;
    void OnStart() override;

    // Only raises a flag. The loadout loop sees it and does the launch, so the hiding of the menu
    // stays in one place.
    void Button_StartGame() { startGame = true; }
    void Button_MainMenu();
    void Button_ChangeWeapon(int index);
    void Button_ChangeCharacter(int index);
    void Button_ChangeShip(int index);
    void HideTutorial() { hideTutorial = true; }

    // Both are empty because the choices are read from and written to GameDataHandler's data
    // directly, at the moment they are made or restored.
    void LoadData(GameData& /*data*/) override {}
    void SaveData(GameData& /*data*/) override {}

    Ref<Object> loadoutCam;
    Ref<Object> gameCam;
    bool activate = false;
    Ref<Object> loadoutMenuCanvas;
    Ref<Object> loadoutMenu;
    // Taken from loadoutMenuCanvas in OnCreate and not registered in Describe; it may be null.
    Ref<CanvasGroup> loadoutMenuCanvasGroup;
    Ref<Object> touchCanvasGroup;
    Ref<Object> hud;
    Ref<GameEvent> setDepth;
    Ref<EventSystem> myEventSystem;
    Ref<Object> firstSelectedObject;
    Ref<Object> tutorialGameObject;
    bool startGame = false;
    Ref<GlobalGameVariables> global;
    int playerId = 0;
    Ref<InputPlayer> player;
    Ref<InputPlayerSlot> inputPlayerSlot;
    Ref<PlayerLoadoutData> playerData;
    // These three index the lists in playerData. The Select methods keep them in range, with 0
    // standing for an empty list too.
    int selectedWeaponNum = 0;
    int selectedCharacterNum = 0;
    int selectedShipNum = 0;
    Ref<Image> weaponImage;
    Ref<Image> abilityImage;
    Ref<Image> characterHUDImage;
    Ref<Image> characterBlastoffImage;
    Ref<Image> shipImage;
    Ref<GameObjectPool> playerControllerPool;
    Ref<GameAction> loadTitle;
    Ref<GameEvent> startGameEvent;
    Ref<GameEvent> animateLoadoutMenu;
    Ref<BoolVariable> showTutorialBool;
    Ref<GameEvent> showTutorialEvent;
    bool hideTutorial = false;
    Ref<TutorialHandler> tutorialHandler;
    Ref<GameEvent> enableAllControls;
    Ref<CanvasGroup> missionsCanvasGroup;
    // Seconds between the two mission display events.
    float displayMissionTime = 0;
    Ref<Object> currentMissionMenu;
    Ref<Object> menuItems;
    Ref<Object> selector;
    Ref<GameEvent> turnOnMissionsDisplay;
    Ref<GameEvent> turnOffMissionsDisplay;

private:
    Routine Round();
    Routine LoadoutMenu();
    Routine GameStart();
    Routine MissionBanner();
    Routine Play();

    void SelectFirst();
    void HideLoadoutMenu();
    void SetHudOpacity(float alpha);

    // Each clamps the index, stores it and shows the item.
    void SelectWeapon(int index);
    void SelectCharacter(int index);
    void SelectShip(int index);
};

}  // namespace Tarnwick
