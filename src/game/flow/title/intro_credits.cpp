#include "game/flow/title/intro_credits.h"

#include "engine/content/type.h"
#include "engine/platform/screen.h"
#include "game/framework/events/game_event.h"
#include "game/framework/save/player_preferences.h"
#include "game/framework/variables.h"
#include "game/interface/settings/ui_menu_graphics.h"

namespace Tarnwick {
namespace {

constexpr int kFrameRate = 60;

}  // namespace

void IntroCredits::Describe(Type<IntroCredits>& type) {
    type.Field("waitTime", &IntroCredits::waitTime)
        .Field("playMusic", &IntroCredits::playMusic, Required, Raises)
        .Field("showTitleScreen", &IntroCredits::showTitleScreen, Required)
        .CarriedBy("intro", "which reads the settings and moves on to the title");
}

void IntroCredits::OnStart() {
    Use<Screen>().frameCap = kFrameRate;
    StartRoutine(Intro());
    prefs.LoadPrefs();
    // The window opened before the settings were read; it is what the player has.
    TakeWindowMode(PlayerPrefsHandler::Instance().playerPrefs);
}

Routine IntroCredits::Intro() {
    showTitleScreen->value = true;
    co_await Seconds(waitTime);
    playMusic->Raise();
    // The title follows directly: this step neither saves nor waits for a transition.
    TheWorld().LoadNextScene();
}

}  // namespace Tarnwick
