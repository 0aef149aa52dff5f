/*
 * A hidden console that runs cheats from typed words. SetupCodes fills `debugCodes` with words,
 * each bound to a method and its fixed arguments. Shift and Return open the console; OnFrame then
 * collects typed characters in `inputStringCurrent`, drops the line once no word starts with it,
 * and on Enter runs the matching entry and closes. The actions write to shared game state: saved
 * unlocks and currency, wave number and score, theme, clock and camera. Those that take time, such
 * as invulnerability and clearing enemies, run as routines.
 */
#include "game/devtools/console/dev_tools.h"

#include <limits>

#include "engine/camera/virtual_camera.h"
#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/combat/damage/death.h"
#include "game/devtools/developer_only.h"
#include "game/enemies/waves/wave_manager.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/records/themes.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/toolbox.h"
#include "game/framework/variables.h"
#include "game/presentation/audio/audio_list.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {

void DevTools::Describe(Type<DevTools>& type) {
    type.Field("toolsOn", &DevTools::toolsOn)
        .Field("waveSegmentNum", &DevTools::waveSegmentNum)
        .Field("score", &DevTools::score)
        .Field("hudUI", &DevTools::hudUI)
        .Field("debugCodeText", &DevTools::debugCodeText, Required)
        .Field("codesCanvas", &DevTools::codesCanvas, Required)
        .Field("waveManagerGO", &DevTools::waveManagerGO)
        .Field("waveManager", &DevTools::waveManager)
        .Field("timeScaleSlow", &DevTools::timeScaleSlow)
        .Field("camZoomDistanceDefault", &DevTools::camZoomDistanceDefault)
        .Field("camZoomDistances", &DevTools::camZoomDistances)
        .Field("gameCam", &DevTools::gameCam)
        .Field("codeHeaderUIText", &DevTools::codeHeaderUIText)
        .Operation("ToggleCodes", &DevTools::ToggleCodes, MayBeWired("the console's own keys"))
        .Operation("ResetInputString", &DevTools::ResetInputString, MayBeWired("the console's own keys"))
        .Operation("WaveManagerOn", &DevTools::WaveManagerOn, MayBeWired("the console's own keys"))
        .Operation("DestroyAllEnemies", &DevTools::DestroyAllEnemies, MayBeWired("the console's own keys"))
        .Operation("GrantAllItems", &DevTools::GrantAllItems, MayBeWired("the console's own keys"))
        .Operation("RevokeAllItems", &DevTools::RevokeAllItems, MayBeWired("the console's own keys"))
        .FindsObject("WaveManager")
        .MayBeCarriedBy("game", "the developers' hidden console")
        .FindsObject("LoadoutManager");
}

// Each of the three constructors fills one kind of callback and leaves the other two empty;
// OnFrame relies on that to run just one action per word.
DevTools::DebugCode::DebugCode(std::string word, CodeMethod method)
    : debugCodeString(std::move(word)), codeMethod(std::move(method)) {}

DevTools::DebugCode::DebugCode(std::string word, CodeMethodInts method, std::vector<int> numbers)
    : debugCodeString(std::move(word)), codeMethodInts(std::move(method)), codeNumbers(std::move(numbers)) {}

DevTools::DebugCode::DebugCode(std::string word, CodeMethodFloats method, std::vector<float> floats)
    : debugCodeString(std::move(word)), codeMethodFloats(std::move(method)), codeFloats(std::move(floats)) {}

GameData& DevTools::gameData() const {
    return GameDataHandler::Instance().gameData;
}

GlobalGameVariables& DevTools::global() const {
    return GlobalGameVariables::Instance();
}

void DevTools::OnCreate() {
    // Stays null when there is no camera or it has no such component, and the zoom codes then
    // change nothing.
    if (gameCam) gameCamFramingTransposer = gameCam->Owner().Get<FramingTransposer>();
}

// Builds the table by appending, so running it again on a filled table would list every word
// twice.
void DevTools::SetupCodes() {
    // These three adapters turn a member function into a stored callback. They capture `this`, so
    // the table must not outlive the component.
    const auto ints = [this](void (DevTools::*method)(const std::vector<int>&)) {
        return CodeMethodInts([this, method](const std::vector<int>& values) { (this->*method)(values); });
    };
    const auto floats = [this](void (DevTools::*method)(const std::vector<float>&)) {
        return CodeMethodFloats(
            [this, method](const std::vector<float>& values) { (this->*method)(values); });
    };
    const auto plain = [this](void (DevTools::*method)()) {
        return CodeMethod([this, method] { (this->*method)(); });
    };

    // The argument is a mode, not a truth value: 0 switches invulnerability on and 1 switches it
    // off, the reverse of the HUD codes below.
    AddCodesToList({{"godmodeyes", ints(&DevTools::PlayerInvulnerableToggle), {0}},
                    {"godmodeno", ints(&DevTools::PlayerInvulnerableToggle), {1}}});
    AddCodesToList({{"lumen", ints(&DevTools::ToggleHUD), {1}}, {"nopane", ints(&DevTools::ToggleHUD), {0}}});

    std::vector<DebugCode> themes;
    themes.reserve(10);
    // Words count from 1 but the stored theme from 0: "paint1" selects theme 0 and "paint8" theme
    // 7.
    for (int theme = 0; theme < 8; ++theme)
        themes.emplace_back(fmt::format("paint{}", theme + 1), ints(&DevTools::ChangeTheme),
                            std::vector{theme});
    themes.emplace_back("shufflelookon", ints(&DevTools::ThemeRandomToggle), std::vector{1});
    themes.emplace_back("shufflelookoff", ints(&DevTools::ThemeRandomToggle), std::vector{0});
    AddCodesToList(std::move(themes));

    // Each row pairs a wave segment number with the score to go with it, in the order
    // CodeChangeWaveSegmentNum reads them. "surf3" takes the third row and sets segment 6 and
    // score 2670.
    static constexpr int kPresets[10][2] = {{0, 0},     {3, 1250},  {6, 2670},   {9, 3900},   {12, 5000},
                                            {15, 6720}, {18, 8510}, {21, 10120}, {24, 11930}, {27, 12350}};
    std::vector<DebugCode> waves;
    waves.reserve(std::size(kPresets));
    for (int preset = 0; preset < 10; ++preset) {
        waves.emplace_back(fmt::format("surf{}", preset + 1), ints(&DevTools::CodeChangeWaveSegmentNum),
                           std::vector{kPresets[preset][0], kPresets[preset][1]});
    }
    waves.emplace_back("surfhalt", ints(&DevTools::WaveManagerToggle), std::vector{0});
    waves.emplace_back("surfrun", ints(&DevTools::WaveManagerToggle), std::vector{1});
    AddCodesToList(std::move(waves));

    AddCodesToList({{"coins", ints(&DevTools::AddStardust), {10000}},
                    {"deepcash", ints(&DevTools::SetStardustHoard), {99999990}}});
    AddCodesToList({{"wipeoutall", plain(&DevTools::DestroyAllEnemies)}});
    AddCodesToList(
        {{"freegears", plain(&DevTools::GrantAllItems)}, {"shutkit", plain(&DevTools::RevokeAllItems)}});
    // The slow scale is copied into the table here, so changing `timeScaleSlow` later does not
    // alter the code.
    AddCodesToList({{"clocklag", floats(&DevTools::ChangeTimeScale), {timeScaleSlow}},
                    {"clocknormal", floats(&DevTools::ChangeTimeScale), {1.0f}}});

    if (camZoomDistances.size() < 4)
        Log::Error("{} needs four camera distances, and has {}.", Owner().name, camZoomDistances.size());
    std::vector<DebugCode> zooms;
    zooms.emplace_back("vue0", floats(&DevTools::ChangeCamZoom), std::vector{camZoomDistanceDefault});
    for (std::size_t zoom = 0; zoom < 4; ++zoom) {
        // The four words exist even when the list is short; with two distances, "vue3" and "vue4"
        // use the default one.
        const float distance =
            zoom < camZoomDistances.size() ? camZoomDistances[zoom] : camZoomDistanceDefault;
        zooms.emplace_back(fmt::format("vue{}", zoom + 1), floats(&DevTools::ChangeCamZoom),
                           std::vector{distance});
    }
    AddCodesToList(std::move(zooms));
}

void DevTools::AddCodesToList(std::vector<DebugCode> codes) {
    for (DebugCode& code : codes) debugCodes.push_back(std::move(code));
}

void DevTools::OnFrame() {
    // Both the component's own switch and the developer check must allow it, otherwise not even
    // the opening keys are read.
    if (!toolsOn || !DeveloperToolsOn()) return;
    const Input& input = Use<Input>();
    const bool shift = input.Held(Key::LeftShift) || input.Held(Key::RightShift);
    if (shift && input.Pressed(Key::Return)) ToggleCodes();
    // On frames without a new key press the line cannot have changed, so the matching below is
    // skipped.
    if (!codesOn || !input.AnyKeyPressed()) return;

    for (const char typed : input.TypedText()) {
        // Line ends are kept out of the text, as a trailing one would stop the line from matching
        // any word.
        if (typed == '\r' || typed == '\n') {
            Log::Info("User pressed enter.");
        } else {
            inputStringCurrent += typed;
        }
    }

    bool valid = false;
    for (const DebugCode& code : debugCodes) {
        // Asks whether the line could still grow into this word. "su" fits all the "surf" words,
        // while "sux" fits none and is cleared at the end of the frame.
        if (!code.debugCodeString.starts_with(inputStringCurrent)) continue;
        Log::Info("Code is currently valid");
        // Several words may match, but each passes the same line, so the repeats only redraw the
        // same text.
        UpdateInputString(inputStringCurrent);
        valid = true;
    }

    if (input.Pressed(Key::Return) || input.Pressed(Key::KeypadEnter)) {
        for (const DebugCode& code : debugCodes) {
            // The whole word must stand at the end of the line: "surf1" does not run "surf10", nor
            // the other way round. The first match in table order wins.
            if (!inputStringCurrent.ends_with(code.debugCodeString)) continue;
            codesOn = false;
            Log::Info("Code Entered: {}", code.debugCodeString);
            // A copy, since an action may rebuild the table.
            const DebugCode entered = code;
            if (entered.codeMethod) entered.codeMethod();
            if (entered.codeMethodInts) entered.codeMethodInts(entered.codeNumbers);
            if (entered.codeMethodFloats) entered.codeMethodFloats(entered.codeFloats);
            // The sound plays only for an accepted word, after its action has run.
            if (AudioObject* sound = AudioList::Instance().UIUnlock) sound->PlaySingle(Owner());
            ResetInputString();
            // ToggleCodes goes by the canvas, which is still showing, so this closes it although
            // `codesOn` is already false.
            ToggleCodes();
            return;
        }
        // Enter on an unknown or unfinished word clears the line but leaves the console open.
        ResetInputString();
    }
    if (!valid) ResetInputString();
}

void DevTools::ToggleCodes() {
    // The canvas, not `codesOn`, is the source of truth; the flag is brought into line with it
    // here.
    const bool open = !(codesCanvas && codesCanvas->IsActive());
    codesOn = open;
    if (codesCanvas) codesCanvas->SetActive(open);
    Log::Info("Toggle Codes Active: {0}", open ? "True" : "False");
}

void DevTools::UpdateInputString(const std::string& line) {
    inputStringCurrent = line;
    if (debugCodeText) debugCodeText->SetText(codeHeaderUIText + inputStringCurrent + "_");
}

void DevTools::ResetInputString() {
    inputStringCurrent.clear();
    if (debugCodeText) debugCodeText->SetText(codeHeaderUIText + "_");
}

void DevTools::PlayerInvulnerableToggle(const std::vector<int>& values) {
    // Entering the word again while invulnerable starts no second routine.
    if (values[0] == 0 && !playerInvulnerable) {
        StartRoutine(PlayerInvulnerable());
    } else if (values[0] == 1) {
        // Only lowers the flag; the running routine sees it on its next frame, ends its loop and
        // clears the shared variable.
        playerInvulnerable = false;
    }
}

Routine DevTools::PlayerInvulnerable() {
    playerInvulnerable = true;
    while (playerInvulnerable) {
        // Set again on every frame, so other code that clears the variable is overruled for as
        // long as the cheat lasts.
        if (global().PlayerInvulnerable) global().PlayerInvulnerable->value = true;
        co_await NextFrame();
    }
    if (global().PlayerInvulnerable) global().PlayerInvulnerable->value = false;
}

void DevTools::ToggleHUD(const std::vector<int>& values) {
    Log::Info("Toggle HUD");
    // Only the transparency changes, so the HUD object stays active while hidden.
    if (hudUI) hudUI->SetAlpha(values[0] != 0 ? 1.0f : 0.0f);
}

void DevTools::ChangeTheme(const std::vector<int>& values) {
    if (ThemeData* themes = global().themeData.Get(); themes && themes->currentThemeNum)
        themes->currentThemeNum->value = values[0];
}

void DevTools::ThemeRandomToggle(const std::vector<int>& values) {
    if (ThemeData* themes = global().themeData.Get(); themes && themes->randomTheme)
        themes->randomTheme->value = values[0] == 1;
}

void DevTools::CodeChangeWaveSegmentNum(const std::vector<int>& values) {
    // Expects two values, the segment number first and the score second; either variable may be
    // unset without stopping the other.
    if (waveSegmentNum) waveSegmentNum->value = values[0];
    if (score) score->value = values[1];
}

void DevTools::WaveManagerToggle(const std::vector<int>& values) {
    if (values[0] != 0) {
        WaveManagerOn();
    } else {
        // Switching off takes several frames, as the enemies die one after another, so it runs as
        // a routine while switching on is immediate.
        StartRoutine(WaveManagerOff());
    }
}

void DevTools::WaveManagerOn() {
    // The object is activated before the first wave is asked for.
    if (waveManagerGO) waveManagerGO->SetActive(true);
    if (waveManager) waveManager->StartFirstWave();
}

Routine DevTools::WaveManagerOff() {
    // Waits for the whole walk over the enemies, so the manager is still active while they are
    // being destroyed.
    co_await DestroyEnemiesOneByOne();
    if (waveManagerGO) waveManagerGO->SetActive(false);
}

namespace {

// The hoard is a 32-bit count, which the codes fill up to its limit and no further.
int AddSaturated(int total, int amount) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    // Compares against the room left instead of adding first, since a signed overflow is
    // undefined. Adding 10000 to 2147483000 finds a bound of 2147473647 and returns the limit,
    // 2147483647.
    if (amount > 0 && total > kMost - amount) return kMost;
    if (amount < 0 && total < kLeast - amount) return kLeast;
    return total + amount;
}

}  // namespace

void DevTools::AddStardust(const std::vector<int>& values) {
    gameData().stardustCollected = AddSaturated(gameData().stardustCollected, values[0]);
}

void DevTools::SetStardustHoard(const std::vector<int>& values) {
    // Replaces the total, where AddStardust adds to it, so the earlier amount is lost.
    gameData().stardustCollected = values[0];
}

void DevTools::DestroyAllEnemies() {
    StartRoutine(DestroyEnemiesOneByOne());
}

Routine DevTools::DestroyEnemiesOneByOne() {
    Log::Info("Destroying all enemies!");
    Object* holder = TheWorld().Find("WaveManager");
    WaveManager* manager = holder ? holder->Get<WaveManager>() : nullptr;
    if (!manager) {
        Log::Error("There is no WaveManager whose enemies could be destroyed.");
        co_return;
    }
    // Called before the list is copied, so the copy reflects whatever this leaves in
    // `activeEnemies`.
    manager->DestroyWave();
    // The manager prunes its list while this walks it, so the walk takes a copy and passes over those
    // that have died or gone meanwhile.
    const std::vector<Ref<Object>> enemies = manager->activeEnemies;
    for (const Ref<Object>& enemy : enemies) {
        Death* death = enemy ? enemy->Get<Death>() : nullptr;
        // Checked at each enemy's turn, because it may have died during the waits. Those passed
        // over cost no delay.
        if (!death || !enemy->IsActive() || !death->active) continue;
        death->DestroyObj();
        // Spreads the deaths out: twenty living enemies take about two seconds.
        co_await Toolbox::WaitForSeconds(0.1f);
    }
}

// Sets the flags one by one, so a new unlockable item has to be added both here and in
// RevokeAllItems. The shop is refreshed last, once all flags are in place.
void DevTools::GrantAllItems() {
    GameData& data = gameData();
    data.isUnlocked_Character_Gertie = true;
    data.isUnlocked_Character_Olly = true;
    data.isUnlocked_Character_Roscoe = true;
    data.isUnlocked_Character_Sasha = true;
    data.isUnlocked_Character_Xander = true;
    data.isUnlocked_Ship_Floaty = true;
    data.isUnlocked_Ship_Heavy = true;
    data.isUnlocked_Ship_Light = true;
    data.isUnlocked_Ship_Standard = true;
    data.isUnlocked_Ship_Tuned = true;
    data.isUnlocked_Weapon_DoubleShot = true;
    data.isUnlocked_Weapon_Firework = true;
    data.isUnlocked_Weapon_HomingMissile = true;
    data.isUnlocked_Weapon_SingleShot = true;
    data.isUnlocked_Weapon_Spray = true;
    RefreshShop();
}

// Leaves one item of each kind unlocked, namely Xander, the Standard ship and the SingleShot
// weapon, so a loadout can still be put together.
void DevTools::RevokeAllItems() {
    GameData& data = gameData();
    data.isUnlocked_Character_Xander = true;
    data.isUnlocked_Character_Gertie = false;
    data.isUnlocked_Character_Olly = false;
    data.isUnlocked_Character_Roscoe = false;
    data.isUnlocked_Character_Sasha = false;
    data.isUnlocked_Ship_Standard = true;
    data.isUnlocked_Ship_Floaty = false;
    data.isUnlocked_Ship_Heavy = false;
    data.isUnlocked_Ship_Light = false;
    data.isUnlocked_Ship_Tuned = false;
    data.isUnlocked_Weapon_SingleShot = true;
    data.isUnlocked_Weapon_DoubleShot = false;
    data.isUnlocked_Weapon_Firework = false;
    data.isUnlocked_Weapon_HomingMissile = false;
    data.isUnlocked_Weapon_Spray = false;
    RefreshShop();
}

void DevTools::RefreshShop() {
    // The shop lives in the interface, and answers the message of its operation.
    if (Object* shop = TheWorld().Find("LoadoutManager")) shop->Send("SetupLockedAndUnlockedItems");
}

void DevTools::ChangeTimeScale(const std::vector<float>& values) {
    // Sets the scale of the engine clock, the one UnscaledStepLength divides by;
    // `gameplayTimeScale`, used for recoil, is a separate value and stays as it is.
    Time().scale = values[0];
    Log::Info("Debug Code: Timescale changed");
}

void DevTools::ChangeCamZoom(const std::vector<float>& values) {
    // Sets the camera's distance directly, so it stays until another zoom code or other code
    // changes it.
    if (gameCamFramingTransposer) gameCamFramingTransposer->cameraDistance = values[0];
    Log::Info("Debug Code: Zoom!");
}

}  // namespace Tarnwick
