#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Tarnwick {

class GameEvent;
class GameEventListener;
class GlobalGameVariables;
class IntVariable;
class ObjectiveData;

/// The object of an objective in play: answers the record's event (or, for objectives of time, every
/// frame), checks the conditions and advances the record. Entry 0 of the listener beside it is its own.
class Objective : public Component {
public:
    using Action = void (Objective::*)();

    static void Describe(Type<Objective>& type);

    /// A call of the operation of that name on the target, the target's own version of it if it has one.
    static std::function<void()> stringFunctionToResponse(Described& target, std::string_view name);

    /// The requirement gate, then the advancing operation chosen by name.
    virtual void UpdateObjective();
    virtual void UpdateCount();
    virtual void ResetCount();
    virtual void UpdateTime();
    virtual void ResetTime();
    virtual std::string GetProgress() const;
    virtual void CompleteObjective();
    virtual void AddListener(Action action);
    virtual void RemoveListener(Action action);

    /// Wired to the start of critical energy.
    void EnergyCriticalCounter() { ++energyCriticalCounter; }

    bool CheckRequirements() const;

    Ref<ObjectiveData> objectiveData;
    Ref<GameEventListener> eventListener;
    Ref<GameEvent> objectiveCompletedSpecific_Event;
    std::function<void()> objectiveFunction;
    int energyCriticalCounter = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Completes the record once its count has reached the target.
    void CompleteAtTarget();

    GlobalGameVariables* global = nullptr;
};

/// Counts the record's event, and that of its objective event. Its conditions are those that the record
/// last held: it never evaluates them itself.
class ObjectiveCount : public Objective {
public:
    void UpdateCount() override;
    std::string GetProgress() const override;
    void AddListener(Action action) override;
    void RemoveListener(Action action) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override {}
};

/// Counts whatever its conditions, which it holds met.
class ObjectiveCount_EnergyCritical : public ObjectiveCount {
protected:
    void OnFrame() override;
};

/// Collects stardust: each event adds the points of one pickup.
class ObjectiveStardust : public Objective {
public:
    static void Describe(Type<ObjectiveStardust>& type);

    void UpdateCount() override;

    Ref<IntVariable> score;
};

}  // namespace Tarnwick
