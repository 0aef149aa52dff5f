#pragma once

#include <vector>

#include "engine/localisation/term.h"
#include "engine/scene/component.h"

namespace Tarnwick {

class AudioObject;
class GameEvent;
class LocalisedText;
class Text;
class TouchButton;

/// The first round's walk through the controls: one instruction after another in a text box, while the
/// ship's controls and the touch buttons come on one at a time. At the end it marks the tutorial done and
/// saves. Every wait runs on game time, so it stands still while the game is paused.
class TutorialHandler : public Component {
public:
    static void Describe(Type<TutorialHandler>& type);

    /// Not yet started: the round starts it and waits for it.
    Routine IStartTutorial();
    void StartTutorial();
    Routine TutorialStep(Term stepText, std::vector<Ref<GameEvent>> events, bool hasCompleteCondition);

    void ThrustComplete();
    void AimComplete();
    void ShootComplete();
    void AbilityComplete();
    void StepComplete() { stepComplete = true; }

    Ref<GameEvent> enableThrust;
    Term textThrust;
    Ref<TouchButton> touchButtonThrust;
    bool thrustComplete = false;
    Ref<GameEvent> enableTurn;
    Term textTurn;
    bool aimComplete = false;
    Ref<GameEvent> enableShoot;
    Term textShoot;
    Ref<TouchButton> touchButtonShoot;
    bool shootComplete = false;
    Term textEnergy;
    Ref<GameEvent> enableAbility;
    Term textAbility;
    Ref<TouchButton> touchButtonAbility;
    bool abilityComplete = false;
    Ref<GameEvent> enablePause;
    Term textEnd01;
    Term textEnd02;
    Term textEnd03;
    Term textEnd04;
    float timeAtStart = 1;
    float timeBetweenSteps = 1;
    float textTimeScaleFactor = 0;  ///< Seconds of reading per word.
    Ref<Object> textboxGameObject;
    Ref<Text> text;
    Ref<AudioObject> tutorialStepCompleteSFX;
    bool stepComplete = false;
    std::vector<Ref<GameEvent>> gameEvents;
    bool stepThrust = false;
    bool stepTurn = false;
    bool stepShoot = false;
    bool stepAbility = false;
    Ref<LocalisedText> tutorialText;

private:
    void SetResponsive(TouchButton* button, bool responsive);
};

/// The number of parts into which white space cuts a text; runs of it leave empty parts, which count.
int CountWords(std::string_view text);

}  // namespace Tarnwick
