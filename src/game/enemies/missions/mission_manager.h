#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "game/framework/save/game_data.h"

namespace Tarnwick {

class AudioObject;
class CanvasGroup;
class GameEvent;
class GameEventListener;
class MissionData;
class Objective;
class ObjectiveData;
class RectTransform;
class Text;

/// A colour of four 8-bit channels.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color32&) const = default;
};

/// Tracks the current mission: loads its progress, makes the objects of up to three open objectives, keeps
/// their lines in the HUD and the menus, dims and strikes through those done, completes the mission and
/// copies the progress back into the save record.
class MissionManager : public Component, public ISaveSystem {
public:
    /// One display slot: a line of the HUD, of the start-of-game menu and of the mission window.
    struct ObjectivesUI {
        static void Describe(Type<ObjectivesUI>& type);

        Ref<CanvasGroup> objectiveTextHolder;
        Ref<Text> objectiveText;
        Ref<ObjectiveData> objectiveData;  ///< Assigned in play.
        Ref<RectTransform> strikethroughRectTransform;
        Ref<Text> objectiveMenuText;
        Ref<Object> objectiveMenuTextGameObject;
        Ref<RectTransform> menuStrikethroughRectTransform;
        Ref<Text> objectiveMenuMissionWindowText;
        Ref<Object> objectiveMenuMissionWindowTextGameObject;
        Ref<RectTransform> menuMissionWindowStrikethroughRectTransform;
    };

    static constexpr int kSlots = 3;

    static void Describe(Type<MissionManager>& type);

    std::string Problem() const override;

    void LoadData(GameData& data) override;
    void StartAfterLoad();
    void SaveData(GameData& data) override;

    /// Copies the progress into the save record in memory; the file follows with the next save.
    void Save();
    void CheckIfMissionComplete();
    void UpdateOriginalText();

    /// Every mission anew, in the record and in the file.
    void ResetObjectiveData();
    void DimObjective();

    void AddListener(void (MissionManager::*action)(), int slot, GameEvent* event);
    void RemoveListener(void (MissionManager::*action)(), int slot);

    /// The current mission, if there is one to track.
    MissionData* CurrentMission() const;

    std::vector<Ref<MissionData>> missions;
    int currentMission = 0;  ///< -1 once all are complete.
    Ref<Object> missionPanelLoadoutMenu;
    Ref<Text> missionNameMenu;
    Ref<Text> missionCurrentNum;
    Ref<Text> missionCurrentNumStartGame;
    Ref<Text> missionNameStartGame;
    Ref<Object> objectivesUIGameObject;
    std::vector<ObjectivesUI> objectivesUIElements;
    std::vector<Ref<Objective>> objectives;
    std::vector<Ref<GameEvent>> gameEvents_ObjectiveCompleted;
    Ref<GameEventListener> eventListener;
    Ref<AudioObject> objectiveCompleteSFX;
    Ref<AudioObject> missionCompleteSFX;
    std::vector<std::string> updatedUIText;
    float animationTime = 0;
    Curve animationCurve;
    float textDimAlpha = 20;
    Color32 colorOn, colorOff;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    /// Closing the window saves the game; the round's progress goes into the record before that.
    void OnQuit() override;

    Routine AnimateObjectiveOff(int slot);

    /// The objective's text in the current language, with its target in place.
    static std::string ObjectiveText(const ObjectiveData& objective);
};

}  // namespace Tarnwick
