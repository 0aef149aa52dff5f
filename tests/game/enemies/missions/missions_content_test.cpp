/*
 * Plays the shipped missions to their end and checks that progress survives a new round and a new
 * launch. Campaign rebuilds the whole world for each launch on one temporary save folder, so
 * progress has to pass through the save. The test brings about the conditions of each tracked
 * objective, raises its event or lets time pass until it is done, then ends the round. EndRound
 * has to come before Launch, because it is the step that writes the save.
 */
#include "engine/storage/storage.h"
#include "game/combat/abilities/ability.h"
#include "game/enemies/missions/mission_world.h"
#include "game/framework/save/save_system_manager.h"
#include "game/framework/variables.h"

namespace Tarnwick {
namespace {

// Plays the shipped missions through rounds and launches of the game that share one save folder.
class Campaign {
public:
    Campaign() { Launch(); }

    /// A new run of the program: the title reads the save, then a round starts.
    void Launch() {
        // The old world must go first: make_unique finishes building the new one before the
        // assignment would destroy the old, so both would exist at once.
        world.reset();
        world = std::make_unique<TestWorld>(
            ShippedContent({{"scenes/title.yaml", "- template: save_system"},
                            {"scenes/round.yaml", "- template: missions/mission_manager"}}));
        // Registered before the title scene opens, so that the save system has the shared folder
        // when it loads.
        world->AddService<Storage>(folder.path);
        ASSERT_TRUE(world->OpenScene("title"));
        world->RunFrames();
        SaveSystemManager::instance->LoadGame();
        // Set after LoadGame, so that the loaded record cannot overwrite it. Objectives ignore
        // their events until the tutorial is complete.
        Record().tutorialComplete = true;
        StartRound();
    }

    void StartRound() {
        GlobalGameVariables& global = GlobalGameVariables::Instance();
        global.gameHasStarted = true;
        // EndRound leaves this flag true in the same world, and timed objectives stand still while
        // it is.
        global.PlayerIsDead->value = false;
        ASSERT_TRUE(world->OpenScene("round"));
        world->RunFrames();
    }

    /// The ship is destroyed, and leaving the scene saves the game.
    void EndRound() {
        world->GetAsset<GameEvent>("PlayerDied").Raise();
        // Raised before the frames run, so that they add nothing to a survival objective, and the
        // save then holds the state as it was at death.
        GlobalGameVariables::Instance().PlayerIsDead->value = true;
        world->RunFrames();
        SaveSystemManager::instance->SaveGame();
    }

    MissionManager& Manager() { return *world->FindComponent<MissionManager>(); }
    ObjectiveData& Objective(std::string_view name) { return world->GetAsset<ObjectiveData>(name); }
    void Raise(std::string_view event) { world->GetAsset<GameEvent>(event).Raise(); }

    /// Flies as the objective asks: the loadout, shooting or not, the energy, the mine, the ability.
    void Meet(const ObjectiveData& objective) {
        GlobalGameVariables& global = GlobalGameVariables::Instance();
        // This also serves objectives that forbid shooting, since the flag is true only where
        // continuous shooting is asked for.
        global.PlayerIsShooting->value = objective.continuousShootRequired;
        global.PlayerEnergyCritical->value = objective.energyCriticalStayRequired;
        global.PlayerFollowedByMine->value = objective.followedByMineRequired;
        global.PlayerTookDamageThisFrame = global.PlayerTookDamageThisRound = false;
        PlayerLoadoutData& loadout = *global.playerData;
        const Characters& c = global.characters;
        const Weapons& w = global.weapons;
        const Ships& s = global.ships;
        // The first filter that is set decides. With none set the choice falls to pangolin, and
        // below in the same way to singleShot and standard.
        const CharacterData* character = objective.usingXanderShield    ? c.pangolin
                                         : objective.usingRoscoeSlowmo  ? c.chameleon
                                         : objective.usingSashaBlink    ? c.antelope
                                         : objective.usingOllyOctomines ? c.octopus
                                         : objective.usingGertieCharge  ? c.hippo
                                                                        : c.pangolin;
        const WeaponData* weapon = objective.usingDoubles        ? w.doubleShot
                                   : objective.usingHomingMissle ? w.homingMissile
                                   : objective.usingFirework     ? w.firework
                                   : objective.usingSpray        ? w.spray
                                                                 : w.singleShot;
        const ShipData* ship = objective.usingShipChunker   ? s.heavy
                               : objective.usingShipBolt    ? s.light
                               : objective.usingShipFloater ? s.floaty
                               : objective.usingShipTuner   ? s.tuned
                                                            : s.standard;
        loadout.selectedCharacterNum->value = IndexOf(loadout.characterList->characters, character);
        loadout.selectedWeaponNum->value = IndexOf(loadout.weaponList->weapons, weapon);
        loadout.selectedShipNum->value = IndexOf(loadout.shipList->ships, ship);
        // Set on every pilot, so it holds whichever character was selected above.
        for (const CharacterData* pilot : loadout.characterList->characters)
            pilot->ability->isActive = objective.abilityActiveRequired;
        if (objective.energyCriticalActivatedRequired) Raise("EnergyCriticalStart");
        // An objective counts by its last look at the conditions, so a frame must pass between
        // setting them and the first event.
        world->RunFrames();
    }

    /// Plays until the objective is done; false if it never is.
    bool Complete(ObjectiveData& objective) {
        Meet(objective);
        // The limit of 2000 turns an objective that cannot be finished into a failure instead of
        // an endless loop. With a second event, passes 0, 2 and 4 raise the objective's own event
        // and passes 1 and 3 the octomine one.
        for (int times = 0; objective.gameEvent && !objective.completed && times < 2000; ++times) {
            // Octomines' kills reach the objective through its own event.
            if (objective.objectiveEventSO && times % 2) {
                Raise("OctomineKilledEnemy");
            } else {
                objective.gameEvent->Raise();
            }
            world->RunFrames();
        }
        // Without an event the objective runs on time. One that asks for 30 seconds gets at most
        // 31, the extra one covering frame steps.
        if (!objective.gameEvent)
            world->RunUntil([&] { return objective.completed; }, objective.desiredCountFloat + 1);
        return objective.completed;
    }

    // Declared before the world, so it is destroyed after it and the storage never outlives its
    // folder.
    TemporaryFolder folder;
    std::unique_ptr<TestWorld> world;

private:
    template <class Item>
    static int IndexOf(const std::vector<Ref<Item>>& list, const Item* item) {
        const auto found = std::ranges::find(list, item);
        // A missing item is reported but does not stop the test: the index returned is then the
        // size of the list, one past its last item.
        EXPECT_NE(found, list.end()) << "An item of a mission cannot be chosen.";
        return static_cast<int>(found - list.begin());
    }
};

TEST(ShippedMissions, CanAllBeFinishedAndKeepTheirProgressAcrossRoundsAndLaunches) {
    Campaign campaign;
    ASSERT_EQ(campaign.Manager().missions.size(), 10u);
    EXPECT_EQ(campaign.Manager().objectives.size(), 3u);

    // Progress carries over to the next round and the next launch.
    ObjectiveData& kills = campaign.Objective("M01DestroyEnemies");
    ObjectiveData& survive = campaign.Objective("M01Survive");
    for (int kill = 0; kill < 4; ++kill) campaign.Raise("EnemyKilled");
    campaign.world->RunSeconds(10);
    campaign.EndRound();
    campaign.world->RunSeconds(5);  // The end of the round is no part of surviving.
    EXPECT_NEAR(survive.currentCountFloat, 10, 0.1);
    campaign.StartRound();
    EXPECT_EQ(kills.currentCountInt, 4);
    EXPECT_NEAR(survive.currentCountFloat, 10, 0.1);
    // This destroys the world that kills and survive refer to, so both objectives are looked up
    // again by name below.
    campaign.Launch();
    EXPECT_EQ(campaign.Objective("M01DestroyEnemies").currentCountInt, 4);
    EXPECT_NEAR(campaign.Objective("M01Survive").currentCountFloat, 10, 0.1);

    int rounds = 0;
    bool triedOneRound = false;
    // The mission index becomes -1 once all are finished. The limit of 30 ends the loop if a
    // mission never advances.
    for (; campaign.Manager().currentMission >= 0 && rounds < 30; ++rounds) {
        MissionManager& manager = campaign.Manager();
        const int mission = manager.currentMission;
        SCOPED_TRACE(manager.missions[mission]->name);
        // At most three objectives are tracked at a time: with five unfinished the manager shows
        // three, with two left it shows two.
        EXPECT_EQ(manager.objectives.size(),
                  std::min<std::size_t>(
                      3, std::ranges::count_if(manager.missions[mission]->objectiveData,
                                               [](const Ref<ObjectiveData>& o) { return !o->completed; })));
        ObjectiveData& oneRound = campaign.Objective("M04StardustInOneRound");
        if (mission == 3 && !triedOneRound) {
            // What a single round collects is lost with it.
            triedOneRound = true;
            for (int pickup = 0; pickup < 10; ++pickup) campaign.Raise("StardustCollected");
            // Each pickup adds the current value of StardustPoints, so at a value of 5 ten pickups
            // would count 50.
            EXPECT_EQ(oneRound.currentCountInt,
                      10 * campaign.world->GetAsset<IntVariable>("StardustPoints").value);
            campaign.EndRound();
            campaign.StartRound();
            EXPECT_EQ(oneRound.currentCountInt, 0);
            continue;
        }
        // Copied first, so that the loop does not depend on the manager's own list staying the
        // same while objectives are completed.
        std::vector<Ref<ObjectiveData>> tracked;
        for (const auto& objective : manager.objectives) tracked.emplace_back(objective->objectiveData);
        for (ObjectiveData* objective : tracked)
            EXPECT_TRUE(campaign.Complete(*objective)) << objective->name;
        campaign.EndRound();
        // Passes 2, 5, 8 and so on go through the save and a new world, the others only through a
        // new round, so both ways are tried between missions.
        if (rounds % 3 == 2) {
            campaign.Launch();
        } else {
            campaign.StartRound();
        }
        // The index may stay the same, as a mission with more than three objectives needs another
        // round. Only after the last one, index 9, may it drop to -1.
        EXPECT_GE(campaign.Manager().currentMission, mission < 9 ? mission : -1);
    }
    EXPECT_EQ(campaign.Manager().currentMission, -1);
    EXPECT_TRUE(Record().allMissionsCompleted);
    EXPECT_TRUE(triedOneRound);
    for (const MissionData* mission : campaign.Manager().missions) {
        EXPECT_TRUE(*Record().missionCompleted.Find(mission->id)) << mission->name;
    }
    // The round given up for the stardust check is included, since continue still runs the loop's
    // increment.
    EXPECT_LE(rounds, 16);

    campaign.Launch();
    EXPECT_EQ(campaign.Manager().currentMission, -1);
    EXPECT_TRUE(campaign.Manager().objectives.empty());
}

}  // namespace
}  // namespace Tarnwick
