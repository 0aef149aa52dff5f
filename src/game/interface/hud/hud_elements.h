#pragma once

#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "game/framework/save/game_data.h"

namespace Tarnwick {

class AudioObject;
class CanvasGroup;
class Image;
class IntVariable;
class RectTransform;
class Text;
class Texture;

/// The round's score, with its stardust icon placed as the language wants, and the high score that it
/// raises as it goes.
class Score : public Component, public ISaveSystem {
public:
    static void Describe(Type<Score>& type);

    void OnStart() override;
    void LoadData(GameData& data) override { highscore = data.highscore; }
    void SaveData(GameData& data) override { data.highscore = highscore; }

    void StartScoring() { startScoring = true; }
    void UpdateScore();
    void SetText();

    Ref<IntVariable> score;
    int currentScore = 0;
    int highscore = 0;
    Ref<Text> scoreText;
    bool startScoring = false;
};

/// Pulses while the ability is ready, and dims while it is used or recharging.
class UIAbilityIcon : public Component {
public:
    static void Describe(Type<UIAbilityIcon>& type);

    void OnStart() override;
    void AbilityActivated();
    void AbilityReady();

    float offAlpha = 0.3f;
    Ref<CanvasGroup> abilityIconCanvasGroup;
    float pulseSpeed = 1;
    Curve curve;
    Ref<AudioObject> abilityReadyAudio;
    bool isReady = true;
    RoutineHandle coroutineAbilityPulse;

private:
    Routine Pulse();
};

/// Shakes a panel about its rest position, less and faster as the falloff rises.
class UICameraShake : public Component {
public:
    static void Describe(Type<UICameraShake>& type);

    void OnCreate() override;
    void Shake();

    Ref<RectTransform> rect;
    float amount = 0;
    float speed = 0;
    float magnitude = 0;
    Curve falloff;
    RoutineHandle shakeCameraCoroutine;
    bool coroutineIsRunning = false;
    Vec2 startPos{0};

private:
    Routine Shaking();

    Random jitter{7};  ///< Its own, as the look of a shake must not move what the seed decides.
};

/// Shows the cockpit picture of the current theme.
class UICharacterCockpit : public Component {
public:
    static void Describe(Type<UICharacterCockpit>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    std::vector<Ref<Texture>> sprites;
    Ref<Image> image;

private:
    Texture* ForTheme() const;
};

/// One translated term, repeated.
class UITextRepeater : public Component {
public:
    static void Describe(Type<UITextRepeater>& type);

    void OnCreate() override;
    void OnStart() override;
    void Setup();

    std::string localizeTerm;
    int repeatCount = 1;
    Ref<Text> text;
};

}  // namespace Tarnwick
