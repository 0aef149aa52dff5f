/*
 * Builds the live object of one mission goal from its shared record and maintains the record's own
 * identity and progress. CreateObjective instantiates the record's template, points the Objective
 * on it back at the record, resolves the advancing operation by name and then starts listening.
 * Progress stays in the record, not in the object made, so ResetData is what starts a goal afresh.
 * GenerateGuid and NewGuid supply the key that ties the record to its saved progress.
 */
#include "game/enemies/missions/objective_data.h"

#include <random>

#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "game/enemies/missions/objective.h"
#include "game/framework/events/game_event.h"
#include "game/framework/variables.h"

namespace Tarnwick {

// The generator is seeded once, on the first call, and later calls carry on its sequence.
std::string NewGuid() {
    static std::mt19937_64 generator{std::random_device{}()};
    const std::uint64_t high = generator(), low = generator();
    // Version 4, variant 1.
    const std::uint64_t versioned = (high & ~0xf000ull) | 0x4000ull;
    // The masks clear the fixed bits before setting them, so the third group begins with 4 and the
    // fourth with 8, 9, a or b. The other 122 bits stay random.
    const std::uint64_t varianted = (low & ~(3ull << 62)) | (2ull << 62);
    // The shifts cut the two words into groups of 8, 4, 4, 4 and 12 digits: 32 digits and four
    // hyphens make the 36 characters. Zero padding keeps that length when a group is small.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", versioned >> 32, (versioned >> 16) & 0xffff,
                       versioned & 0xffff, varianted >> 48, varianted & 0xffffffffffffull);
}

void ObjectiveEvent::Describe(Type<ObjectiveEvent>& type) {
    type.Field("objectiveEvent", &ObjectiveEvent::objectiveEvent)
        .Operation("Raise", &ObjectiveEvent::Raise, Wired("the answer to an octomine's kill"));
}

void ObjectiveData::Describe(Type<ObjectiveData>& type) {
    type.Field("id", &ObjectiveData::id, Required)
        .Field("description", &ObjectiveData::description)
        .Field("completed", &ObjectiveData::completed)
        .Field("objectiveEventSO", &ObjectiveData::objectiveEventSO)
        .Field("gameEvent", &ObjectiveData::gameEvent, Answers)
        .Field("objectivePrefab", &ObjectiveData::objectivePrefab, Required)
        .Field("actionToPerform", &ObjectiveData::actionToPerform, Required)
        .Field("singleRoundObjective", &ObjectiveData::singleRoundObjective)
        .Field("hasRequirements", &ObjectiveData::hasRequirements)
        .Field("requirementsMetToTrack", &ObjectiveData::requirementsMetToTrack)
        .Field("resetIfRequirementsNotMet", &ObjectiveData::resetIfRequirementsNotMet)
        .Field("energyCriticalActivatedRequired", &ObjectiveData::energyCriticalActivatedRequired)
        .Field("energyCriticalStayRequired", &ObjectiveData::energyCriticalStayRequired)
        .Field("dontShootRequired", &ObjectiveData::dontShootRequired)
        .Field("continuousShootRequired", &ObjectiveData::continuousShootRequired)
        .Field("dontTakeDamageRequired", &ObjectiveData::dontTakeDamageRequired)
        .Field("dontTakeDamageDuringWaveRequired", &ObjectiveData::dontTakeDamageDuringWaveRequired)
        .Field("abilityActiveRequired", &ObjectiveData::abilityActiveRequired)
        .Field("followedByMineRequired", &ObjectiveData::followedByMineRequired)
        .Field("usingShipStandard", &ObjectiveData::usingShipStandard)
        .Field("usingShipChunker", &ObjectiveData::usingShipChunker)
        .Field("usingShipBolt", &ObjectiveData::usingShipBolt)
        .Field("usingShipFloater", &ObjectiveData::usingShipFloater)
        .Field("usingShipTuner", &ObjectiveData::usingShipTuner)
        .Field("usingXanderShield", &ObjectiveData::usingXanderShield)
        .Field("usingRoscoeSlowmo", &ObjectiveData::usingRoscoeSlowmo)
        .Field("usingGertieCharge", &ObjectiveData::usingGertieCharge)
        .Field("usingSashaBlink", &ObjectiveData::usingSashaBlink)
        .Field("usingOllyOctomines", &ObjectiveData::usingOllyOctomines)
        .Field("usingSingles", &ObjectiveData::usingSingles)
        .Field("usingDoubles", &ObjectiveData::usingDoubles)
        .Field("usingHomingMissle", &ObjectiveData::usingHomingMissle)
        .Field("usingSpray", &ObjectiveData::usingSpray)
        .Field("usingFirework", &ObjectiveData::usingFirework)
        .Field("desiredCountInt", &ObjectiveData::desiredCountInt)
        .Field("currentCountInt", &ObjectiveData::currentCountInt)
        .Field("desiredCountFloat", &ObjectiveData::desiredCountFloat)
        .Field("currentCountFloat", &ObjectiveData::currentCountFloat)
        .Operation("ResetData", &ObjectiveData::ResetData)
        .Operation("GenerateGuid", &ObjectiveData::GenerateGuid);
}

// Needs objectivePrefab to be set, since it is dereferenced unchecked. The made object belongs
// under the parent, and the reference returned is valid even if the template lacks an Objective.
Object& ObjectiveData::CreateObjective(Object& parent) {
    isActive = true;
    Object& made = TheWorld().Instantiate(*objectivePrefab, kZero, kNoRotation, &parent);
    made.name = "Objective: " + description;
    if (Objective* objective = made.Get<Objective>()) {
        objective->objectiveData = this;
        // Bound to the component just made, so a subclass's own version of the operation is the
        // one found. A record without an action passes an empty name.
        objective->objectiveFunction =
            Objective::stringFunctionToResponse(*objective, actionToPerform ? actionToPerform->value : "");
        // The event is answered by UpdateObjective, not by the action itself, so the requirements
        // are checked before anything advances.
        objective->AddListener(&Objective::UpdateObjective);
    } else {
        // Without an Objective nothing listens, so the goal cannot advance, though isActive stays
        // true.
        Log::Error("The template of the objective '{}' has no Objective.", description);
    }
    return made;
}

// Clears progress only: the id, the targets and the requirements are settings and stay as they
// are.
void ObjectiveData::ResetData() {
    currentCountInt = 0;
    currentCountFloat = 0;
    isActive = false;
    completed = false;
}

// An existing id is kept, because saved progress is matched by it and a new one would cut the
// record off from its save.
void ObjectiveData::GenerateGuid() {
    if (id.empty()) id = NewGuid();
}

}  // namespace Tarnwick
