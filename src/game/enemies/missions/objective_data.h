#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/scene/responses.h"

namespace Tarnwick {

class GameEvent;
class FloatVariable;
class IntVariable;
class Object;
class StringVariable;

/// A new identifier in the standard 36-character text form.
std::string NewGuid();

/// A trigger besides the game event that counting objectives may listen to.
class ObjectiveEvent : public Asset {
public:
    static void Describe(Type<ObjectiveEvent>& type);

    void Raise() { objectiveEvent.Invoke(); }

    Responses objectiveEvent;
};

/// One goal of a mission: what advances it, the conditions on the loadout and the ship, and the progress,
/// which outlives the objective's object and is copied to and from the save record by `id`.
class ObjectiveData : public Asset {
public:
    static void Describe(Type<ObjectiveData>& type);

    void OnLoad() override { isActive = false; }

    /// Makes the objective's object under `parent`, bound to this record.
    Object& CreateObjective(Object& parent);

    void ResetData();
    void GenerateGuid();

    std::string id;  ///< Also the term of the objective's text.
    std::string description;
    bool isActive = false;  ///< Its object has been made in this scene.
    bool completed = false;
    Ref<ObjectiveEvent> objectiveEventSO;
    Ref<GameEvent> gameEvent;  ///< None for objectives of time, which advance every frame.
    Ref<Template> objectivePrefab;
    Ref<StringVariable> actionToPerform;  ///< "UpdateCount" or "UpdateTime".
    bool singleRoundObjective = false;

    bool hasRequirements = false;
    bool requirementsMetToTrack = false;
    bool resetIfRequirementsNotMet = false;

    bool energyCriticalActivatedRequired = false;
    bool energyCriticalStayRequired = false;
    bool dontShootRequired = false;
    bool continuousShootRequired = false;
    bool dontTakeDamageRequired = false;
    bool dontTakeDamageDuringWaveRequired = false;
    bool abilityActiveRequired = false;
    bool followedByMineRequired = false;

    bool usingShipStandard = false;
    bool usingShipChunker = false;
    bool usingShipBolt = false;
    bool usingShipFloater = false;
    bool usingShipTuner = false;

    bool usingXanderShield = false;
    bool usingRoscoeSlowmo = false;
    bool usingGertieCharge = false;
    bool usingSashaBlink = false;
    bool usingOllyOctomines = false;

    bool usingSingles = false;
    bool usingDoubles = false;
    bool usingHomingMissle = false;
    bool usingSpray = false;
    bool usingFirework = false;

    int desiredCountInt = 0;
    int currentCountInt = 0;
    float desiredCountFloat = 0;
    float currentCountFloat = 0;
};

}  // namespace Tarnwick
