#pragma once

#include "game/framework/actions/game_action.h"

namespace Tarnwick {

class BoolVariable;
class GameEvent;
class GameObjectPool;

/// Changes the live difficulty total.
class GameAction_AdjustDifficulty : public GameAction {
public:
    void PerformAction(int amount, bool add) override;
    void AddToCurrentDifficulty();
    void SubtractFromCurrentDifficulty();

    int difficulty = 0;  ///< The last one given.
};

class GameAction_RaiseEvent : public GameAction {
public:
    static void Describe(Type<GameAction_RaiseEvent>& type);
    void PerformAction() override;

    Ref<GameEvent> gameEvent;
};

/// By default deactivates the object, which returns it to its pool.
class GameAction_SetActive : public GameAction {
public:
    static void Describe(Type<GameAction_SetActive>& type);
    void PerformAction(Object& gameObject) override;

    bool state = false;
};

class GameAction_SetInvulnerable : public GameAction {
public:
    static void Describe(Type<GameAction_SetInvulnerable>& type);
    void PerformAction() override;

    Ref<BoolVariable> invulnerable;
    bool state = false;
};

class GameAction_SetRigidBodyKinematic : public GameAction {
public:
    static void Describe(Type<GameAction_SetRigidBodyKinematic>& type);
    void PerformAction(RigidBody& rb) override;

    bool isTrue = false;
};

/// Drops pickups where the object is.
class GameAction_SpawnCollectible : public GameAction {
public:
    static void Describe(Type<GameAction_SpawnCollectible>& type);
    void PerformAction(Object& gameObject) override;

    Ref<GameObjectPool> collectiblePool;
    int maxAmount = 0;
    bool randomAmount = false;  ///< Drop anything from none to `maxAmount`.
};

// Placeholders, which answer nothing.
class GameAction_Animation : public GameAction {};
class GameAction_FireworkBullets : public GameAction {};

}  // namespace Tarnwick
