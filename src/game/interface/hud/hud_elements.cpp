/*
 * Drives five independent pieces of the HUD: the score label, an ability icon, a shaking panel,
 * the cockpit picture and a repeated text. Describe gives the type system the fields and the
 * operations that events can call, and the work is then done by the engine's start, enable and
 * frame calls or by those operations. The icon and the panel animate in routines that wait a frame
 * between steps and are held by a handle, so that a new event can stop them. The score and the
 * cockpit picture read shared variable assets, and the score also touches the saved game data.
 * Most wired references may be empty, in which case the step that needs them is skipped.
 */
#include "game/interface/hud/hud_elements.h"

#include "engine/content/type.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/variables.h"
#include "game/interface/loadout/loadout_manager.h"
#include "game/interface/menus/ui_button_custom.h"

namespace Tarnwick {

// The object name given to FindsObject is the one that OnStart looks up, so the two have to change
// together.
void Score::Describe(Type<Score>& type) {
    type.Field("score", &Score::score, Required)
        .Operation("StartScoring", &Score::StartScoring, Wired("the answer to the start of play"))
        .Operation("UpdateScore", &Score::UpdateScore, Wired("the answer to collected stardust"))
        .Operation("SetText", &Score::SetText, MayBeWired("a response that sets the score's text"))
        .FindsObject("ScoreUI");
}

// The variable is set to zero before SetText runs, so the label opens on 0 and not on a value left
// in the shared asset.
void Score::OnStart() {
    if (score) score->value = 0;
    if (Object* label = TheWorld().Find("ScoreUI")) scoreText = label->Get<Text>();
    SetText();
}

void Score::SetText() {
    if (!scoreText) return;
    scoreText->SetText(
        StardustText(Use<Localisation>().CurrentLanguage(), score ? score->value : 0, "icons_StardustSmall"));
}

// Updates that arrive before StartScoring has been called are ignored, so the label keeps what
// OnStart or a direct call of SetText gave it.
void Score::UpdateScore() {
    if (!startScoring) return;
    SetText();
    currentScore = score ? score->value : 0;
    GameData& data = GameDataHandler::Instance().gameData;
    if (data.highscore < currentScore) data.highscore = currentScore;
}

void UIAbilityIcon::Describe(Type<UIAbilityIcon>& type) {
    type.Field("offAlpha", &UIAbilityIcon::offAlpha)
        .Field("abilityIconCanvasGroup", &UIAbilityIcon::abilityIconCanvasGroup)
        .Field("pulseSpeed", &UIAbilityIcon::pulseSpeed)
        .Field("curve", &UIAbilityIcon::curve)
        .Field("abilityReadyAudio", &UIAbilityIcon::abilityReadyAudio)
        .Operation("AbilityActivated", &UIAbilityIcon::AbilityActivated,
                   Wired("the answer to the ability's activation"))
        .Operation("AbilityReady", &UIAbilityIcon::AbilityReady,
                   Wired("the answer to the ability's readiness"));
}

// isReady begins as true, so the icon pulses from the start without waiting for AbilityReady.
void UIAbilityIcon::OnStart() {
    coroutineAbilityPulse = StartRoutine(Pulse());
}

void UIAbilityIcon::AbilityActivated() {
    // The pulse has to stop before the alpha is set, because a routine left running would write
    // its own alpha over offAlpha on its next frame.
    coroutineAbilityPulse.Stop();
    isReady = false;
    if (abilityIconCanvasGroup) abilityIconCanvasGroup->SetAlpha(offAlpha);
}

void UIAbilityIcon::AbilityReady() {
    // Set before the routine starts, since Pulse ends at once when it finds isReady false.
    isReady = true;
    coroutineAbilityPulse = StartRoutine(Pulse());
    PlayAt(abilityReadyAudio.Get(), Owner());
}

Routine UIAbilityIcon::Pulse() {
    if (!isReady) co_return;
    // A pulse without length would divide by nothing; it ends at once instead.
    if (pulseSpeed <= 0) co_return;
    float t = 0;
    while (true) {
        // pulseSpeed is the length of one pulse, so a larger value pulses more slowly. When t
        // reaches it, whatever it ran over is dropped and the next pulse begins at the start of
        // the curve.
        if (t >= pulseSpeed) {
            if (!isReady) co_return;
            t = 0;
        }
        // The clamp keeps the alpha between 1 and 0.5 whatever the curve returns. A curve value of
        // 0.5 gives 1 - 0.5 * 0.5 = 0.75.
        const float c = Clamp01(curve.Evaluate(t / pulseSpeed));
        if (abilityIconCanvasGroup) abilityIconCanvasGroup->SetAlpha(1 - 0.5f * c);
        t += Time().Delta();
        co_await NextFrame();
    }
}

void UICameraShake::Describe(Type<UICameraShake>& type) {
    type.Field("rect", &UICameraShake::rect)
        .Field("amount", &UICameraShake::amount)
        .Field("speed", &UICameraShake::speed)
        .Field("magnitude", &UICameraShake::magnitude)
        .Field("falloff", &UICameraShake::falloff)
        .Operation("Shake", &UICameraShake::Shake,
                   Wired("the answer to the thrust's and the damage's shake events"));
}

void UICameraShake::OnCreate() {
    if (rect) return;
    if (RectTransform* own = Owner().Get<RectTransform>()) {
        rect = own;
        startPos = own->anchoredPosition;
    } else {
        Log::Error("There is no rect transform on {}", Owner().name);
    }
}

// A shake that arrives during another replaces it. The flag is cleared by hand because a stopped
// routine does not reach its own last line.
void UICameraShake::Shake() {
    if (coroutineIsRunning) {
        shakeCameraCoroutine.Stop();
        coroutineIsRunning = false;
    }
    shakeCameraCoroutine = StartRoutine(Shaking());
}

Routine UICameraShake::Shaking() {
    coroutineIsRunning = true;
    // Steps count from 1, so an amount of 4 makes four steps that read the falloff at 0.25, 0.5,
    // 0.75 and 1. An amount of 0 makes none.
    for (int i = 1; static_cast<float>(i) < amount + 1; ++i) {
        const float f = falloff.Evaluate(static_cast<float>(i) / amount);
        if (!rect) break;
        // Each step starts from where the panel is now, so a shake that replaces another moves on
        // without a jump.
        const Vec2 from = rect->anchoredPosition;
        // A higher falloff value widens the step and shortens it. With magnitude 10, speed 0.2 and
        // f 0.25, the offset lies within 2.5 on each axis and the step lasts 0.2 - 0.05 = 0.15.
        const float reach = magnitude * f;
        const float x = jitter.Float(-reach, reach);
        const float y = jitter.Float(-reach, reach);
        const Vec2 to = startPos + Vec2{x, y};
        const float duration = speed - speed * f;
        // A step without length lands on its target in one frame, rather than dividing by nothing.
        for (float q = 0; q<1; q += duration> 0 ? Time().Delta() / duration : 1) {
            // Looked at again after each wait, in case the reference has become empty in the
            // meantime.
            if (!rect) break;
            rect->anchoredPosition = from + (to - from) * Clamp01(q);
            co_await NextFrame();
        }
        // The loop leaves before q reaches 1, so the exact target is set here. The panel ends on
        // startPos when the falloff of the last step is 0.
        if (rect) rect->anchoredPosition = to;
    }
    Log::Info("Finished shaking Cam");
    coroutineIsRunning = false;
}

void UICharacterCockpit::Describe(Type<UICharacterCockpit>& type) {
    type.Field("sprites", &UICharacterCockpit::sprites, Required)
        .CarriedBy("game", "which shows the pilot on the HUD");
}

void UICharacterCockpit::OnCreate() {
    image = Owner().Get<Image>();
}

// Without a theme number the first picture is used. A number outside the list gives null, which
// both callers take as a reason to keep the present picture: with three sprites, 0 to 2 are valid.
Texture* UICharacterCockpit::ForTheme() const {
    if (TheWorld().GetContent().FindAll<GlobalGameVariables>().empty()) return nullptr;
    const IntVariable* number = GlobalGameVariables::Instance().currentThemeNum.Get();
    const int n = number ? number->value : 0;
    return n >= 0 && n < static_cast<int>(sprites.size()) ? sprites[n].Get() : nullptr;
}

void UICharacterCockpit::OnEnable() {
    if (Texture* wanted = ForTheme(); wanted && image) image->SetSprite(wanted);
}

// Checks for a theme change each frame, but sets the sprite and logs just when the picture
// differs.
void UICharacterCockpit::OnFrame() {
    Texture* wanted = ForTheme();
    if (!wanted || !image || image->sprite.Get() == wanted) return;
    image->SetSprite(wanted);
    Log::Info("changed the sprite for {}", Owner().name);
}

void UITextRepeater::Describe(Type<UITextRepeater>& type) {
    type.Field("localizeTerm", &UITextRepeater::localizeTerm)
        .Field("repeatCount", &UITextRepeater::repeatCount)
        .Operation("Setup", &UITextRepeater::Setup, MayBeWired("a response that repeats the text again"));
}

void UITextRepeater::OnCreate() {
    // A Text on the same object takes the place of a reference set before.
    if (Text* own = Owner().Get<Text>()) text = own;
}

void UITextRepeater::OnStart() {
    if (text) Setup();
}

void UITextRepeater::Setup() {
    if (!text) return;
    const std::string translated = Use<Localisation>().Translate(localizeTerm);
    std::string shown = translated;
    // repeatCount counts the extra copies: 2 shows the term three times, and 0 or less shows it
    // once. The string is built from the translation and not from the label, so calling Setup
    // again does not lengthen it.
    for (int i = 0; i < repeatCount; ++i) shown += " " + translated;
    text->SetText(shown);
}

}  // namespace Tarnwick
