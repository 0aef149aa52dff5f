/*
 * Turns saved mission progress into objective lines on screen, and finished objectives back into
 * saved progress. OnStart loads the record into the mission data, picks the first unfinished
 * mission and gives its open objectives consecutive slots. One slot number then indexes
 * objectives, updatedUIText, objectivesUIElements, the completion events and the listener entries
 * alike. OnFrame redraws the slots from that state. When an objective raises its slot's event,
 * DimObjective starts the strike-through, and CheckIfMissionComplete decides whether the mission
 * is done. Progress lives in the mission data during play, and SaveData copies it to the record.
 */
#include "game/enemies/missions/mission_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/content/type.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/enemies/missions/mission_data.h"
#include "game/enemies/missions/objective.h"
#include "game/enemies/missions/objective_data.h"
#include "game/framework/events/game_event.h"
#include "game/framework/events/game_event_listener.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/save/save_system_manager.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {
namespace {

// Returns a reference, so writes through it change the shared record itself.
GameData& Record() {
    return GameDataHandler::Instance().gameData;
}

std::string Translated(std::string_view term) {
    return Use<Localisation>().Translate(term);
}

// The search resumes after the inserted value, so a value that contains the token cannot keep the
// loop running. The token must not be empty, since an empty one is found at every position.
void ReplaceAll(std::string& text, std::string_view token, std::string_view value) {
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
}

// A null text is skipped, so callers can pass unassigned references without a check of their own.
void SetText(Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

RectTransform* RectOf(const Text* text) {
    return text ? text->Owner().Get<RectTransform>() : nullptr;
}

// A strike line stretched over its text is of zero length at minus the text's width.
void HideStrike(RectTransform* strike, const Text* text) {
    // The strike's width is an offset to the text's: over a text 240 wide, -240 gives a line of
    // length 0 and 0 gives one of 240.
    const RectTransform* textRect = RectOf(text);
    if (strike && textRect) strike->sizeDelta.x = -textRect->sizeDelta.x;
}

// Clamping comes first, because converting a float beyond the byte range is undefined. 0.5 becomes
// 127.5 and, in the default rounding mode, 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255));
}

Color32 ToColor32(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

// Expects f within 0 to 1. The difference b - a is computed as int, so a falling channel gives a
// negative step. The result is cut, not rounded: 255 to 20 at 0.5 is 137.5 and gives 137.
Color32 Blend(Color32 from, Color32 to, float f) {
    const auto channel = [f](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(static_cast<float>(a) + static_cast<float>(b - a) * f);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

// A key the record does not hold reads as false or 0, so a new mission or objective starts
// unfinished without needing an entry.
template <class Value>
Value Stored(const SerializableDictionary<std::string, Value>& dictionary, const std::string& key) {
    const Value* found = dictionary.Find(key);
    return found ? *found : Value{};
}

}  // namespace

// objectiveData is not among the described fields; StartAfterLoad fills it in.
void MissionManager::ObjectivesUI::Describe(Type<ObjectivesUI>& type) {
    type.Field("objectiveTextHolder", &ObjectivesUI::objectiveTextHolder)
        .Field("objectiveText", &ObjectivesUI::objectiveText)
        .Field("strikethroughRectTransform", &ObjectivesUI::strikethroughRectTransform)
        .Field("objectiveMenuText", &ObjectivesUI::objectiveMenuText)
        .Field("objectiveMenuTextGameObject", &ObjectivesUI::objectiveMenuTextGameObject)
        .Field("menuStrikethroughRectTransform", &ObjectivesUI::menuStrikethroughRectTransform)
        .Field("objectiveMenuMissionWindowText", &ObjectivesUI::objectiveMenuMissionWindowText)
        .Field("objectiveMenuMissionWindowTextGameObject",
               &ObjectivesUI::objectiveMenuMissionWindowTextGameObject)
        .Field("menuMissionWindowStrikethroughRectTransform",
               &ObjectivesUI::menuMissionWindowStrikethroughRectTransform);
}

// eventListener, objectives and updatedUIText have no entry here, as OnCreate and StartAfterLoad
// fill them at run time.
void MissionManager::Describe(Type<MissionManager>& type) {
    type.Field("missions", &MissionManager::missions)
        .Field("missionPanelLoadoutMenu", &MissionManager::missionPanelLoadoutMenu)
        .Field("missionNameMenu", &MissionManager::missionNameMenu)
        .Field("missionCurrentNum", &MissionManager::missionCurrentNum)
        .Field("missionCurrentNumStartGame", &MissionManager::missionCurrentNumStartGame)
        .Field("missionNameStartGame", &MissionManager::missionNameStartGame)
        .Field("objectivesUIGameObject", &MissionManager::objectivesUIGameObject)
        .Field("objectivesUIElements", &MissionManager::objectivesUIElements, Required)
        .Field("gameEvents_ObjectiveCompleted", &MissionManager::gameEvents_ObjectiveCompleted, Raises)
        .Field("objectiveCompleteSFX", &MissionManager::objectiveCompleteSFX)
        .Field("missionCompleteSFX", &MissionManager::missionCompleteSFX)
        .Field("animationTime", &MissionManager::animationTime)
        .Field("animationCurve", &MissionManager::animationCurve)
        .Field("textDimAlpha", &MissionManager::textDimAlpha)
        .Operation("Save", &MissionManager::Save,
                   Wired("the answers to objective completion and to the scene transition"))
        .Operation("CheckIfMissionComplete", &MissionManager::CheckIfMissionComplete,
                   Wired("the answer to an objective's completion"))
        .Operation("UpdateOriginalText", &MissionManager::UpdateOriginalText,
                   Wired("the answer to the language change"))
        .Operation("ResetObjectiveData", &MissionManager::ResetObjectiveData,
                   MayBeWired("a button that resets the missions"))
        .Operation("DimObjective", &MissionManager::DimObjective)
        .CarriedBy("game", "which shows and saves the missions");
}

// An empty string means no problem. The exact count matters because each slot is paired with the
// completion event of the same index.
std::string MissionManager::Problem() const {
    if (objectivesUIElements.size() != kSlots) return "objectivesUIElements needs three slots";
    if (gameEvents_ObjectiveCompleted.size() != kSlots)
        return "gameEvents_ObjectiveCompleted needs three events";
    return {};
}

// Without a listener the error is logged and play goes on; AddListener and RemoveListener then do
// nothing.
void MissionManager::OnCreate() {
    eventListener = Owner().Get<GameEventListener>();
    if (!eventListener) {
        Log::Error("The mission manager needs a GameEventListener beside it.");
    } else if (eventListener->gameEventListeners.size() < kSlots) {
        // AddListener ignores a slot beyond the listener's entries, so the list is grown to kSlots
        // beforehand. Entries already there are kept.
        eventListener->gameEventListeners.resize(kSlots);
    }
}

// eventListener must be set by now, because LoadData ends in StartAfterLoad, which binds the slots
// through it.
void MissionManager::OnStart() {
    LoadData(Record());
}

// The objectives decide whether a mission is complete: one open objective clears the stored flag,
// and a mission with none open is set complete whatever the record says. A mission without
// objectives therefore counts as complete.
void MissionManager::LoadData(GameData& data) {
    Log::Info("Call Mi Now Fi Load!!!");
    for (MissionData* mission : missions) {
        mission->completed = Stored(data.missionCompleted, mission->id);
        bool allDone = true;
        for (ObjectiveData* objective : mission->objectiveData) {
            objective->completed = Stored(data.objectiveCompleted, objective->id);
            if (objective->completed) {
                // A finished objective reads as exactly full, whatever count the record holds: a
                // target of 10 gives 10 of 10.
                objective->currentCountFloat = objective->desiredCountFloat;
                objective->currentCountInt = objective->desiredCountInt;
                continue;
            }
            allDone = false;
            mission->completed = false;
            // A single-round objective starts again from 0 on every load, while the others resume
            // at the stored count, for example 7 of 10.
            const bool carried = !objective->singleRoundObjective;
            objective->currentCountInt = carried ? Stored(data.objectiveCurrentCountInt, objective->id) : 0;
            objective->currentCountFloat =
                carried ? Stored(data.objectiveCurrentCountFloat, objective->id) : 0;
        }
        if (allDone) mission->completed = true;
    }
    StartAfterLoad();
}

// Relies on the completed flags that LoadData has just set. Expects objectives and updatedUIText
// to be empty, because it appends to both while counting slots from 0.
void MissionManager::StartAfterLoad() {
    Log::Info("Start After Load");
    // Stays -1 when no mission is unfinished, which includes an empty list.
    currentMission = -1;
    for (std::size_t i = 0; i < missions.size(); ++i) {
        if (!missions[i]->completed) {
            currentMission = static_cast<int>(i);
            break;
        }
        if (i + 1 == missions.size()) Log::Info("All missions complete!");
    }
    Log::Info("Current mission = {}", currentMission);

    MissionData* mission = CurrentMission();
    if (!mission) {
        if (objectivesUIGameObject) objectivesUIGameObject->SetActive(false);
        if (missionPanelLoadoutMenu) missionPanelLoadoutMenu->SetActive(false);
        // The pause page's mission window has no panel of its own to hide: its slots go, as empty ones do.
        for (ObjectivesUI& ui : objectivesUIElements) {
            if (ui.objectiveMenuMissionWindowTextGameObject)
                ui.objectiveMenuMissionWindowTextGameObject->SetActive(false);
        }
        return;
    }
    const std::string name = Translated(mission->missionName);
    SetText(missionNameMenu, name);
    SetText(missionNameStartGame, name);

    // The smallest limit wins, so a slot index is valid in both lists: 3, 3 and 2 give two slots.
    const int slots = std::min({kSlots, static_cast<int>(objectivesUIElements.size()),
                                static_cast<int>(gameEvents_ObjectiveCompleted.size())});
    // Counts open objectives only, so it can differ from the place in the mission's list: with the
    // first of three done, the second and third take slots 0 and 1.
    int slot = 0;
    for (ObjectiveData* data : mission->objectiveData) {
        if (slot >= slots) break;
        if (data->completed) continue;
        Object& made = data->CreateObjective(Owner());
        Objective* objective = made.Get<Objective>();
        // Both lists grow together even when the made object has no Objective, so their indexes
        // keep matching the slot. OnFrame skips the null.
        objectives.emplace_back(objective);
        updatedUIText.emplace_back();
        // The objective raises this slot's event on completion, and the listener entry bound below
        // answers it with DimObjective.
        if (objective) objective->objectiveCompletedSpecific_Event = gameEvents_ObjectiveCompleted[slot];

        ObjectivesUI& ui = objectivesUIElements[slot];
        ui.objectiveData = data;
        if (ui.objectiveTextHolder) ui.objectiveTextHolder->SetAlpha(1);
        const std::string text = ObjectiveText(*data);
        SetText(ui.objectiveText, text);
        Log::Info(
            "Size of updatedUIText = {}, size of objectives = {}, size of objectivesUIElements = {}, textNum "
            "= {}",
            updatedUIText.size(), objectives.size(), objectivesUIElements.size(), slot);
        updatedUIText[slot] = text;
        AddListener(&MissionManager::DimObjective, slot, gameEvents_ObjectiveCompleted[slot]);
        ++slot;
    }
    // With two open objectives, slot 2 has nothing to show and is hidden in the HUD, the menu and
    // the mission window.
    for (std::size_t empty = slot; empty < objectivesUIElements.size(); ++empty) {
        ObjectivesUI& ui = objectivesUIElements[empty];
        if (ui.objectiveTextHolder) ui.objectiveTextHolder->SetAlpha(0);
        if (ui.objectiveMenuTextGameObject) ui.objectiveMenuTextGameObject->SetActive(false);
        if (ui.objectiveMenuMissionWindowTextGameObject)
            ui.objectiveMenuMissionWindowTextGameObject->SetActive(false);
    }
    // Registration comes last, when the entries already hold their events and responses.
    if (eventListener) eventListener->Register();
}

// Gives null once the record's allMissionsCompleted is set, even if currentMission is still a
// valid index. Callers must test the result.
MissionData* MissionManager::CurrentMission() const {
    if (currentMission < 0 || currentMission >= static_cast<int>(missions.size())) return nullptr;
    if (Record().allMissionsCompleted) return nullptr;
    return missions[currentMission];
}

// The objective's id doubles as its translation key. With a target of 10, "Destroy {num} ships"
// becomes "Destroy 10 ships"; a text without tokens stays as it is.
std::string MissionManager::ObjectiveText(const ObjectiveData& objective) {
    std::string text = Translated(objective.id);
    ReplaceAll(text, "{num}", fmt::format("{}", objective.desiredCountInt));
    ReplaceAll(text, "{time}", fmt::format("{}", objective.desiredCountFloat));
    return text;
}

// Builds each line anew from the plain text in updatedUIText, so progress does not pile up from
// frame to frame: at 4 of 10 the line ends in (4 / 10).
void MissionManager::OnFrame() {
    for (std::size_t i = 0; i < objectives.size() && i < objectivesUIElements.size(); ++i) {
        const Objective* objective = objectives[i];
        if (!objective) continue;
        ObjectivesUI& ui = objectivesUIElements[i];
        const std::string line = updatedUIText[i] + "  (" + objective->GetProgress() + ")";
        SetText(ui.objectiveText, line);
        SetText(ui.objectiveMenuText, line);
        SetText(ui.objectiveMenuMissionWindowText, line);
        // The text's width can change with its contents, so an open objective's strike is set back
        // to zero length each frame. Once the objective is completed, AnimateObjectiveOff owns the
        // HUD and menu strikes, and a reset here would undo its work.
        if (ui.objectiveData && !ui.objectiveData->completed) {
            HideStrike(ui.strikethroughRectTransform, ui.objectiveText);
            HideStrike(ui.menuStrikethroughRectTransform, ui.objectiveMenuText);
            HideStrike(ui.menuMissionWindowStrikethroughRectTransform, ui.objectiveMenuMissionWindowText);
        }
        if (RectTransform* menuRect = RectOf(ui.objectiveMenuText)) Layout::MarkForRebuild(*menuRect);
    }

    std::string header = Translated("UI.MissionWindow.CurrentMissionHeader");
    // currentMission counts from 0 and the header from 1, so index 2 is shown as 3.
    ReplaceAll(header, "{num}", fmt::format("{}", currentMission + 1));
    SetText(missionCurrentNum, header);
    if (missionCurrentNumStartGame && missionCurrentNumStartGame->Owner().IsActive())
        missionCurrentNumStartGame->SetText(header);

    // Translating here each frame lets the names follow a language change. The objective lines are
    // cached and need UpdateOriginalText for that.
    if (const MissionData* mission = CurrentMission()) {
        const std::string name = Translated(mission->missionName);
        SetText(missionNameMenu, name);
        SetText(missionNameStartGame, name);
    }
}

// Renews the cached lines, without which OnFrame would bring the old language back. The text set
// here lacks the progress, which the next OnFrame appends.
void MissionManager::UpdateOriginalText() {
    for (std::size_t i = 0; i < objectives.size() && i < objectivesUIElements.size(); ++i) {
        ObjectivesUI& ui = objectivesUIElements[i];
        if (!ui.objectiveData) continue;
        updatedUIText[i] = ObjectiveText(*ui.objectiveData);
        SetText(ui.objectiveText, updatedUIText[i]);
    }
}

// The call does not tell which slot's event was raised, so the filled slots are all checked. This
// relies on the objective setting completed before it raises the event.
void MissionManager::DimObjective() {
    for (int slot = 0; slot < kSlots; ++slot) {
        // Slots are filled from 0 without gaps, so the first one without an objective ends the
        // search.
        if (slot >= static_cast<int>(objectives.size()) || !objectivesUIElements[slot].objectiveData) break;
        if (!objectivesUIElements[slot].objectiveData->completed) continue;
        StartRoutine(AnimateObjectiveOff(slot));
        RemoveListener(&MissionManager::DimObjective, slot);
    }
}

// Fades the slot's HUD and menu lines and draws their strikes over animationTime seconds. The
// reference ui is kept across the waits, so objectivesUIElements must not be resized while a
// routine runs.
Routine MissionManager::AnimateObjectiveOff(int slot) {
    co_await NextFrame();
    ObjectivesUI& ui = objectivesUIElements[slot];
    // The mission window's line is struck through at once; it is seen only on the pause page.
    if (RectTransform* windowStrike = ui.menuMissionWindowStrikethroughRectTransform)
        windowStrike->sizeDelta.x = 0;
    RectTransform* hudStrike = ui.strikethroughRectTransform;
    RectTransform* menuStrike = ui.menuStrikethroughRectTransform;
    // A hidden strike starts at minus its text's width and grows to 0: from -240, a progress of
    // 0.25 gives -180.
    const float hudStart = hudStrike ? hudStrike->sizeDelta.x : 0;
    const float menuStart = menuStrike ? menuStrike->sizeDelta.x : 0;
    colorOn = ToColor32(ui.objectiveText ? ui.objectiveText->color : kWhite);
    colorOff = colorOn;
    // textDimAlpha is on the 0 to 255 scale, unlike the channels of Color. Its default of 20 is an
    // alpha of about 0.08.
    colorOff.a = static_cast<std::uint8_t>(std::clamp(textDimAlpha, 0.0f, 255.0f));
    Log::Info("Color on r = {} Color off a = {}", colorOn.r, textDimAlpha);

    for (float timer = 0; timer < animationTime; timer += Time().Delta()) {
        // A curve may overshoot. Without the clamp a channel could leave the byte range in Blend,
        // and a strike could outgrow its text.
        const float f = std::clamp(animationCurve.Evaluate(timer / animationTime), 0.0f, 1.0f);
        const Color shown = ToColor(Blend(colorOn, colorOff, f));
        if (ui.objectiveText) ui.objectiveText->SetColor(shown);
        if (ui.objectiveMenuText) ui.objectiveMenuText->SetColor(shown);
        if (hudStrike) hudStrike->sizeDelta.x = hudStart * (1 - f);
        if (menuStrike) menuStrike->sizeDelta.x = menuStart * (1 - f);
        co_await NextFrame();
    }
    // The last step may fall short of full progress, and with an animationTime of 0 the loop does
    // not run at all, so the full length is set outright.
    if (hudStrike) hudStrike->sizeDelta.x = 0;
    if (menuStrike) menuStrike->sizeDelta.x = 0;
}

// Plays the objective sound on each call that has a current mission, before it is known whether
// the mission itself is done.
void MissionManager::CheckIfMissionComplete() {
    MissionData* mission = CurrentMission();
    if (!mission) return;
    if (objectiveCompleteSFX) objectiveCompleteSFX->PlaySingle(Owner());
    Log::Info("Current missions is '{}'.", mission->name);
    const bool allDone = std::ranges::all_of(
        mission->objectiveData, [](const ObjectiveData* objective) { return objective->completed; });
    if (!allDone) return Log::Info("Mission '{}' may have unfinished objectives!", mission->missionName);

    Log::Info("Mission '{}' is Complete!", mission->missionName);
    // currentMission is not moved on here; StartAfterLoad picks the next mission when it runs
    // again.
    mission->completed = true;
    if (mission->missionCompleteEvent) mission->missionCompleteEvent->Raise();
    // The last mission in the list stands for all of them. The list cannot be empty here, since
    // CurrentMission returned one of its entries.
    if (missions.back()->completed) Record().allMissionsCompleted = true;
    if (missionCompleteSFX) missionCompleteSFX->PlaySingle(Owner());
}

// Hands over the whole mission list, not just the current mission.
void MissionManager::SaveData(GameData& data) {
    WriteProgress(missions, data);
}

// Serves callers that have no GameData at hand, such as wired events and OnQuit.
void MissionManager::Save() {
    SaveData(Record());
}

void MissionManager::OnQuit() {
    Save();
}

// The order matters: the mission data is cleared, the record is filled from it, and the file is
// written last. Without a SaveSystemManager the reset reaches the record alone. currentMission and
// the slots are not rebuilt here.
void MissionManager::ResetObjectiveData() {
    for (MissionData* mission : missions) mission->ResetData();
    // Otherwise the next load brings the old progress back.
    SaveData(Record());
    Record().allMissionsCompleted = false;
    if (SaveSystemManager::instance) SaveSystemManager::instance->SaveGame();
}

// Does nothing without a listener or for a slot outside its entries. The entry's event is
// replaced, and the caller has to call Register afterwards, as StartAfterLoad does.
void MissionManager::AddListener(void (MissionManager::*action)(), int slot, GameEvent* event) {
    if (!eventListener || slot < 0 || slot >= static_cast<int>(eventListener->gameEventListeners.size()))
        return;
    GameEventListeners& entry = eventListener->gameEventListeners[slot];
    entry.gameEventSO = event;
    entry.responses.Add(this, action);
}

// Takes off the response alone; the entry keeps its event.
void MissionManager::RemoveListener(void (MissionManager::*action)(), int slot) {
    if (!eventListener || slot < 0 || slot >= static_cast<int>(eventListener->gameEventListeners.size()))
        return;
    eventListener->gameEventListeners[slot].responses.Remove(this, action);
}

}  // namespace Tarnwick
