/*
 * Fills the score page after a round, rolls the credits, opens a web page from a button and labels
 * the version. These components share no state with each other. The score page reads its numbers
 * from a variable and the game data, and passes the loadout choice on through GlobalGameVariables.
 * The credits run as a routine that each opening starts afresh and closing stops.
 */
#include "game/interface/rounds/end_of_round.h"

#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/web_browser.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/toolbox.h"
#include "game/framework/variables.h"

#ifndef TARNWICK_VERSION
#define TARNWICK_VERSION "0.0.0"
#endif

namespace Tarnwick {

std::string_view ApplicationVersion() {
    return TARNWICK_VERSION;
}

void UIMenuEndOfRound::Describe(Type<UIMenuEndOfRound>& type) {
    type.Field("scoreIntVariable", &UIMenuEndOfRound::scoreIntVariable, Required)
        .Field("currentScore", &UIMenuEndOfRound::currentScore, Required)
        .Field("highScore", &UIMenuEndOfRound::highScore, Required)
        .Operation("ShouldSkipLoadoutMenu", &UIMenuEndOfRound::ShouldSkipLoadoutMenu,
                   Wired("the end-of-round page's buttons"));
}

// Runs at start and at each enabling, so a reopened page shows the variable's latest value.
// Without the variable it shows 0.
void UIMenuEndOfRound::ShowScore() {
    if (currentScore) currentScore->SetText(std::to_string(scoreIntVariable ? scoreIntVariable->value : 0));
}

void UIMenuEndOfRound::OnStart() {
    ShowScore();
    if (highScore) highScore->SetText(std::to_string(GameDataHandler::Instance().gameData.highscore));
}

void UIMenuEndOfRound::OnEnable() {
    ShowScore();
}

void UIMenuEndOfRound::ShouldSkipLoadoutMenu(bool skip) {
    GlobalGameVariables::Instance().skipChangeLoadoutMenu = skip;
}

void UICreditsMenu::Describe(Type<UICreditsMenu>& type) {
    type.Field("rectTrans", &UICreditsMenu::rectTrans, Required)
        .Field("startPos", &UICreditsMenu::startPos)
        .Field("endPos", &UICreditsMenu::endPos)
        .Field("curve", &UICreditsMenu::curve)
        .Field("scrollSpeed", &UICreditsMenu::scrollSpeed)
        .CarriedBy("title", "which scrolls the credits");
}

void UICreditsMenu::OnEnable() {
    if (rectTrans) rectTrans->anchoredPosition = startPos;
    StartRoutine(Scroll());
}

Routine UICreditsMenu::Scroll() {
    co_await Toolbox::WaitForSeconds(0.05f);
    if (!rectTrans) co_return;
    // Read after the wait, so a height set during it still counts. A height of 2000 ends the
    // scroll at 1200.
    const float endY = rectTrans->sizeDelta.y - 800;
    float tracked = startPos.y;
    while (rectTrans) {
        if (rectTrans->anchoredPosition.y >= endY) {
            rectTrans->anchoredPosition = {0, endY};
            co_return;
        }
        const float span = endY - startPos.y;
        const float progress = span != 0 ? Clamp01((tracked - startPos.y) / span) : 0;
        // The curve scales the speed by the share of the way covered. From 0 to 1200, a tracked
        // 300 gives progress 0.25; with a curve value of 1, speed 5 and a frame of 0.02 s, the
        // step is 1. A curve that is zero at progress 0 would never leave the start.
        tracked += Time().Delta() * curve.Evaluate(progress) * scrollSpeed * 10;
        rectTrans->anchoredPosition = {startPos.x, tracked};
        co_await NextFrame();
    }
}

void UIMenuURL::Describe(Type<UIMenuURL>& type) {
    type.Field("targetURL", &UIMenuURL::targetURL)
        .Operation("OpenURL", &UIMenuURL::OpenURL, Wired("the main menu's Website button"));
}

void UIMenuURL::OnCreate() {
    // Until the game has a web page, its button is not shown.
    if (targetURL.empty()) Owner().SetActive(false);
}

bool UIMenuURL::IsWebAddress(std::string_view address) {
    const auto startsWith = [&](std::string_view prefix) {
        if (address.size() <= prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(address[i])) != prefix[i]) return false;
        }
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    // The first test covers the space and the control characters below it. Without the cast, bytes
    // from 0x80 up could be negative and fail it too.
    return std::ranges::none_of(address, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f || c == '"' || c == '\\' || c == '`';
    });
}

void UIMenuURL::OpenURL() {
    if (!IsWebAddress(targetURL)) {
        Log::Warning("Only a web address is opened, not '{}'.", targetURL);
        return;
    }
    Use<WebBrowser>().Open(targetURL);
}

void VersionNumber::Describe(Type<VersionNumber>& type) {
    type.Field("versionNum", &VersionNumber::versionNum)
        .Field("prefaceText", &VersionNumber::prefaceText)
        .MayBeCarriedBy("title", "which shows the version on the main menu");
}

void VersionNumber::OnStart() {
    if (!versionNum) versionNum = Owner().Get<Text>();
    // Nothing is put between the two parts: "VER" and "0.0.0" give "VER0.0.0".
    if (versionNum) versionNum->SetText(fmt::format("{}{}", prefaceText, ApplicationVersion()));
}

}  // namespace Tarnwick
