/*
 * Declares the component that takes the player from the press-start screen to the main menu and on
 * to a round or out of the game. Its private routines run over many frames, and the public flags
 * are how the login flow reaches them meanwhile.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/localisation/term.h"
#include "engine/scene/component.h"

namespace Tarnwick {

class AudioObject;
class BoolVariable;
class EventSystem;
class GameEvent;
class GlobalGameVariables;
class GlobalMusicManager;
class InputPlayer;
class Text;

/// The title scene: the press-start screen after the intro or a logout, else straight to the main menu.
/// From there the player starts a round or quits.
class TitleManager : public Component {
public:
    static void Describe(Type<TitleManager>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void PlayGame();
    void QuitGame();
    void LogoutOfEpicAccount();

    /// The online-services login answers through these two.
    void StartButtonPressed(bool pressed) { startButtonPressed = pressed; }
    // While true, presses of start are ignored; false lets the player try again.
    void IsLoggingIn(bool loggingIn) { isLoggingIn = loggingIn; }

    Ref<GlobalGameVariables> global;
    Ref<EventSystem> myEventSystem;
    // Selected as soon as the main menu is up.
    Ref<Object> firstButton;
    std::string MainGameSceneName;
    // Loaded by PlayGame instead of the main game scene when debug mode is on.
    std::string LoadoutSceneName;
    std::string TitleSceneName;
    Ref<GameEvent> startTransitionEvent;
    Ref<GameEvent> startLoginEvent;
    bool isLoggingIn = false;
    Ref<Object> lastSelectedGameObject;
    Ref<Object> currentSelectedGameObject_Recent;
    Ref<GlobalMusicManager> musicManager;
    Ref<AudioObject> UIConfirmBig;
    Ref<AudioObject> UIConfirmSmall;
    Ref<AudioObject> UIHover;
    Ref<AudioObject> UIBack;
    // Each of these four terms labels the button text of the same ending below.
    Term mainMenuButtonPlay;
    Term mainMenuButtonSettings;
    Term mainMenuButtonWishlist;
    Term mainMenuButtonExit;
    Ref<Text> buttonPlay;
    Ref<Text> buttonSettings;
    Ref<Text> buttonWishlist;
    Ref<Text> buttonExit;
    bool demoMode = false;
    Ref<BoolVariable> showTutorialMenu;
    // Ends TitleScreen's loop at its next check.
    bool startButtonPressed = false;
    // Read once when Title begins and cleared when the press-start screen ends.
    Ref<BoolVariable> showTitleScreen;
    Ref<Object> vcamTitle;
    Ref<Object> vcamMainMenu;
    Ref<Object> mainMenu;
    std::vector<Ref<Object>> titleScreenObjects;
    // Player 0, fetched in OnCreate.
    Ref<InputPlayer> player;

private:
    Routine Title();
    Routine TitleScreen();
    Routine Quit();
    void LoadThroughLoader(const std::string& sceneName);
};

}  // namespace Tarnwick
