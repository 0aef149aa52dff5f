/*
 * Tests single objectives on small made-up records: what they count, when they stop, and which
 * conditions they accept. ObjectiveWorld supplies a started game with the tutorial done, and Make
 * turns a record into a live objective under Holder. The tests then raise events, change global
 * flags or run frames, and read the result from the shared ObjectiveData. Since conditions are
 * looked at during frames, it matters whether a frame runs between a change and the next event.
 */
#include "game/combat/abilities/ability.h"
#include "game/combat/damage/take_damage.h"
#include "game/enemies/missions/mission_world.h"

namespace Tarnwick {
namespace {

// Guarded and Critical ask for the same conditions and differ in their prefab, while CalmHits puts
// a counting action on the plain prefab. The differences in their counts therefore come from the
// component on the prefab, not from the conditions.
const std::string kAssets = R"(
GameEvent: {Hit: , Done: }
ObjectiveEvent: {Extra: }
ObjectiveData:
  Count: {id: count, description: count, objectivePrefab: missions/objective_count, actionToPerform: UpdateCountAction,
          gameEvent: Hit, objectiveEventSO: Extra, desiredCountInt: 3}
  Guarded: {id: guarded, objectivePrefab: missions/objective_count, actionToPerform: UpdateCountAction,
            gameEvent: Hit, desiredCountInt: 3, hasRequirements: true, dontShootRequired: true}
  Critical: {id: critical, objectivePrefab: missions/objective_count_energy_critical, actionToPerform: UpdateCountAction,
             gameEvent: Hit, desiredCountInt: 3, hasRequirements: true, dontShootRequired: true}
  Dust: {id: dust, objectivePrefab: missions/objective_stardust, actionToPerform: UpdateCountAction,
         gameEvent: StardustCollected, desiredCountInt: 500}
  Timed: {id: timed, objectivePrefab: missions/objective, actionToPerform: UpdateTimeAction, desiredCountFloat: 30}
  Calm: {id: calm, description: calm, objectivePrefab: missions/objective, actionToPerform: UpdateTimeAction,
         desiredCountFloat: 30, hasRequirements: true, resetIfRequirementsNotMet: true, dontTakeDamageRequired: true,
         dontShootRequired: true}
  CalmHits: {id: calm-hits, objectivePrefab: missions/objective, actionToPerform: UpdateCountAction, gameEvent: Hit,
             desiredCountInt: 2, hasRequirements: true, dontShootRequired: true}
)";

class ObjectiveWorld : public TestWorld {
public:
    // The base class is built before the reference is bound, so Instance() is asked only once the
    // world exists.
    ObjectiveWorld()
        : TestWorld(ShippedContent({{"assets/test.yaml", kAssets},
                                    {"scenes/test.yaml",
                                     "- name: Holder\n- name: Ship\n  components: "
                                     "{TakeDamage: {isPlayer: true}}"}})),
          global(GlobalGameVariables::Instance()) {
        Record().tutorialComplete = true;
        global.gameHasStarted = true;
        RunFrames();
    }

    // The lookup is by the base type Objective, so it also finds derived kinds such as
    // ObjectiveCount. Each objective made here reports its completion through the same Done event.
    Objective& Make(std::string_view name) {
        Objective& made = *GetAsset<ObjectiveData>(name).CreateObjective(At("Holder")).Get<Objective>();
        made.objectiveCompletedSpecific_Event = &GetAsset<GameEvent>("Done");
        return made;
    }

    ObjectiveData& Data(std::string_view name) { return GetAsset<ObjectiveData>(name); }
    void Raise(std::string_view event) { GetAsset<GameEvent>(event).Raise(); }

    GlobalGameVariables& global;
};

TEST(Objective, CountsItsEventsAndStopsListeningBeforeItSaysSo) {
    ObjectiveWorld world;
    Objective& count = world.Make("Count");
    ObjectiveData& data = world.Data("Count");
    // The object takes its name from the description of the record, and the reference that Make
    // returned is the derived component itself.
    EXPECT_EQ(world.At("Holder/Objective: count").Get<ObjectiveCount>(), &count);
    EXPECT_TRUE(data.isActive);

    Record().tutorialComplete = false;  // The tutorial's kills do not count.
    world.Raise("Hit");
    EXPECT_EQ(data.currentCountInt, 0);
    Record().tutorialComplete = true;
    world.Raise("Hit");
    // Both events feed one counter: one Hit and one Extra make 2 of 3.
    world.GetAsset<ObjectiveEvent>("Extra").Raise();
    EXPECT_EQ(count.GetProgress(), "2 / 3");

    int done = 0;
    auto& listener = world.At("Holder").Add<GameEventListener>();
    listener.gameEventListeners.push_back({&world.GetAsset<GameEvent>("Done"), {}});
    // The response raises Hit again from inside the completion. An objective that was still
    // listening then would count to 4 or complete a second time.
    listener.gameEventListeners[0].responses.Add(&listener, [&] {
        ++done;
        world.Raise("Hit");
    });
    // The event was put into the list after the component was added, so the listener is registered
    // by hand once the list is filled.
    listener.Register();
    // The first Hit brings the count from 2 to 3 and completes the objective. The Hit raised by
    // the response and the second one here must both go unheard, which leaves done at 1 and the
    // count at 3.
    world.Raise("Hit");
    world.Raise("Hit");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(data.currentCountInt, 3);
    EXPECT_TRUE(data.completed);
    EXPECT_FALSE(data.isActive);
}

TEST(Objective, CountsWithConditionsOnlyAsTheyWereLastLookedAt) {
    ObjectiveWorld world;
    world.Make("Guarded");
    world.Make("Critical");
    world.Make("CalmHits");
    world.global.PlayerIsShooting->value = false;
    // Gives the objectives a look at the conditions before the first Hit, which is judged by that
    // look.
    world.RunFrames(2);
    world.Raise("Hit");
    // The counting kind never looks at its conditions, the energy-critical kind holds them met.
    EXPECT_EQ(world.Data("Guarded").currentCountInt, 0);
    EXPECT_EQ(world.Data("Critical").currentCountInt, 1);
    EXPECT_EQ(world.Data("CalmHits").currentCountInt, 1);

    world.global.PlayerIsShooting->value = true;
    world.Raise("Hit");  // The last look still stands.
    world.RunFrames();
    world.Raise("Hit");
    // Critical counts all three hits, though the last came after a frame with shooting on.
    // CalmHits reached its goal of 2 with the second hit, which was still judged by the look from
    // before the change.
    EXPECT_EQ(world.Data("Critical").currentCountInt, 3);
    EXPECT_EQ(world.Data("CalmHits").currentCountInt, 2);
    EXPECT_TRUE(world.Data("CalmHits").completed);
    world.global.PlayerIsShooting->value = false;
}

TEST(Objective, CollectsThePointsOfEachPickup) {
    ObjectiveWorld world;
    Objective& dust = world.Make("Dust");
    IntVariable& points = world.GetAsset<IntVariable>("StardustPoints");
    const int grain = points.value;
    world.Raise("StardustCollected");
    EXPECT_EQ(dust.GetProgress(), fmt::format("{} / 500", grain));
    // The value is read again at each pickup: were the first worth 10, the total would go from 10
    // to 610. The count is not cut back to the goal of 500.
    points.value = 600;
    world.Raise("StardustCollected");
    EXPECT_TRUE(world.Data("Dust").completed);
    EXPECT_EQ(world.Data("Dust").currentCountInt, grain + 600);
    points.value = grain;
}

TEST(Objective, CountsSecondsWhileTheShipLives) {
    ObjectiveWorld world;
    Objective& timed = world.Make("Timed");
    ObjectiveData& data = world.Data("Timed");
    world.global.gameHasStarted = false;
    world.RunSeconds(1);
    EXPECT_EQ(data.currentCountFloat, 0);

    world.global.gameHasStarted = true;
    world.RunSeconds(1);
    EXPECT_NEAR(data.currentCountFloat, 1, 0.01);
    // Halves go to the even neighbour: 12.5 shows 12, 13.5 shows 14 and 0.5 shows 0. All three
    // values are exact in a float, so no rounding error decides the outcome.
    for (const auto& [seconds, shown] :
         {std::pair{12.5f, "12s / 30s"}, {13.5f, "14s / 30s"}, {0.5f, "0s / 30s"}}) {
        data.currentCountFloat = seconds;
        EXPECT_EQ(timed.GetProgress(), shown);
    }

    data.currentCountFloat = 20;
    world.global.PlayerIsDead->value = true;  // The end-of-round page is no part of surviving.
    // Had these 15 seconds counted, 20 would have become 35 and the objective would be complete.
    world.RunSeconds(15);
    EXPECT_EQ(data.currentCountFloat, 20);
    EXPECT_FALSE(data.completed);
    world.global.PlayerIsDead->value = false;
    // From 20 it takes 10 more seconds to reach 30, and the extra tenth covers frame steps.
    world.RunSeconds(10.1f);
    EXPECT_TRUE(data.completed);
}

TEST(Objective, LosesItsProgressEveryFrameThatItsConditionsFail) {
    ObjectiveWorld world;
    world.Make("Calm");
    ObjectiveData& data = world.Data("Calm");
    world.RunSeconds(2);
    EXPECT_NEAR(data.currentCountFloat, 2, 0.01);

    // The hit is seen before the damage receiver forgets it at the end of its frame.
    world.Get<TakeDamage>("Ship").Damage(0);
    world.RunFrames();
    EXPECT_EQ(data.currentCountFloat, 0);
    // The hit spoils a single look, so time builds up again in the frames that follow.
    world.RunFrames(5);
    EXPECT_GT(data.currentCountFloat, 0);

    world.global.PlayerIsShooting->value = true;
    for (int frame = 0; frame < 3; ++frame) {
        // Progress is put back to 5 before each frame, which shows that the reset happens in every
        // failing frame and not just when the condition first fails.
        data.currentCountFloat = 5;
        world.RunFrames();
        EXPECT_EQ(data.currentCountFloat, 0);
    }
    world.global.PlayerIsShooting->value = false;
}

TEST(Objective, ChecksEachConditionOnTheShipAndTheLoadout) {
    ObjectiveWorld world;
    Objective& objective = world.Make("Timed");
    ObjectiveData& data = world.Data("Timed");
    GlobalGameVariables& global = world.global;
    PlayerLoadoutData& loadout = *global.playerData;
    Ability& ability = *global.characters.pangolin->ability;
    EXPECT_FALSE(objective.CheckRequirements());  // Without requirements, none is met.
    data.hasRequirements = true;
    // With requirements switched on but no condition chosen, nothing can fail. Each case below
    // therefore tests its one condition alone.
    EXPECT_TRUE(objective.CheckRequirements());

    // Captures the pointer and the number by value, because the returned function runs long after
    // select has returned.
    const auto select = [](IntVariable* index, int value) { return [=] { index->value = value; }; };
    struct Case {
        bool ObjectiveData::*condition;
        std::function<void()> meet, fail;
    };
    // Gives the pair of functions that set a flag to the value that meets the condition and to its
    // opposite.
    const auto flag = [](BoolVariable* variable, bool met) {
        return std::pair<std::function<void()>, std::function<void()>>{[=] { variable->value = met; },
                                                                       [=] { variable->value = !met; }};
    };
    std::vector<Case> cases{
        {&ObjectiveData::energyCriticalActivatedRequired, [&] { world.Raise("EnergyCriticalStart"); },
         [&] { objective.energyCriticalCounter = 0; }},
        {&ObjectiveData::dontTakeDamageRequired, [&] { global.PlayerTookDamageThisFrame = false; },
         [&] { global.PlayerTookDamageThisFrame = true; }},
        {&ObjectiveData::dontTakeDamageDuringWaveRequired, [&] { global.PlayerTookDamageThisRound = false; },
         [&] { global.PlayerTookDamageThisRound = true; }},
        {&ObjectiveData::abilityActiveRequired, [&] { ability.isActive = true; },
         [&] { ability.isActive = false; }},
    };
    for (const auto& [condition, variable, met] :
         {std::tuple{&ObjectiveData::energyCriticalStayRequired, global.PlayerEnergyCritical.Get(), true},
          {&ObjectiveData::dontShootRequired, global.PlayerIsShooting.Get(), false},
          {&ObjectiveData::continuousShootRequired, global.PlayerIsShooting.Get(), true},
          {&ObjectiveData::followedByMineRequired, global.PlayerFollowedByMine.Get(), true}}) {
        auto [meet, fail] = flag(variable, met);
        cases.push_back({condition, meet, fail});
    }
    const std::vector<bool ObjectiveData::*> characters{
        &ObjectiveData::usingXanderShield, &ObjectiveData::usingRoscoeSlowmo, &ObjectiveData::usingSashaBlink,
        &ObjectiveData::usingOllyOctomines, &ObjectiveData::usingGertieCharge};
    const std::vector<bool ObjectiveData::*> weapons{
        &ObjectiveData::usingSingles, &ObjectiveData::usingDoubles, &ObjectiveData::usingHomingMissle,
        &ObjectiveData::usingFirework, &ObjectiveData::usingSpray};
    const std::vector<bool ObjectiveData::*> ships{
        &ObjectiveData::usingShipStandard, &ObjectiveData::usingShipChunker, &ObjectiveData::usingShipBolt,
        &ObjectiveData::usingShipFloater, &ObjectiveData::usingShipTuner};
    // The lists hold the items in the order of the libraries, so index i is the i-th filter's item.
    for (int i = 0; i < 5; ++i) {
        // The shifts of 1, 2 and 3 modulo 5 cannot lead back to i. For i = 4 the failing choices
        // are 0, 1 and 2.
        cases.push_back({characters[i], select(loadout.selectedCharacterNum, i),
                         select(loadout.selectedCharacterNum, (i + 1) % 5)});
        cases.push_back({weapons[i], select(loadout.selectedWeaponNum, i),
                         select(loadout.selectedWeaponNum, (i + 2) % 5)});
        cases.push_back(
            {ships[i], select(loadout.selectedShipNum, i), select(loadout.selectedShipNum, (i + 3) % 5)});
    }
    // An index beyond the five ships used here must fail the check. The empty meet relies on the
    // case before it, which leaves the ship at index 4, the tuner; this case must therefore stay
    // directly behind the loop.
    cases.push_back({&ObjectiveData::usingShipTuner, [] {}, select(loadout.selectedShipNum, 7)});

    // A failure prints the position of the case: 0 to 3 are written out, 4 to 7 come from the
    // flags, 8 to 22 from the loadout in the order character, weapon, ship, and 23 is the index
    // out of range.
    for (const Case& test : cases) {
        data.*test.condition = true;
        test.meet();
        EXPECT_TRUE(objective.CheckRequirements()) << &test - cases.data();
        test.fail();
        EXPECT_FALSE(objective.CheckRequirements()) << &test - cases.data();
        test.meet();
        // Cleared again, so that the condition cannot fail the cases after it.
        data.*test.condition = false;
    }
    loadout.selectedCharacterNum->value = loadout.selectedWeaponNum->value = loadout.selectedShipNum->value =
        0;
}

TEST(Objective, RecordsGetANewIdOnlyWhenTheyHaveNone) {
    ObjectiveWorld world;
    ObjectiveData& objective = world.Data("Timed");
    MissionData& mission = world.GetAsset<MissionData>("Mission01");
    const std::string kept = mission.id;
    objective.id.clear();
    objective.GenerateGuid();
    // This record already has an id, so the call must leave it alone; saved progress is stored
    // under that id.
    mission.GenerateGuid();
    EXPECT_EQ(mission.id, kept);
    // The usual text form of a UUID has 36 characters in groups of 8, 4, 4, 4 and 12. The four
    // hyphens sit between the groups, and position 14, the first of the third group, holds the
    // version digit.
    EXPECT_EQ(objective.id.size(), 36u);
    EXPECT_EQ(objective.id[14], '4');
    EXPECT_EQ(std::ranges::count(objective.id, '-'), 4);
    const std::string first = objective.id;
    objective.id.clear();
    objective.GenerateGuid();
    EXPECT_NE(objective.id, first);
}

}  // namespace
}  // namespace Tarnwick
