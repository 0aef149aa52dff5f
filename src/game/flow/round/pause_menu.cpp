/*
 * Switches the round between running and paused and keeps a menu item selected while it is paused.
 * OnFrame reads the pause control and calls Pause or Resume, which set the shared paused flag,
 * start a ChangeTime routine and raise an event for the page. The page itself is switched by
 * ShowPauseMenu and HidePauseMenu, which are wired as answers to such events. Two shared flags
 * gate the control: pausing must be allowed, and the player must not be dead.
 */
#include "game/flow/round/pause_menu.h"

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "game/framework/events/game_event_list.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/input_player_slot.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {
namespace {

void Raise(GameEvent* event) {
    if (event) event->Raise();
}

// A flag that is not set up counts as false, so without GameCanBePaused the control does nothing.
bool IsSet(const BoolVariable* flag) {
    return flag && flag->value;
}

}  // namespace

void PauseMenu::Describe(Type<PauseMenu>& type) {
    type.Field("playerId", &PauseMenu::playerId)
        .Field("inputPlayerSlot", &PauseMenu::inputPlayerSlot, Required)
        .Field("myEventSystem", &PauseMenu::myEventSystem, Required)
        .Field("pauseMenuUI", &PauseMenu::pauseMenuUI, Required)
        .Field("titleSceneNum", &PauseMenu::titleSceneNum)
        .Field("selector", &PauseMenu::selector)
        .Field("selectorAnimator", &PauseMenu::selectorAnimator)
        .Field("optionSelected", &PauseMenu::optionSelected)
        .Field("LoadTitle", &PauseMenu::LoadTitle, Raises)
        .Field("ReloadScene", &PauseMenu::ReloadScene, Raises)
        .Field("showPauseMenu", &PauseMenu::showPauseMenu, Raises)
        .Field("hidePauseMenu", &PauseMenu::hidePauseMenu, Raises)
        .Field("time", &PauseMenu::time)
        .Field("pauseFirstButton", &PauseMenu::pauseFirstButton)
        .Field("usingMouseAndKeyboard", &PauseMenu::usingMouseAndKeyboard)
        .Field("UIConfirmBig", &PauseMenu::UIConfirmBig)
        .Field("UIHover", &PauseMenu::UIHover)
        .Field("UIBack", &PauseMenu::UIBack)
        .Field("UIConfirmSmall", &PauseMenu::UIConfirmSmall)
        .Field("cameraBrain", &PauseMenu::cameraBrain, Required)
        .Field("touchCanvasGroup", &PauseMenu::touchCanvasGroup, Required)
        .Operation("Pause", &PauseMenu::Pause, Wired("the answer to the pause button"))
        .Operation("Resume", &PauseMenu::Resume, Wired("the pause page's Resume button"))
        .Operation("Restart", &PauseMenu::Restart, Wired("the pause page's Restart button"))
        .Operation("LoadMenu", &PauseMenu::LoadMenu, Wired("the pause page's Main menu button"))
        .Operation("ShowPauseMenu", &PauseMenu::ShowPauseMenu,
                   Wired("the answer to the pause menu's showing"))
        .Operation("HidePauseMenu", &PauseMenu::HidePauseMenu, Wired("the answer to the pause menu's hiding"))
        .Operation("EnablePause", &PauseMenu::EnablePause, MayBeWired("a response that allows pausing"))
        .CarriedBy("game", "which pauses the round");
}

void PauseMenu::OnCreate() {
    global = &GlobalGameVariables::Instance();
    // Pausing starts out forbidden; this class does not lift the ban, so something else has to set
    // the flag.
    if (global->GameCanBePaused) global->GameCanBePaused->value = false;
    Use<Input>().gamepadDisconnected.Add(this, &PauseMenu::OnControllerDisconnected);
}

void PauseMenu::OnStart() {
    player = &Use<Input>().Player(inputPlayerSlot->playerId);
    global->gameplayTimeScale = 1;
    SetBrainIgnoresTimeScale(true);
}

void PauseMenu::OnDestroy() {
    // Undoes the Add in OnCreate, so that the input service does not call a destroyed component.
    Use<Input>().gamepadDisconnected.Remove(this, &PauseMenu::OnControllerDisconnected);
}

void PauseMenu::OnControllerDisconnected() {
    // Goes through the pause button's event instead of calling Pause, so other listeners hear it
    // too. The check for an already paused game keeps a disconnection on the pause page from
    // raising it again.
    if (IsSet(global->GameCanBePaused) && !IsSet(global->GameIsPaused))
        Raise(GameEventList::Instance().PauseButtonPressed.Get());
}

void PauseMenu::SetBrainIgnoresTimeScale(bool ignores) {
    if (cameraBrain) cameraBrain->ignoreTimeScale = ignores;
}

bool PauseMenu::PausePageIsUp() const {
    // With no page object set this reports true, so the control can still resume.
    return !pauseMenuUI || pauseMenuUI->IsActive();
}

void PauseMenu::OnAfterFrame() {
    // Taken after the frame's work, for the next OnFrame. If one press both closes the settings
    // and brings the pause page back, OnFrame still sees the page as down and does not resume.
    pausePageWasUp = PausePageIsUp();
}

void PauseMenu::OnFrame() {
    if (IsSet(global->PlayerIsDead) || !IsSet(global->GameCanBePaused)) return;
    // A page opened from the pause page, such as the settings, goes back with cancel: resuming from it
    // would leave it over the running game. So the control resumes from the pause page alone, as the
    // player saw it before this frame.
    if (player->Pressed("Pause")) {
        if (!IsSet(global->GameIsPaused)) {
            Pause();
        } else if (pausePageWasUp) {
            Resume();
        }
    }
    // Pause and Resume change the flag at once, so the selection is looked after from the very
    // frame of the pause and left alone from the frame of the resume.
    if (!IsSet(global->GameIsPaused)) return;

    Object* selected = myEventSystem->CurrentSelected();
    // Keeps the last two selections. When button A loses the selection, the recent one becomes
    // null and the last one becomes A, which is what gets selected again below.
    if (selected != currentSelectedGameObject_Recent.Get()) {
        lastSelectedGameObject = currentSelectedGameObject_Recent;
        currentSelectedGameObject_Recent = selected;
    }
    // A gamepad always needs something to act on.
    if (!myEventSystem->CurrentSelected()) {
        myEventSystem->ClearSelection();
        myEventSystem->SetSelected(lastSelectedGameObject.Get());
    }
}

void PauseMenu::Pause() {
    Raise(showPauseMenu.Get());
    if (touchCanvasGroup) touchCanvasGroup->SetActive(false);
    // Taken from the gameplay scale, not from the engine's current one, so a round slowed to 0.5
    // returns to 0.5 on Resume.
    currentUnpausedTimeScale = global->gameplayTimeScale;
    StartRoutine(ChangeTime(currentUnpausedTimeScale, 0, time));
    if (global->GameIsPaused) global->GameIsPaused->value = true;
    SetBrainIgnoresTimeScale(false);
    if (UIConfirmSmall) UIConfirmSmall->PlaySingle(Owner());
}

void PauseMenu::Resume() {
    Raise(hidePauseMenu.Get());
    if (touchCanvasGroup) touchCanvasGroup->SetActive(true);
    // The ease starts from 0 whatever the current scale is, so call this only while paused.
    StartRoutine(ChangeTime(0, currentUnpausedTimeScale, time));
    if (global->GameIsPaused) global->GameIsPaused->value = false;
    SetBrainIgnoresTimeScale(true);
}

void PauseMenu::Restart() {
    // Eases to full speed and not to the remembered scale, because the round is being left and its
    // slow motion should not carry over.
    StartRoutine(ChangeTime(0, 1, time));
    Raise(hidePauseMenu.Get());
    Raise(ReloadScene.Get());
}

void PauseMenu::LoadMenu() {
    StartRoutine(ChangeTime(0, 1, time));
    Raise(LoadTitle.Get());
    Raise(hidePauseMenu.Get());
}

void PauseMenu::ShowPauseMenu() {
    if (pauseMenuUI) pauseMenuUI->SetActive(true);
}

void PauseMenu::HidePauseMenu() {
    if (pauseMenuUI) pauseMenuUI->SetActive(false);
}

Routine PauseMenu::ChangeTime(float from, float to, float seconds) {
    if (seconds <= 0) {
        Time().scale = to;
        co_return;
    }
    float elapsed = 0;
    // Real time is needed because game time stands still once the scale reaches 0. The clock is
    // held as a double and only the small differences become floats, so a long session does not
    // coarsen the steps.
    double last = Time().RealNow();
    while (elapsed < seconds) {
        // Easing from 1 to 0 over 0.5 seconds gives 0.75 after 0.125 seconds.
        Time().scale = from + Clamp01(elapsed / seconds) * (to - from);
        co_await NextFrame();
        elapsed += static_cast<float>(Time().RealNow() - last);
        last = Time().RealNow();
    }
    // The last write in the loop falls short of the target, so this one lands on it exactly;
    // without it a paused game would creep on.
    Time().scale = to;
}

}  // namespace Tarnwick
