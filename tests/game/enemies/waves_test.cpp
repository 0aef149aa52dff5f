#include "engine/content/type.h"
#include "engine/ui/text.h"
#include "game/enemies/waves/enemy_manager.h"
#include "game/enemies/waves/wave_manager.h"
#include "game/enemies/waves/wave_spawner.h"
#include "game/framework/events/game_event_listener.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/pools.h"
#include "game/framework/records/enemies.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/variables.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

/// Stands in for an enemy: it adds its cost to the live total when it is taken into play.
struct CostlyDummy : Component, IOnObjectSpawn {
    // Makes cost settable from the templates, which is how the three kinds differ.
    static void Describe(Type<CostlyDummy>& type) { type.Field("cost", &CostlyDummy::cost); }

    void OnObjectSpawn() override {
        ++spawns;
        GlobalGameVariables::Instance().gameDifficulty->AddToDifficulty(cost);
    }

    /// What its death list would do.
    void Die() {
        GlobalGameVariables::Instance().gameDifficulty->SubtractFromDifficulty(cost);
        Owner().SetActive(false);
    }

    int cost = 1;
    int spawns = 0;
};

const TypeRegistry& Types() {
    // Built once and kept for the whole run, so the returned reference stays valid for every
    // world. Without the added type the templates could not name CostlyDummy.
    static const TypeRegistry types = [] {
        TypeRegistry made = MakeAllTypes();
        made.Add<CostlyDummy>();
        return made;
    }();
    return types;
}

/// Counts the raises of one event.
int& Counter(GameEvent& event, Object& holder) {
    // A map keeps its elements in place when others are added, so the returned reference stays
    // valid. The count starts again at 0 on each call, in case an earlier event had the same
    // address.
    static std::map<const GameEvent*, int> counts;
    counts[&event] = 0;
    auto& listener = holder.Add<GameEventListener>();
    listener.gameEventListeners.push_back({&event});
    listener.gameEventListeners[0].responses.Add(&listener, [&event] { ++counts[&event]; });
    // The event was added to the list after the component was created, so registration is done by
    // hand.
    listener.Register();
    return counts[&event];
}

/// Kinds of cost 1, 2 and 5, from segments 1, 2 and 4; the dearest is sure to come in segment 4.
std::string Kinds(int fryPerTick = 5, int fryPool = 40) {
    // Doubled braces come out of fmt::format as single ones. Only {0}, the small kind's amount per
    // tick, and {1}, the size of its pool, are filled in.
    return fmt::format(R"(
EnemyData:
  Fry: {{enemyName: Fry, difficulty: 1, enemyPool: FryPool, amountPerSpawn: {0}, spawnNextEnemyTime: 0.1,
         firstWaveToAppearIn: 1}}
  Duo: {{enemyName: Duo, difficulty: 2, enemyPool: DuoPool, amountPerSpawn: 5, spawnNextEnemyTime: 0.1,
         firstWaveToAppearIn: 2}}
  Big: {{enemyName: Big, difficulty: 5, enemyPool: BigPool, amountPerSpawn: 5, spawnNextEnemyTime: 0.1,
         firstWaveToAppearIn: 4}}
GameObjectPool:
  FryPool: {{prefab: test/fry, amount: {1}}}
  DuoPool: {{prefab: test/duo, amount: 20}}
  BigPool: {{prefab: test/big, amount: 10}}
AllEnemies:
  Kinds: {{enemyTypes: [{{enemyData: Fry}}, {{enemyData: Duo}}, {{enemyData: Big}}]}}
IntVariable: {{Segment: {{}}, TestWave: {{}}, PerWave: {{value: 3}}}}
FloatVariable: {{SegmentTime: {{Value: 1}}}}
GameEvent: {{SegmentOver: {{}}, NewSegment: {{}}, NextWave: {{}}, Wave10: {{}}}}
)",
                       fryPerTick, fryPool);
}

Files WaveFiles(std::string curve, int fryPerTick = 5, int fryPool = 40) {
    return {
        {"assets/test.yaml", Kinds(fryPerTick, fryPool)},
        {"templates/test/fry.yaml", "name: Fry\ncomponents: {CostlyDummy: {cost: 1}}"},
        {"templates/test/duo.yaml", "name: Duo\ncomponents: {CostlyDummy: {cost: 2}}"},
        {"templates/test/big.yaml", "name: Biggie\ncomponents: {CostlyDummy: {cost: 5}}"},
        {"templates/test/spawner.yaml", R"(
name: Spawner
components:
  WaveSpawner: {maxWaveTime: SegmentTime, waveFullySpawnedEvent: SegmentOver, enemies: Kinds, interval: 1}
)"},
        {"scenes/test.yaml", fmt::format(R"(
- {{name: Main Camera, tag: MainCamera, position: [0, 0, -20], components: {{Camera: {{}}}}}}
- {{name: Wave Label, components: {{Text: {{font: FontBold}}}}}}
- {{name: Wave Banner, components: {{Text: {{font: FontBold, enabled: false}}}}}}
- name: WaveManager
  components:
    WaveManager:
      waveSpawner: test/spawner
      delayBeforeWaveStart: 0.5
      waveNum: Segment
      waveGroupNum: TestWave
      wavesPerGroup: PerWave
      difficulty: Difficulty
      enemies: Kinds
      difficultyCurve: {0}
      startNewWaveEvent: NewSegment
      waveCompletedEvent: NextWave
      achievementWave10Defeated: Wave10
      waveUI: /Wave Label
      waveIncomingUI: /Wave Banner
    GameEventListener:
      gameEventListeners: [{{gameEventSO: SegmentOver, responses: [{{call: WaveManager.WaveCompleted}}]}}]
)",
                                         curve)},
    };
}

std::vector<CostlyDummy*> Alive(TestWorld& world) {
    // Looks just one level below the roots, where the pooled objects hang. Inactive ones are
    // waiting in their pool and do not count.
    std::vector<CostlyDummy*> alive;
    for (Object* root : world.Roots()) {
        for (Object* child : root->Children()) {
            if (auto* dummy = child->Get<CostlyDummy>(); dummy && child->IsActive()) alive.push_back(dummy);
        }
    }
    return alive;
}

int LiveCost(TestWorld& world) {
    // Adds up the costs from the objects themselves, as an independent check on the total that
    // Difficulty keeps.
    int total = 0;
    for (const CostlyDummy* dummy : Alive(world)) total += dummy->cost;
    return total;
}

TEST(WaveManager, BuysExactlyItsBudgetWithTheKindsThatTheSegmentAllows) {
    TestWorld world(ShippedContent(WaveFiles("[[1, 1]]")), Types());
    world.RunFrames(1);
    auto& manager = world.Get<WaveManager>("WaveManager");
    auto& difficulty = world.GetAsset<Difficulty>("Difficulty");

    struct Case {
        int segment, budget;
        std::array<int, 3> atLeast;  ///< Of each kind.
        std::array<int, 3> atMost;
    };
    // The upper limits are the budget divided by the cost: 40 buys at most 40, 20 or 8 of the
    // three kinds, and 12 at most 12 or 6 of the first two.
    const Case cases[] = {
        {1, 1, {1, 0, 0}, {1, 0, 0}},    // only the small one is affordable
        {2, 12, {0, 0, 0}, {12, 6, 0}},  // the dear one is not allowed yet
        {4, 5, {0, 0, 1}, {0, 0, 1}},    // its first segment brings it
        {4, 4, {0, 0, 0}, {4, 2, 0}},    // ... unless the budget cannot afford it
        {7, 40, {0, 0, 0}, {40, 20, 8}},
    };
    for (const Case& test : cases) {
        // The choice is random, so each case is drawn 20 times.
        for (int draw = 0; draw < 20; ++draw) {
            world.GetAsset<IntVariable>("Segment").value = test.segment;
            // Set directly, so the budget does not depend on the curve in the scene.
            difficulty.gameDifficulty = test.budget;
            manager.GenerateWaveData();
            const auto& bought = manager.enemyTypes;
            // The budget must be spent to the last point. That is always possible here, as the
            // kind of cost 1 can fill what remains.
            EXPECT_EQ(bought[0] + 2 * bought[1] + 5 * bought[2], test.budget) << "segment " << test.segment;
            for (int kind = 0; kind < 3; ++kind) {
                EXPECT_GE(bought[kind], test.atLeast[kind]) << "segment " << test.segment << " kind " << kind;
                EXPECT_LE(bought[kind], test.atMost[kind]) << "segment " << test.segment << " kind " << kind;
            }
            // Buying narrows the list of candidates; it must be whole again afterwards, or the
            // next segment would choose from fewer kinds.
            EXPECT_EQ(manager.enemySelection, (std::vector<int>{0, 1, 2}));
        }
    }
}

TEST(WaveManager, APurchaseEndsWhenNothingLeftIsAffordable) {
    TestWorld world(ShippedContent(WaveFiles("[[1, 1]]")), Types());
    world.RunFrames(1);
    auto& manager = world.Get<WaveManager>("WaveManager");
    auto& kinds = world.GetAsset<AllEnemies>("Kinds");

    // Nothing of cost 1 yet, and a budget of 1: every candidate is turned down.
    world.GetAsset<IntVariable>("Segment").value = 0;
    world.GetAsset<Difficulty>("Difficulty").gameDifficulty = 1;
    manager.GenerateWaveData();
    EXPECT_EQ(manager.enemyTypes, (std::vector<int>{0, 0, 0}));

    // A kind that costs nothing is never bought, rather than bought for ever.
    kinds.enemyTypes[0].enemyData->difficulty = 0;
    world.GetAsset<IntVariable>("Segment").value = 2;
    world.GetAsset<Difficulty>("Difficulty").gameDifficulty = 3;
    manager.GenerateWaveData();
    // One of cost 2 leaves 1 of the budget of 3. The free kind is passed over and the dearest is
    // not allowed before segment 4, so the purchase ends with 1 unspent.
    EXPECT_EQ(manager.enemyTypes, (std::vector<int>{0, 1, 0}));
}

TEST(EnemyData, AKindThatCostsNothingIsAContentMistake) {
    Files files = WaveFiles("[[1, 1]]");
    std::string& assets = files["assets/test.yaml"];
    // The 11 is the length of the searched text with its line break, so the new record becomes the
    // first entry under EnemyData.
    assets.insert(assets.find("EnemyData:\n") + 11, "  Free: {enemyName: Free, difficulty: 0}\n");
    LogCapture log;
    EXPECT_THROW(TestWorld(ShippedContent(files), Types()), std::runtime_error);
    EXPECT_EQ(log.Count("difficulty must be at least 1"), 1);
    // One mistake gives one message, with no further problems reported in its wake.
    EXPECT_EQ(log.problems.size(), 1u);
}

TEST(WaveManager, SegmentsWaitForTheLiveTotalAndWavesForTheFieldToClear) {
    // Budgets 2, 3 and 4 in the first wave; each segment's spawner gives up a second after its last enemy.
    TestWorld world(ShippedContent(WaveFiles("[[1, 2], [10, 11]]")), Types());
    auto& manager = world.Get<WaveManager>("WaveManager");
    auto& segment = world.GetAsset<IntVariable>("Segment");
    auto& wave = world.GetAsset<IntVariable>("TestWave");
    auto& difficulty = world.GetAsset<Difficulty>("Difficulty");
    // Listens before the first wave starts, so that no raise is missed.
    int& nextWaves = Counter(world.GetAsset<GameEvent>("NextWave"), world.CreateObject("Ears"));

    world.RunFrames(1);
    manager.StartFirstWave();
    // Three frames follow each death, so that the manager can notice it before the next check.
    const auto killOne = [&] {
        Alive(world).front()->Die();
        world.RunFrames(3);
    };
    const auto waitForSegment = [&](int number) {
        return world.RunUntil([&] { return segment.value == number; }, 20);
    };

    // The banner shows the wave once its first segment's delay is over, for as long again.
    auto& banner = world.Get<Text>("Wave Banner");
    // The delay is 0.5 seconds and the banner stays for another 0.5, so 0.7 falls in the middle of
    // its time.
    world.RunSeconds(0.7f);
    EXPECT_TRUE(banner.IsEnabled());
    EXPECT_EQ(banner.GetText(), "Wave 1");
    world.RunSeconds(2.3f);
    EXPECT_FALSE(banner.IsEnabled());
    EXPECT_EQ(segment.value, 1);
    EXPECT_EQ(wave.value, 1);
    EXPECT_EQ(world.Get<Text>("Wave Label").GetText(), "Wave 1");
    // The curve runs from 2 at segment 1 to 11 at segment 10, one more per segment, so segment 1
    // has a budget of 2. Only the kind of cost 1 is allowed yet, which makes two enemies.
    EXPECT_EQ(difficulty.totalActiveEnemyDifficulty, 2);
    EXPECT_EQ(LiveCost(world), 2);

    // Its time is up with both alive: the next segment waits until less than the budget of 2 is alive.
    world.RunSeconds(3);
    EXPECT_EQ(segment.value, 1);
    // The total falls from 2 to 1, which is below the budget of 2.
    killOne();
    ASSERT_TRUE(waitForSegment(2));
    EXPECT_EQ(difficulty.gameDifficulty, 3);
    world.RunSeconds(0.7f);
    EXPECT_FALSE(banner.IsEnabled()) << "only a wave's first segment has a banner";

    world.RunSeconds(2.3f);
    // The one survivor of segment 1 and the 3 bought for segment 2 make 4.
    EXPECT_EQ(difficulty.totalActiveEnemyDifficulty, 4);
    // This brings the total from 4 to 3, still not below the budget of 3. The next kill does bring
    // it below.
    killOne();
    world.RunSeconds(1);
    EXPECT_EQ(segment.value, 2) << "3 alive is not below a budget of 3";
    killOne();
    ASSERT_TRUE(waitForSegment(3));

    // After the wave's last segment the field must be clear.
    world.RunSeconds(4);
    while (Alive(world).size() > 1) killOne();
    // A single enemy is below any budget here, so the wait shows that the end of a wave follows a
    // stricter rule than the end of a segment.
    world.RunSeconds(2);
    EXPECT_EQ(segment.value, 3);
    EXPECT_EQ(nextWaves, 0);
    killOne();
    // Segment numbers run on through the waves: with three segments to a wave, segment 4 is the
    // first of wave 2.
    ASSERT_TRUE(waitForSegment(4));
    EXPECT_EQ(wave.value, 2);
    world.RunSeconds(1);
    EXPECT_EQ(nextWaves, 1);
    EXPECT_EQ(world.Get<Text>("Wave Label").GetText(), "Wave 2");
    EXPECT_EQ(difficulty.totalActiveEnemyDifficulty, LiveCost(world));
}

TEST(WaveManager, TheShippedPoolsHoldTwoSegmentsOfWave30) {
    TestWorld world(ShippedContent({{"scenes/test.yaml", "- {template: enemies/wave_manager}"}}));
    world.RunFrames(1);
    auto& manager = world.Get<WaveManager>("WaveManager");
    auto& segment = world.GetAsset<IntVariable>("WaveSegment");
    auto& difficulty = world.GetAsset<Difficulty>("Difficulty");
    const auto& kinds = world.GetAsset<AllEnemies>("Enemies").enemyTypes;

    // The next segment may start while the last one's enemies are still about.
    std::vector<int> most(kinds.size(), 0);
    // Purchases are random, so the highest need of each kind is taken over 200 draws.
    for (int draw = 0; draw < 200; ++draw) {
        std::vector<int> alive(kinds.size(), 0);
        // Both purchases are added up as if nothing had died in between. If a kind were bought 7
        // times for segment 89 and 5 times for 90, its pool would need 12.
        for (const int number : {89, 90}) {
            segment.value = number;
            // The cast drops the fraction, so a curve value of 57.9 gives a budget of 57.
            difficulty.gameDifficulty = static_cast<int>(manager.difficultyCurve.Evaluate(number));
            manager.GenerateWaveData();
            for (std::size_t kind = 0; kind < kinds.size(); ++kind) alive[kind] += manager.enemyTypes[kind];
        }
        for (std::size_t kind = 0; kind < kinds.size(); ++kind)
            most[kind] = std::max(most[kind], alive[kind]);
    }
    for (std::size_t kind = 0; kind < kinds.size(); ++kind)
        EXPECT_LE(most[kind], kinds[kind].enemyData->enemyPool->amount) << kinds[kind].enemyName;
    EXPECT_GT(manager.difficultyCurve.Evaluate(300), manager.difficultyCurve.Evaluate(90))
        << "it goes on rising";
}

TEST(WaveSpawner, ReleasesKindsAtTheirPaceAndRetriesWhenThePoolIsEmpty) {
    // Three of the small kind a tick, from a pool of four, for a segment that wants six.
    TestWorld world(ShippedContent(WaveFiles("[[1, 6]]", 3, 4)), Types());
    int& ended = Counter(world.GetAsset<GameEvent>("SegmentOver"), world.CreateObject("Ears"));
    // Long enough that the time limit cannot end the segment during the test; it has to end
    // through the death of its last enemy.
    world.GetAsset<FloatVariable>("SegmentTime").Value = 1000;
    world.RunFrames(1);
    world.Get<WaveManager>("WaveManager").StartFirstWave();

    // The delay of 0.5 seconds is over, but the first tick comes 0.1 later, at about 0.6. The
    // checks at 0.65 and 0.75 seconds then fall just after the first and second tick.
    world.RunSeconds(0.5f + 0.05f);
    EXPECT_EQ(Alive(world).size(), 0u);
    world.RunSeconds(0.1f);
    EXPECT_EQ(Alive(world).size(), 3u);
    world.RunSeconds(0.1f);
    EXPECT_EQ(Alive(world).size(), 4u) << "the pool had only one more";
    world.RunSeconds(1);
    // The pool is used up with two enemies still owed. Retrying neither drops them nor creates
    // more than the pool holds.
    EXPECT_EQ(Alive(world).size(), 4u);

    // Those still owed come out as the pool frees up, and the segment ends with the last of them.
    int killed = 0;
    // Each death frees a place in the pool for one still owed, so six can be killed although only
    // four fit at once. The wait of 2 seconds leaves room for the spawner's next try.
    while (killed < 6 && world.RunUntil([&] { return !Alive(world).empty(); }, 2)) {
        Alive(world).front()->Die();
        ++killed;
        world.RunFrames(2);
    }
    EXPECT_EQ(killed, 6);
    world.RunFrames(3);
    // Raised once for the whole segment and not for each time the field was empty.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(world.log.Count("Destroying the wave!"), 1);
    // The spawner hung below the manager and removes itself when its segment is over.
    EXPECT_EQ(world.At("WaveManager").Children().size(), 0u);
}

TEST(WaveManager, CountsAReusedBiggieOnceForTheAchievement) {
    TestWorld world(ShippedContent(WaveFiles("[[1, 1]]")), Types());
    auto& manager = world.Get<WaveManager>("WaveManager");
    // Cleared first, so that the checks below see only what this test sets.
    GameDataHandler::Instance().gameData.encounterBiggies = false;
    auto& pool = world.GetAsset<GameObjectPool>("BigPool");
    // No wave runs in this test, so the pool is filled by hand before anything is taken from it.
    pool.SpawnPool();

    Object* first = pool.GetNextInactivePooledObject(kZero, kNoRotation);
    Object* second = pool.GetNextInactivePooledObject(kZero, kNoRotation);
    manager.AddToActiveEnemeies(first);
    manager.AddToActiveEnemeies(second);

    // The first dies and is back in play before the list has looked.
    first->SetActive(false);
    manager.CheckActiveEnemyList();
    first->SetActive(true);
    // The same object is handed in a second time. Were it counted again, the count would reach 3
    // and set the flag with only two in play.
    manager.AddToActiveEnemeies(first);
    world.RunSeconds(0.5f);
    EXPECT_EQ(manager.activeEnemies.size(), 2u);
    EXPECT_EQ(manager.activeBiggiesCount, 2);
    EXPECT_FALSE(GameDataHandler::Instance().gameData.encounterBiggies);

    // The third distinct one reaches the threshold, and the flag is set at once, without waiting
    // for a frame.
    manager.AddToActiveEnemeies(pool.GetNextInactivePooledObject(kZero, kNoRotation));
    EXPECT_EQ(manager.activeBiggiesCount, 3);
    EXPECT_TRUE(GameDataHandler::Instance().gameData.encounterBiggies);
}

TEST(EnemyManager, SetsEachKindsHealthFromTheSegmentNumber) {
    TestWorld world(ShippedContent(WaveFiles("[[1, 1]]")), Types());
    auto& segment = world.GetAsset<IntVariable>("Segment");
    EnemyData* kinds[] = {&world.GetAsset<EnemyData>("Fry"), &world.GetAsset<EnemyData>("Duo"),
                          &world.GetAsset<EnemyData>("Big")};
    FloatVariable health[3];
    for (int kind = 0; kind < 3; ++kind) kinds[kind]->startingHealth = &health[kind];

    Object& holder = world.CreateObject("Enemies");
    // Switched off while the fields are filled in, since the manager reads them as soon as it
    // becomes active.
    holder.SetActive(false);
    auto& manager = holder.Add<EnemyManager>();
    manager.enemySmallFryEnemyData = kinds[0];
    // Three roles share one record, as only the health of the first and last kind is checked.
    manager.enemyPredatorEnemyData = kinds[1];
    manager.enemyBomberEnemyData = kinds[1];
    manager.enemyTurretEnemyData = kinds[1];
    manager.enemyBiggieEnemyData = kinds[2];
    manager.baseEnergy = 2;
    manager.enemySmallFryEnergyScale = 1;
    manager.enemyBiggieEnergyScale = 4.1f;
    // The line rises by 0.5 per segment, giving 2 at segment 3 and 16 at segment 31.
    manager.difficultyCurve = Curve::Linear(1, 1, 31, 16);
    manager.waveNum = &segment;
    segment.value = 3;
    holder.SetActive(true);  // it updates on creation

    // The base of 2 times the curve value of 2. The small kind has scale 1 and gets 4, the big one
    // 4 times 4.1.
    EXPECT_FLOAT_EQ(manager.currentBaseEnergy, 4);
    EXPECT_FLOAT_EQ(health[0].Value, 4);
    EXPECT_FLOAT_EQ(health[2].Value, 17);  // 16.4, rounded up

    segment.value = 31;
    // Changing the segment number alone does not alter the health; the update has to be called.
    // The base becomes 2 times 16, so 32, and the big kind gets 131.2, rounded up to 132.
    manager.UpdateEnemyData();
    EXPECT_FLOAT_EQ(health[0].Value, 32);
    EXPECT_FLOAT_EQ(health[2].Value, 132);
}

}  // namespace
}  // namespace Tarnwick
