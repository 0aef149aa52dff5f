/*
 * Drives the endless cycle of enemy segments, several of which make up one numbered wave.
 * StartFirstWave begins StartNewWave, which sets the budget, buys enemies with it and hands the
 * counts to a fresh spawner. WaveCompleted later starts CheckDifficulty, which waits until enough
 * enemies are gone and then begins StartNewWave again. waveNum counts segments and waveGroupNum
 * counts waves, both from the zeros set in OnStart. Beside this cycle, a list of active enemies is
 * kept for the achievement on Biggies.
 */
#include "game/enemies/waves/wave_manager.h"

#include "engine/content/type.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/enemies/waves/wave_spawner.h"
#include "game/framework/events/game_event_list.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/object_details.h"
#include "game/framework/records/enemies.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/toolbox.h"
#include "game/framework/variables.h"

namespace Tarnwick {

void WaveManager::Describe(Type<WaveManager>& type) {
    type.Field("waveSpawner", &WaveManager::waveSpawner, Required)
        .Field("delayBeforeWaveStart", &WaveManager::delayBeforeWaveStart)
        .Field("waveNum", &WaveManager::waveNum, Required)
        .Field("waveGroupNum", &WaveManager::waveGroupNum, Required)
        .Field("wavesPerGroup", &WaveManager::wavesPerGroup, Required)
        .Field("currentDifficulty", &WaveManager::currentDifficulty)
        .Field("difficulty", &WaveManager::difficulty, Required)
        .Field("enemies", &WaveManager::enemies, Required)
        .Field("difficultyCurve", &WaveManager::difficultyCurve, Required)
        .Field("waveUI", &WaveManager::waveUI)
        .Field("waveIncomingUI", &WaveManager::waveIncomingUI)
        .Field("waveIncomingGraphic", &WaveManager::waveIncomingGraphic)
        .Field("waveSegmentCompletedEvent", &WaveManager::waveSegmentCompletedEvent, RaisesUnanswered)
        .Field("startNewWaveEvent", &WaveManager::startNewWaveEvent, Raises)
        .Field("waveCompletedEvent", &WaveManager::waveCompletedEvent, Raises)
        .Field("achievementWave10Defeated", &WaveManager::achievementWave10Defeated, RaisesUnanswered)
        .Operation("StartFirstWave", &WaveManager::StartFirstWave, Wired("the answer to the start of play"))
        .Operation("WaveCompleted", &WaveManager::WaveCompleted,
                   Wired("the answer to the spawner's end of a segment"))
        .Operation("CheckActiveEnemyList", &WaveManager::CheckActiveEnemyList,
                   Wired("the answer to an enemy's death"))
        .Operation("UpdateLanguage", &WaveManager::UpdateLanguage, Wired("the answer to the language change"))
        .Operation("DestroyWave", &WaveManager::DestroyWave)
        .CarriedBy("game", "which sends the waves");
}

GameEventList& WaveManager::gameEvents() const {
    return GameEventList::Instance();
}

GameData& WaveManager::gameData() const {
    return GameDataHandler::Instance().gameData;
}

// Never below 1, because callers divide by it.
int WaveManager::SegmentsPerWave() const {
    return std::max(wavesPerGroup->value, 1);
}

// The selection holds indices into enemies->enemyTypes, which GenerateWaveData strikes out as it
// shops.
void WaveManager::ResetSelection() {
    const int kinds = static_cast<int>(enemies->enemyTypes.size());
    enemySelection.clear();
    for (int kind = 0; kind < kinds; ++kind) enemySelection.push_back(kind);
}

// The counters live in shared variables, not in this component, so they are zeroed here before the
// first segment.
void WaveManager::OnStart() {
    waveNum->value = 0;
    waveGroupNum->value = 0;
    enemyTypes.assign(enemies->enemyTypes.size(), 0);
    ResetSelection();
    difficulty->gameDifficulty = 0;
    difficulty->totalActiveEnemyDifficulty = 0;
}

void WaveManager::StartFirstWave() {
    StartRoutine(StartNewWave());
}

void WaveManager::WaveCompleted() {
    StartRoutine(CheckDifficulty());
}

void WaveManager::CheckActiveEnemyList() {
    StartRoutine(UpdateActiveEnemyList());
}

std::string WaveManager::WaveText() const {
    const Localisation& localisation = Use<Localisation>();
    const std::string& wave = localisation.Translate("UI.HUD.Wave");
    const int number = waveGroupNum->value;
    // Turkish puts the number first with a full stop: for wave 3, "3." and then the word, where
    // other languages have the word and then "3".
    if (localisation.CurrentLanguage() == "Turkish") return fmt::format("{0}. {1}", number, wave);
    return fmt::format("{0} {1}", wave, number);
}

void WaveManager::UpdateLanguage() {
    if (waveUI) waveUI->SetText(WaveText());
}

Routine WaveManager::StartNewWave() {
    // The event goes out before the rest is updated, so a listener that answers at once sees the
    // new segment number but still the previous wave number and budget.
    ++waveNum->value;
    if (startNewWaveEvent) startNewWaveEvent->Raise();

    const int segment = waveNum->value;
    // With 3 segments to a wave, segments 1, 4 and 7 open waves 1, 2 and 3: for segment 4, 3 % 3
    // is 0 and 3 / 3 + 1 is 2.
    const bool firstOfWave = (segment - 1) % SegmentsPerWave() == 0;
    if (firstOfWave) waveGroupNum->value = (segment - 1) / SegmentsPerWave() + 1;
    UpdateLanguage();
    // The cast drops the fraction, so a curve value of 7.9 gives a budget of 7.
    difficulty->gameDifficulty = static_cast<int>(difficultyCurve.Evaluate(static_cast<float>(segment)));
    // The wave number reaches 11 only when ten waves are over.
    if (waveGroupNum->value == 11 && achievementWave10Defeated) achievementWave10Defeated->Raise();

    co_await Toolbox::WaitForSeconds(delayBeforeWaveStart);

    // The alert runs alongside the spawning. With a delay of 2 seconds, the text appears 2 seconds
    // after the segment began and goes 2 seconds later, while the spawner is already at work.
    if (firstOfWave) StartRoutine(NewWaveAlert());
    GenerateWaveData();

    Object& spawner = TheWorld().Instantiate(*waveSpawner, kZero, kNoRotation, &Owner());
    spawner.name = fmt::format("{0} {1}", Use<Localisation>().Translate("UI.HUD.Wave"), waveGroupNum->value);
    waveSpawnerScript = spawner.Get<WaveSpawner>();
    if (waveSpawnerScript) {
        waveSpawnerScript->waveManager = this;
        auto& entries = waveSpawnerScript->enemiesToSpawn;
        // Entries are matched to kinds by index, so the spawner's list must follow the order of
        // enemies->enemyTypes. It is only ever lengthened; extra entries keep their own totals.
        if (entries.size() < enemyTypes.size()) entries.resize(enemyTypes.size());
        for (std::size_t kind = 0; kind < enemyTypes.size(); ++kind)
            entries[kind].totalOfEnemy = enemyTypes[kind];
    }
    Log::Info("Instantiating a wave!");
}

// Spends the budget on random kinds until nothing affordable is left. With a budget of 7 and kinds
// costing 3 and 5, buying the 5 leaves 2; both kinds are then struck out and the 2 goes unspent.
// Each kind must have its enemyData, which is read unchecked.
void WaveManager::GenerateWaveData() {
    const auto& kinds = enemies->enemyTypes;
    enemyTypes.assign(kinds.size(), 0);
    const int segment = waveNum->value;
    int budget = difficulty->gameDifficulty;
    bool firstPurchase = true;

    // Every candidate gone means nothing more is affordable: what is left of the budget stays unspent.
    while (budget > 0 && !enemySelection.empty()) {
        int position = Rng().Int(0, static_cast<int>(enemySelection.size()));
        if (firstPurchase) {
            firstPurchase = false;
            // The first purchase goes to a kind that makes its debut in this segment, so that it
            // is sure to be tried. If several do, the last in the list wins; it must still be
            // affordable.
            for (std::size_t at = 0; at < enemySelection.size(); ++at) {
                if (kinds[enemySelection[at]].enemyData->firstWaveToAppearIn == segment)
                    position = static_cast<int>(at);
            }
        }

        bool bought = false;
        while (!enemySelection.empty()) {
            const int kind = enemySelection[position];
            const EnemyData& data = *kinds[kind].enemyData;
            // A kind that costs nothing could be bought for ever; the content check reports it.
            if (data.difficulty >= 1 && budget >= data.difficulty && segment >= data.firstWaveToAppearIn) {
                ++enemyTypes[kind];
                budget -= data.difficulty;
                bought = true;
                break;
            }
            // Within one call the budget only falls and the segment is fixed, so a kind refused
            // once would be refused again and can be struck out for good.
            enemySelection.erase(enemySelection.begin() + position);
            if (enemySelection.empty()) break;
            position = Rng().Int(0, static_cast<int>(enemySelection.size()));
        }
        if (!bought) break;
    }
    // Restores the kinds struck out, which would otherwise be missing from the next segment.
    ResetSelection();
}

Routine WaveManager::NewWaveAlert() {
    // Wave 1 has no wave before it to complete. The damage flag is cleared after the raise, so an
    // immediate answer to the event can still read how the finished wave went.
    if (waveGroupNum->value > 1 && waveCompletedEvent) waveCompletedEvent->Raise();
    GlobalGameVariables::Instance().PlayerTookDamageThisRound = false;
    if (waveIncomingUI) {
        waveIncomingUI->SetEnabled(true);
        waveIncomingUI->SetText(WaveText());
    }
    co_await Toolbox::WaitForSeconds(delayBeforeWaveStart);
    if (waveIncomingUI) waveIncomingUI->SetEnabled(false);
}

Routine WaveManager::CheckDifficulty() {
    const GlobalGameVariables& global = GlobalGameVariables::Instance();
    if (global.PlayerIsDead && global.PlayerIsDead->value) co_await NextFrame();

    // After the last segment of a wave the total must fall below 1, so the field has to be
    // cleared. After any other, the next segment starts once the total is below the budget: with a
    // budget of 8, at 7.
    const bool lastOfWave = waveNum->value % SegmentsPerWave() == 0;
    const int desired = lastOfWave ? 1 : difficulty->gameDifficulty;
    while (desired <= difficulty->totalActiveEnemyDifficulty) co_await NextFrame();

    if (waveSegmentCompletedEvent) waveSegmentCompletedEvent->Raise();
    StartRoutine(StartNewWave());
}

void WaveManager::AddToActiveEnemeies(Object* enemy) {
    if (!enemy) return;
    // A pooled enemy may come back before the list has noticed that it was gone: it is still one enemy.
    if (std::ranges::any_of(activeEnemies,
                            [enemy](const Ref<Object>& listed) { return listed.Get() == enemy; }))
        return;
    activeEnemies.emplace_back(enemy);
    // Biggies are known by their object's name, so renaming their template would stop the count.
    // Once encounterBiggies is set, neither arrivals nor removals are counted.
    if (!gameData().encounterBiggies && enemy->name.find("Biggie") != std::string::npos) {
        const auto* details = enemy->Get<ObjectDetails>();
        Log::Info("desc = {}", details ? details->objectDescription : std::string());
        CheckActiveBiggiesAchievement(1);
    }
}

void WaveManager::CheckActiveBiggiesAchievement(int amount) {
    activeBiggiesCount += amount;
    Log::Info("activeBiggiesCount = {0}", activeBiggiesCount);
    // The third Biggie at once earns the achievement. Setting the flag keeps the callers from
    // coming here again, so it is raised once.
    if (activeBiggiesCount > 2) {
        if (gameEvents().achievement3BiggiesActive) gameEvents().achievement3BiggiesActive->Raise();
        gameData().encounterBiggies = true;
    }
}

Routine WaveManager::UpdateActiveEnemyList() {
    // The pause leaves time for an enemy whose death was just announced to be deactivated; one
    // still active would stay on the list.
    co_await Toolbox::WaitForSeconds(0.2f);
    // Runs from the back, so an erasure shifts only entries already checked. Testing before
    // decrementing lets the unsigned index reach 0 and stop.
    for (std::size_t i = activeEnemies.size(); i-- > 0;) {
        const Object* enemy = activeEnemies[i].Get();
        if (enemy && enemy->IsActive()) continue;
        Log::Info("Removing enemy from list");
        if (enemy && !gameData().encounterBiggies && enemy->name.find("Biggie") != std::string::npos)
            CheckActiveBiggiesAchievement(-1);
        activeEnemies.erase(activeEnemies.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace Tarnwick
