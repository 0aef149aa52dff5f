/*
 * Advances an objective toward its target and announces its completion. A game event, or each
 * frame when the objective has none, leads to UpdateObjective, which runs objectiveFunction if the
 * requirements last evaluated by OnFrame are met. Counting and timing keep their totals in
 * ObjectiveData, which the mission manager also reads. On reaching the target the listener is
 * removed first and completion is flagged second, because removal ignores finished objectives.
 * ObjectiveCount answers its events with UpdateCount directly.
 */
#include "game/enemies/missions/objective.h"

#include <cmath>

#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "game/combat/abilities/ability.h"
#include "game/enemies/missions/objective_data.h"
#include "game/framework/events/game_event.h"
#include "game/framework/events/game_event_listener.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/save/game_data_handler.h"

namespace Tarnwick {
namespace {

// An unassigned variable reads as false: a condition that must be on then fails, and one that must
// be off passes.
bool IsSet(const BoolVariable* variable) {
    return variable && variable->value;
}

template <class Item>
const Item* Selected(const std::vector<Ref<Item>>* list, const IntVariable* index) {
    // A missing list, a missing index and an index outside the list all give null, which fails the
    // filters built on the item.
    if (!list || !index || index->value < 0 || index->value >= static_cast<int>(list->size())) return nullptr;
    return (*list)[index->value];
}

// A filter holds when the selected item bears the library item's name.
bool Matches(const std::string* selectedName, const std::string* libraryName) {
    return selectedName && libraryName && *selectedName == *libraryName;
}

}  // namespace

// stringFunctionToResponse finds operations by these names, and GetProgress compares two of them
// with the action's value, so a changed string has to change there too.
void Objective::Describe(Type<Objective>& type) {
    type.Field("objectiveCompletedSpecific_Event", &Objective::objectiveCompletedSpecific_Event, Raises)
        .Operation("UpdateObjective", &Objective::UpdateObjective)
        .Operation("UpdateCount", &Objective::UpdateCount)
        .Operation("ResetCount", &Objective::ResetCount)
        .Operation("UpdateTime", &Objective::UpdateTime)
        .Operation("ResetTime", &Objective::ResetTime)
        .Operation("CompleteObjective", &Objective::CompleteObjective)
        .Operation("EnergyCriticalCounter", &Objective::EnergyCriticalCounter,
                   Wired("the objective templates' answer to the energy-critical start"));
    // Before the damage receiver forgets this frame's hit.
    type.RunOrder(-5);
}

void ObjectiveStardust::Describe(Type<ObjectiveStardust>& type) {
    type.Field("score", &ObjectiveStardust::score, Required);
}

// An unknown name is logged and yields a function that does nothing, so the result can be called
// either way.
std::function<void()> Objective::stringFunctionToResponse(Described& target, std::string_view name) {
    const auto [operation, declarer] = target.GetType().FindOperation(name);
    if (!operation || !operation->call) {
        Log::Error("There is no operation '{}' that an objective can advance by.", name);
        return [] {};
    }
    Ref<Described> kept = &target;
    // The method belongs to the declaring type, which may be a base of the target's, so the
    // instance pointer is converted to that type.
    void* instance = declarer->cast(&target);
    return [kept, instance, chosen = operation] {
        // The reference is tested at each call, because the response may outlive its target.
        if (kept) chosen->call(instance, chosen->method);
    };
}

// OnFrame and UpdateTime use global without a null check, so this must run before them.
void Objective::OnCreate() {
    eventListener = Owner().Get<GameEventListener>();
    global = &GlobalGameVariables::Instance();
}

void Objective::OnEnable() {
    AddListener(&Objective::UpdateObjective);
}

void Objective::OnDisable() {
    RemoveListener(&Objective::UpdateObjective);
}

// Binds to the first listener entry only, and only while the objective is active and unfinished.
// An objective without a gameEvent is bound all the same, but OnFrame drives it.
void Objective::AddListener(Action action) {
    if (!objectiveData || !objectiveData->isActive || objectiveData->completed) return;
    if (!eventListener || eventListener->gameEventListeners.empty()) {
        return Log::Error("The objective '{}' has no listener entry to bind.", objectiveData->description);
    }
    GameEventListeners& entry = eventListener->gameEventListeners[0];
    entry.gameEventSO = objectiveData->gameEvent;
    entry.responses.Add(this, action);
    eventListener->Register();
}

// Has the same guard as AddListener: once isActive is cleared or completed is set, nothing is
// removed. Code that finishes the objective must therefore come here first.
void Objective::RemoveListener(Action action) {
    if (!objectiveData || !objectiveData->isActive || objectiveData->completed) return;
    if (!eventListener || eventListener->gameEventListeners.empty()) return;
    eventListener->gameEventListeners[0].responses.Remove(this, action);
}

void Objective::OnFrame() {
    if (!global->gameHasStarted || !objectiveData || objectiveData->completed) return;
    ObjectiveData& data = *objectiveData;
    // Set before UpdateObjective reads it below. Calls that come from an event see the value left
    // by the latest frame.
    data.requirementsMetToTrack = CheckRequirements();
    // One call a frame is what UpdateTime needs to add up elapsed time.
    if (!data.gameEvent) UpdateObjective();
    if (!data.requirementsMetToTrack && data.resetIfRequirementsNotMet) {
        Log::Info("Objective: Resetting counters for '{}.'", data.description);
        ResetCount();
        ResetTime();
    }
}

// Every ticked requirement must hold, and unticked ones are ignored. An objective without
// requirements gets false; UpdateObjective does not consult the flag for it, but the reset in
// OnFrame does.
bool Objective::CheckRequirements() const {
    const ObjectiveData& data = *objectiveData;
    if (!data.hasRequirements) return false;
    if (data.energyCriticalActivatedRequired && energyCriticalCounter < 1) return false;
    if (data.energyCriticalStayRequired && !IsSet(global->PlayerEnergyCritical)) return false;
    if (data.dontShootRequired && IsSet(global->PlayerIsShooting)) return false;
    if (data.continuousShootRequired && !IsSet(global->PlayerIsShooting)) return false;
    if (data.dontTakeDamageRequired && global->PlayerTookDamageThisFrame) return false;
    if (data.dontTakeDamageDuringWaveRequired && global->PlayerTookDamageThisRound) return false;
    if (data.followedByMineRequired && !IsSet(global->PlayerFollowedByMine)) return false;

    // Without a loadout the character, weapon and ship stay null, and a ticked filter on them
    // fails.
    const PlayerLoadoutData* loadout = global->playerData;
    const CharacterData* character =
        loadout ? Selected(loadout->characterList ? &loadout->characterList->characters : nullptr,
                           loadout->selectedCharacterNum)
                : nullptr;
    if (data.abilityActiveRequired && !(character && character->ability && character->ability->isActive))
        return false;

    const std::string* characterName = character ? &character->characterName : nullptr;
    const auto characterIs = [&](const CharacterData* library) {
        return Matches(characterName, library ? &library->characterName : nullptr);
    };
    const Characters& characters = global->characters;
    // Each flag is tied to the library entry on its own line, and names are compared, not objects.
    // Two ticked characters can both hold only if their entries bear the same name. Weapons and
    // ships below work alike.
    if (data.usingXanderShield && !characterIs(characters.pangolin)) return false;
    if (data.usingRoscoeSlowmo && !characterIs(characters.chameleon)) return false;
    if (data.usingGertieCharge && !characterIs(characters.hippo)) return false;
    if (data.usingSashaBlink && !characterIs(characters.antelope)) return false;
    if (data.usingOllyOctomines && !characterIs(characters.octopus)) return false;

    const WeaponData* weapon = loadout
                                   ? Selected(loadout->weaponList ? &loadout->weaponList->weapons : nullptr,
                                              loadout->selectedWeaponNum)
                                   : nullptr;
    const auto weaponIs = [&](const WeaponData* library) {
        return Matches(weapon ? &weapon->weaponName : nullptr, library ? &library->weaponName : nullptr);
    };
    const Weapons& weapons = global->weapons;
    if (data.usingSingles && !weaponIs(weapons.singleShot)) return false;
    if (data.usingDoubles && !weaponIs(weapons.doubleShot)) return false;
    if (data.usingSpray && !weaponIs(weapons.spray)) return false;
    if (data.usingFirework && !weaponIs(weapons.firework)) return false;
    if (data.usingHomingMissle && !weaponIs(weapons.homingMissile)) return false;

    const ShipData* ship =
        loadout ? Selected(loadout->shipList ? &loadout->shipList->ships : nullptr, loadout->selectedShipNum)
                : nullptr;
    const auto shipIs = [&](const ShipData* library) {
        return Matches(ship ? &ship->shipName : nullptr, library ? &library->shipName : nullptr);
    };
    const Ships& ships = global->ships;
    if (data.usingShipStandard && !shipIs(ships.standard)) return false;
    if (data.usingShipChunker && !shipIs(ships.heavy)) return false;
    if (data.usingShipBolt && !shipIs(ships.light)) return false;
    if (data.usingShipFloater && !shipIs(ships.floaty)) return false;
    if (data.usingShipTuner && !shipIs(ships.tuned)) return false;
    return true;
}

// An objective without requirements passes straight through. Unmet requirements stop the call and,
// with resetIfRequirementsNotMet, clear the count and the time, so progress has to be made in one
// unbroken stretch.
void Objective::UpdateObjective() {
    if (!objectiveData) return;
    ObjectiveData& data = *objectiveData;
    if (data.hasRequirements) {
        Log::Info("Objective: There are requirements for '{}.'", data.description);
        if (!data.requirementsMetToTrack) {
            Log::Info("Objective: All requirements are not met for '{}.'", data.description);
            if (data.resetIfRequirementsNotMet) {
                Log::Info("Objective: Resetting counters for '{}.'", data.description);
                ResetCount();
                ResetTime();
            }
            return;
        }
    }
    Log::Info("Objective: SUCCESS! All requirements have been met for '{}.'", data.description);
    if (objectiveFunction) objectiveFunction();
}

// Expects objectiveData to be set, as its callers have checked. A step may overshoot the target:
// 95 plus 10 completes a target of 100. CompleteObjective comes last because it sets the flags
// that make RemoveListener return early.
void Objective::CompleteAtTarget() {
    if (objectiveData->currentCountInt < objectiveData->desiredCountInt) return;
    RemoveListener(&Objective::UpdateObjective);
    CompleteObjective();
}

// The completed check keeps later events from raising the count or completing the objective a
// second time.
void Objective::UpdateCount() {
    if (!objectiveData || objectiveData->completed) return;
    objectiveData->currentCountInt = SaturatingAdd(objectiveData->currentCountInt, 1);
    CompleteAtTarget();
}

void Objective::ResetCount() {
    if (objectiveData) objectiveData->currentCountInt = 0;
}

// Adds one frame's duration per call, so the total is right only with a single call a frame.
// Reaching the target exactly is enough to complete.
void Objective::UpdateTime() {
    if (!objectiveData || objectiveData->completed) return;
    // A destroyed ship survives nothing more.
    if (IsSet(global->PlayerIsDead)) return;
    objectiveData->currentCountFloat += Time().Delta();
    if (objectiveData->desiredCountFloat > objectiveData->currentCountFloat) return;
    RemoveListener(&Objective::UpdateObjective);
    CompleteObjective();
}

void Objective::ResetTime() {
    if (objectiveData) objectiveData->currentCountFloat = 0;
}

// Gives a dash when data or action is unassigned, or when the action neither counts nor times.
// Rounding affects the display only: 28.5 shows as 28s, and 29.6 of 30 already shows 30s / 30s
// while the objective is still open.
std::string Objective::GetProgress() const {
    if (!objectiveData || !objectiveData->actionToPerform) return "-";
    const ObjectiveData& data = *objectiveData;
    const std::string& action = data.actionToPerform->value;
    if (action == "UpdateCount") return fmt::format("{} / {}", data.currentCountInt, data.desiredCountInt);
    if (action == "UpdateTime") {
        // Halves go to the even neighbour.
        return fmt::format("{}s / {}s", std::llrint(data.currentCountFloat),
                           std::llrint(data.desiredCountFloat));
    }
    return "-";
}

// The flags are set before the event is raised, because DimObjective and CheckIfMissionComplete
// look at completed when they answer it.
void Objective::CompleteObjective() {
    if (!objectiveData) return;
    objectiveData->isActive = false;
    objectiveData->completed = true;
    if (objectiveCompletedSpecific_Event) objectiveCompletedSpecific_Event->Raise();
}

// Binds UpdateCount in place of UpdateObjective. That bypasses the requirement check there, so
// this type's UpdateCount makes its own.
void ObjectiveCount::OnEnable() {
    AddListener(&Objective::UpdateCount);
}

void ObjectiveCount::OnDisable() {
    RemoveListener(&Objective::UpdateCount);
}

// Listens to two sources, the listener entry and the data's objectiveEventSO. The guard is
// repeated because an early return in the base method does not end this one.
void ObjectiveCount::AddListener(Action action) {
    Objective::AddListener(action);
    if (!objectiveData || !objectiveData->isActive || objectiveData->completed) return;
    if (objectiveData->objectiveEventSO) objectiveData->objectiveEventSO->objectiveEvent.Add(this, action);
    Log::Info("Subscribed");
}

// Takes the action off both sources, again only while the objective is active and unfinished.
void ObjectiveCount::RemoveListener(Action action) {
    Objective::RemoveListener(action);
    if (!objectiveData || !objectiveData->isActive || objectiveData->completed) return;
    if (objectiveData->objectiveEventSO) objectiveData->objectiveEventSO->objectiveEvent.Remove(this, action);
    Log::Info("Unsubscribed");
}

// Nothing counts before the record's tutorialComplete is set, nor while the requirements last
// checked by OnFrame are unmet.
void ObjectiveCount::UpdateCount() {
    if (!GameDataHandler::Instance().gameData.tutorialComplete || !objectiveData) return;
    if (objectiveData->hasRequirements && !objectiveData->requirementsMetToTrack) return;
    Objective::UpdateCount();
}

// Does not consult actionToPerform, unlike the base, so the count shows even with no action
// assigned.
std::string ObjectiveCount::GetProgress() const {
    if (!objectiveData) return "-";
    return fmt::format("{} / {}", objectiveData->currentCountInt, objectiveData->desiredCountInt);
}

// Replaces the base's frame step, so requirements are not evaluated and counters are not reset
// here. The flag is held true so that ObjectiveCount::UpdateCount does not stop at it.
void ObjectiveCount_EnergyCritical::OnFrame() {
    if (objectiveData) objectiveData->requirementsMetToTrack = true;
}

// Adds the score's current value instead of 1. With no score assigned it adds 0, and the target is
// still tested.
void ObjectiveStardust::UpdateCount() {
    if (!objectiveData || objectiveData->completed) return;
    objectiveData->currentCountInt = SaturatingAdd(objectiveData->currentCountInt, score ? score->value : 0);
    CompleteAtTarget();
}

}  // namespace Tarnwick
