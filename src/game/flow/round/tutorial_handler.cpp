/*
 * Runs the tutorial as one long routine that awaits TutorialStep for each instruction in turn. A
 * step either lasts for a reading time or waits for `stepComplete`, which the wired answers such
 * as ThrustComplete set. Each of those answers is gated by its own step flag, raised just before
 * the step begins, so that acting too early does not count. TutorialStep clears `stepComplete` at
 * its end, which makes it ready for the next step.
 */
#include "game/flow/round/tutorial_handler.h"

#include <cctype>

#include "engine/content/type.h"
#include "engine/localisation/localised_text.h"
#include "engine/ui/touch_controls.h"
#include "game/framework/events/game_event.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/save/save_system_manager.h"
#include "game/framework/toolbox.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {

void TutorialHandler::Describe(Type<TutorialHandler>& type) {
    type.Field("enableThrust", &TutorialHandler::enableThrust, Raises)
        .Field("textThrust", &TutorialHandler::textThrust)
        .Field("touchButtonThrust", &TutorialHandler::touchButtonThrust)
        .Field("enableTurn", &TutorialHandler::enableTurn, Raises)
        .Field("textTurn", &TutorialHandler::textTurn)
        .Field("enableShoot", &TutorialHandler::enableShoot, Raises)
        .Field("textShoot", &TutorialHandler::textShoot)
        .Field("touchButtonShoot", &TutorialHandler::touchButtonShoot)
        .Field("textEnergy", &TutorialHandler::textEnergy)
        .Field("enableAbility", &TutorialHandler::enableAbility, Raises)
        .Field("textAbility", &TutorialHandler::textAbility)
        .Field("touchButtonAbility", &TutorialHandler::touchButtonAbility)
        .Field("enablePause", &TutorialHandler::enablePause, Raises)
        .Field("textEnd01", &TutorialHandler::textEnd01)
        .Field("textEnd02", &TutorialHandler::textEnd02)
        .Field("textEnd03", &TutorialHandler::textEnd03)
        .Field("textEnd04", &TutorialHandler::textEnd04)
        .Field("timeAtStart", &TutorialHandler::timeAtStart)
        .Field("timeBetweenSteps", &TutorialHandler::timeBetweenSteps)
        .Field("textTimeScaleFactor", &TutorialHandler::textTimeScaleFactor)
        .Field("textboxGameObject", &TutorialHandler::textboxGameObject, Required)
        .Field("text", &TutorialHandler::text)
        .Field("tutorialStepCompleteSFX", &TutorialHandler::tutorialStepCompleteSFX)
        .Field("tutorialText", &TutorialHandler::tutorialText, Required)
        .Operation("StartTutorial", &TutorialHandler::StartTutorial,
                   MayBeWired("a button that starts the tutorial"))
        .Operation("ThrustComplete", &TutorialHandler::ThrustComplete,
                   Wired("the answer to the ship's first thrust"))
        .Operation("AimComplete", &TutorialHandler::AimComplete,
                   MayBeWired("a response to the ship's turning (the turning step is timed)"))
        .Operation("ShootComplete", &TutorialHandler::ShootComplete,
                   Wired("the answer to the ship's first shot"))
        .Operation("AbilityComplete", &TutorialHandler::AbilityComplete,
                   Wired("the answer to the ship's first ability"))
        .Operation("StepComplete", &TutorialHandler::StepComplete, MayBeWired("a tutorial button"))
        .CarriedBy("game", "which teaches the controls on the first round");
}

int CountWords(std::string_view text) {
    // Starting at 1 counts the part after the last space: "press to fire" has two spaces and gives
    // 3. An empty text therefore gives 1.
    int parts = 1;
    for (const char each : text) {
        // The cast is needed because isspace is undefined for negative values, which bytes of
        // accented letters can be where char is signed.
        if (std::isspace(static_cast<unsigned char>(each))) ++parts;
    }
    return parts;
}

void TutorialHandler::SetResponsive(TouchButton* button, bool responsive) {
    if (button) button->interactable = responsive;
}

void TutorialHandler::StartTutorial() {
    StartRoutine(IStartTutorial());
}

Routine TutorialHandler::IStartTutorial() {
    // Turning is allowed from the very start, which is why the turning step below has no event of
    // its own to raise.
    if (enableTurn) enableTurn->Raise();
    for (TouchButton* button : {touchButtonThrust.Get(), touchButtonShoot.Get(), touchButtonAbility.Get()})
        SetResponsive(button, false);
    Log::Info("Tutorial has started");
    co_await Toolbox::WaitForSeconds(timeAtStart);

    // The flag goes up before the control is enabled, so even a thrust in the same frame is
    // counted.
    stepThrust = true;
    gameEvents = {enableThrust};
    SetResponsive(touchButtonThrust.Get(), true);
    co_await TutorialStep(textThrust, gameEvents, true);

    stepTurn = true;
    gameEvents.clear();
    // A timed step: it moves on whether or not the player turns.
    co_await TutorialStep(textTurn, gameEvents, false);

    stepShoot = true;
    gameEvents = {enableShoot};
    SetResponsive(touchButtonShoot.Get(), true);
    co_await TutorialStep(textShoot, gameEvents, true);

    gameEvents.clear();
    co_await TutorialStep(textEnergy, gameEvents, false);

    stepAbility = true;
    gameEvents = {enableAbility};
    SetResponsive(touchButtonAbility.Get(), true);
    co_await TutorialStep(textAbility, gameEvents, true);

    gameEvents.clear();
    co_await TutorialStep(textEnd01, gameEvents, false);
    // The first closing text is shown in any case; these three are optional, and one whose
    // translation is empty is skipped so that no blank box appears.
    for (const Term* closing : {&textEnd02, &textEnd03, &textEnd04}) {
        if (!closing->Translated().empty()) co_await TutorialStep(*closing, gameEvents, false);
    }

    // Set before saving, so that the save includes it. Without a save manager the mark stays in
    // the game data alone.
    GameDataHandler::Instance().gameData.tutorialComplete = true;
    if (SaveSystemManager* saves = SaveSystemManager::instance.Get()) saves->SaveGame();
}

// The term and the events are taken by value, so the routine owns its copies across its waits and
// the caller may change `gameEvents` afterwards.
Routine TutorialHandler::TutorialStep(Term stepText, std::vector<Ref<GameEvent>> events,
                                      bool hasCompleteCondition) {
    textboxGameObject->SetActive(true);
    tutorialText->SetTerm(stepText.key);
    for (const Ref<GameEvent>& each : events) {
        if (each) each->Raise();
    }

    // A timed step waits for reading; the other kind checks `stepComplete` once a frame and has no
    // time limit, so something must set it.
    if (!hasCompleteCondition) {
        // Counts the words of the translated text, so the time follows the language. At 0.4
        // seconds a word, 10 words give 4 seconds, and the default gap of 1 adds 2 more before the
        // box closes.
        const float readingTime = static_cast<float>(CountWords(stepText.Translated())) * textTimeScaleFactor;
        co_await Toolbox::WaitForSeconds(readingTime);
        co_await Toolbox::WaitForSeconds(2 * timeBetweenSteps);
    } else {
        while (!stepComplete) co_await NextFrame();
        if (tutorialStepCompleteSFX) tutorialStepCompleteSFX->PlaySingle(Owner());
        co_await Toolbox::WaitForSeconds(2 * timeBetweenSteps);
    }

    textboxGameObject->SetActive(false);
    co_await Toolbox::WaitForSeconds(timeBetweenSteps);
    // Cleared after the closing waits, so that a completion arriving during them is dropped; left
    // set, it would end the next waiting step at once.
    stepComplete = false;
}

void TutorialHandler::ThrustComplete() {
    // Ignores a thrust before its step and, since the flag drops here, every one after the first.
    // ShootComplete and AbilityComplete work the same way.
    if (!stepThrust) return;
    stepThrust = false;
    stepComplete = thrustComplete = true;
}

void TutorialHandler::AimComplete() {
    if (!stepTurn) return;
    stepTurn = false;
    // The turning step does not wait for this; it runs its time, and its end clears `stepComplete`
    // again.
    stepComplete = aimComplete = true;
}

void TutorialHandler::ShootComplete() {
    if (!stepShoot) return;
    stepShoot = false;
    stepComplete = shootComplete = true;
}

void TutorialHandler::AbilityComplete() {
    if (!stepAbility) return;
    stepAbility = false;
    stepComplete = abilityComplete = true;
}

}  // namespace Tarnwick
