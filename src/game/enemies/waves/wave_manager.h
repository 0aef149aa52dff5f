#pragma once

#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace Tarnwick {

class AllEnemies;
class Difficulty;
struct GameData;
class GameEvent;
class GameEventList;
class Image;
class IntVariable;
class Template;
class Text;
class WaveSpawner;

/// Runs the opposition of a round: a chain of segments, `wavesPerGroup` of them to a wave. Each segment buys
/// a random mix of enemies with the budget that its curve gives, hands it to a fresh spawner, and gives way
/// to the next once the enemies left alive are worth less than that budget (none at all after a wave's last).
class WaveManager : public Component {
public:
    static void Describe(Type<WaveManager>& type);

    void OnStart() override;

    void StartFirstWave();
    void WaveCompleted();
    void CheckActiveEnemyList();
    void UpdateLanguage();
    void AddToActiveEnemeies(Object* enemy);
    void DestroyWave() {}

    /// Fills `enemyTypes` with the segment's mix.
    void GenerateWaveData();

    GameEventList& gameEvents() const;
    GameData& gameData() const;

    /// "Wave 4", or what the current language makes of it.
    std::string WaveText() const;

    Ref<Template> waveSpawner;
    Ref<WaveSpawner> waveSpawnerScript;
    float delayBeforeWaveStart = 3;
    Ref<IntVariable> waveNum;        ///< This is a segment of a wave.
    Ref<IntVariable> waveGroupNum;   ///< This is a wave.
    Ref<IntVariable> wavesPerGroup;  ///< At least 1.
    Ref<IntVariable> currentDifficulty;
    Ref<Difficulty> difficulty;
    Ref<AllEnemies> enemies;
    Curve difficultyCurve;  ///< The budget over the segment number.
    std::vector<int> enemyTypes;
    std::vector<int> enemySelection;
    Ref<Text> waveUI;
    Ref<Text> waveIncomingUI;
    Ref<Image> waveIncomingGraphic;
    Ref<GameEvent> waveSegmentCompletedEvent;
    Ref<GameEvent> startNewWaveEvent;
    Ref<GameEvent> waveCompletedEvent;
    std::vector<Ref<Object>> activeEnemies;
    float time = 0;
    Ref<GameEvent> achievementWave10Defeated;
    int activeBiggiesCount = 0;

private:
    Routine StartNewWave();
    Routine NewWaveAlert();
    Routine CheckDifficulty();
    Routine UpdateActiveEnemyList();

    void CheckActiveBiggiesAchievement(int amount);
    void ResetSelection();
    int SegmentsPerWave() const;
};

}  // namespace Tarnwick
