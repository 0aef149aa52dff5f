#pragma once

#include <string>

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "game/framework/save/game_data.h"

namespace Tarnwick {

class IntVariable;
class RectTransform;
class Text;

/// The page after a round: its score, the best score, and whether the next round skips the loadout.
class UIMenuEndOfRound : public Component, public ISaveSystem {
public:
    static void Describe(Type<UIMenuEndOfRound>& type);

    void OnStart() override;
    void OnEnable() override;
    void LoadData(GameData& /*data*/) override {}
    void SaveData(GameData& /*data*/) override {}

    void ShouldSkipLoadoutMenu(bool skip);

    Ref<IntVariable> scoreIntVariable;
    Ref<Text> currentScore;
    Ref<Text> highScore;
    int highscore = 0;

private:
    void ShowScore();
};

/// Scrolls the credits upward each time the page opens.
class UICreditsMenu : public Component {
public:
    static void Describe(Type<UICreditsMenu>& type);

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    Ref<RectTransform> rectTrans;
    Vec2 startPos{0};
    Vec2 endPos{0};
    Curve curve;
    float scrollSpeed = 0;

private:
    Routine Scroll();
};

/// Opens a web page in the browser. Only a web address is opened, and an empty one hides its button.
class UIMenuURL : public Component {
public:
    static void Describe(Type<UIMenuURL>& type);

    void OnCreate() override;
    void OpenURL();

    /// An address that begins "http://" or "https://" and holds no spaces or control characters.
    static bool IsWebAddress(std::string_view address);

    std::string targetURL;
};

class VersionNumber : public Component {
public:
    static void Describe(Type<VersionNumber>& type);

    void OnStart() override;

    Ref<Text> versionNum;
    std::string prefaceText = "VER";
};

/// The version of this build.
std::string_view ApplicationVersion();

}  // namespace Tarnwick
