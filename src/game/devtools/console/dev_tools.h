/*
 * Declares a console component that keeps its code words as data: a table pairs each word with the
 * method to run and the arguments to run it with. OnStart hands over to SetupCodes, and the scene
 * objects and variables the actions work on are held as fields of this one object. Handler
 * signatures line up with the three callable aliases, so a new action has to fit one of them.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class CanvasGroup;
class FramingTransposer;
class GlobalGameVariables;
class IntVariable;
class Text;
class VirtualCamera;
class WaveManager;
struct GameData;

/// A hidden console: Shift with Return opens it, and a code word followed by Return runs a developer
/// action. It answers only while `toolsOn` is set and the game runs in developer mode.
class DevTools : public Component {
public:
    static void Describe(Type<DevTools>& type);

    using CodeMethod = std::function<void()>;
    using CodeMethodInts = std::function<void(const std::vector<int>&)>;
    using CodeMethodFloats = std::function<void(const std::vector<float>&)>;

    // Each constructor is given only one kind of callable, while the entry has a slot for all
    // three. Test a slot before calling it, since an empty std::function throws
    // std::bad_function_call.
    struct DebugCode {
        DebugCode(std::string word, CodeMethod method);
        // Storing the numbers with the word lets one handler serve several words with different
        // values.
        DebugCode(std::string word, CodeMethodInts method, std::vector<int> numbers);
        DebugCode(std::string word, CodeMethodFloats method, std::vector<float> floats);

        std::string debugCodeString;
        CodeMethod codeMethod;
        CodeMethodInts codeMethodInts;
        std::vector<int> codeNumbers;
        CodeMethodFloats codeMethodFloats;
        std::vector<float> codeFloats;
    };

    void OnCreate() override;
    void OnStart() override { SetupCodes(); }
    void OnFrame() override;

    GameData& gameData() const;
    GlobalGameVariables& global() const;

    void SetupCodes();
    void AddCodesToList(std::vector<DebugCode> codes);
    void ToggleCodes();
    void UpdateInputString(const std::string& line);
    void ResetInputString();

    // Handlers that take a vector fit CodeMethodInts or CodeMethodFloats once bound to this
    // object; those without parameters fit CodeMethod.
    void PlayerInvulnerableToggle(const std::vector<int>& values);
    void ToggleHUD(const std::vector<int>& values);
    void ChangeTheme(const std::vector<int>& values);
    void ThemeRandomToggle(const std::vector<int>& values);
    void CodeChangeWaveSegmentNum(const std::vector<int>& values);
    void WaveManagerToggle(const std::vector<int>& values);
    void WaveManagerOn();
    void AddStardust(const std::vector<int>& values);
    void SetStardustHoard(const std::vector<int>& values);
    void DestroyAllEnemies();
    void GrantAllItems();
    void RevokeAllItems();
    void ChangeTimeScale(const std::vector<float>& values);
    void ChangeCamZoom(const std::vector<float>& values);

    bool toolsOn = true;
    Ref<IntVariable> waveSegmentNum;
    Ref<IntVariable> score;
    Ref<CanvasGroup> hudUI;
    Ref<Text> debugCodeText;
    Ref<Object> codesCanvas;
    Ref<Object> waveManagerGO;
    Ref<WaveManager> waveManager;
    float timeScaleSlow = 0.25f;
    float camZoomDistanceDefault = 10;
    std::vector<float> camZoomDistances;
    Ref<VirtualCamera> gameCam;
    Ref<FramingTransposer> gameCamFramingTransposer;
    std::string codeHeaderUIText = "code: ";
    std::string inputStringCurrent;
    bool codesOn = false;
    // Entries are held by value, so adding to the vector can move them; don't keep a pointer to an
    // entry across an addition.
    std::vector<DebugCode> debugCodes;
    bool playerInvulnerable = false;

    Routine PlayerInvulnerable();
    Routine WaveManagerOff();
    Routine DestroyEnemiesOneByOne();

private:
    void RefreshShop();
};

}  // namespace Tarnwick
