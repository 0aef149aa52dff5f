#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class Animator;
class AudioObject;
class BoolVariable;
class CameraBrain;
class EventSystem;
class GameEvent;
class GlobalGameVariables;
class InputPlayer;
class InputPlayerSlot;

/// Pauses and resumes play. The paused flag is set at once; the time scale eases to 0 and back over
/// `time` real seconds, back to whatever slow motion was in force when play was paused.
class PauseMenu : public Component {
public:
    static void Describe(Type<PauseMenu>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    void Pause();
    void Resume();
    void Restart();
    void LoadMenu();
    void ShowPauseMenu();
    void HidePauseMenu();
    void EnablePause() { canPause = true; }

    /// Eases the time scale from one value to another over real seconds; never cancelled.
    Routine ChangeTime(float from, float to, float seconds);

    int playerId = 0;
    Ref<InputPlayerSlot> inputPlayerSlot;
    Ref<InputPlayer> player;
    Ref<EventSystem> myEventSystem;
    Ref<Object> pauseMenuUI;
    int titleSceneNum = 1;
    Ref<GlobalGameVariables> global;
    Ref<Object> selector;
    Ref<Animator> selectorAnimator;
    int optionSelected = 0;
    Ref<GameEvent> LoadTitle;
    Ref<GameEvent> ReloadScene;
    Ref<GameEvent> showPauseMenu;
    Ref<GameEvent> hidePauseMenu;
    float time = 0;  ///< Real seconds of each ease.
    Ref<Object> pauseFirstButton;
    Ref<BoolVariable> usingMouseAndKeyboard;
    Ref<Object> lastSelectedGameObject;
    Ref<Object> currentSelectedGameObject_Recent;
    Ref<AudioObject> UIConfirmBig;
    Ref<AudioObject> UIHover;
    Ref<AudioObject> UIBack;
    Ref<AudioObject> UIConfirmSmall;
    Ref<CameraBrain> cameraBrain;
    bool canPause = false;
    Ref<Object> touchCanvasGroup;
    float currentUnpausedTimeScale = 1;

private:
    void OnControllerDisconnected();
    bool PausePageIsUp() const;
    void SetBrainIgnoresTimeScale(bool ignores);

    bool pausePageWasUp = false;  ///< As the last frame left it.
};

}  // namespace Tarnwick
