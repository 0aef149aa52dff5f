/*
 * Implements the small commands that content can put into action lists. Each class overrides the
 * one PerformAction overload whose arguments it needs, so a call to another overload through the
 * base does nothing. Most settings come from described fields, while the difficulty change gets
 * its amount with the call.
 */
#include "game/framework/actions/basic_actions.h"

#include "engine/content/type.h"
#include "engine/physics/rigid_body.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/pools.h"
#include "game/framework/records/enemies.h"

namespace Tarnwick {

void GameAction_AdjustDifficulty::PerformAction(int amount, bool add) {
    // Stored first, because both helpers work from the field and take no argument:
    // PerformAction(5, false) stores 5 and then subtracts 5. The amount stays, so a later direct
    // call of either helper uses 5 again.
    difficulty = amount;
    add ? AddToCurrentDifficulty() : SubtractFromCurrentDifficulty();
}

void GameAction_AdjustDifficulty::AddToCurrentDifficulty() {
    GlobalGameVariables::Instance().gameDifficulty->AddToDifficulty(difficulty);
}

void GameAction_AdjustDifficulty::SubtractFromCurrentDifficulty() {
    GlobalGameVariables::Instance().gameDifficulty->SubtractFromDifficulty(difficulty);
}

void GameAction_RaiseEvent::Describe(Type<GameAction_RaiseEvent>& type) {
    type.Field("gameEvent", &GameAction_RaiseEvent::gameEvent, Required, Raises);
}

void GameAction_RaiseEvent::PerformAction() {
    gameEvent->Raise();
}

void GameAction_SetActive::Describe(Type<GameAction_SetActive>& type) {
    type.Field("state", &GameAction_SetActive::state);
}

void GameAction_SetActive::PerformAction(Object& gameObject) {
    gameObject.SetActive(state);
}

void GameAction_SetInvulnerable::Describe(Type<GameAction_SetInvulnerable>& type) {
    type.Field("invulnerable", &GameAction_SetInvulnerable::invulnerable, Required)
        .Field("state", &GameAction_SetInvulnerable::state);
}

void GameAction_SetInvulnerable::PerformAction() {
    // Writes the shared variable, so whoever reads that asset sees the change; nothing here sets
    // it back.
    invulnerable->value = state;
}

void GameAction_SetRigidBodyKinematic::Describe(Type<GameAction_SetRigidBodyKinematic>& type) {
    type.Field("isTrue", &GameAction_SetRigidBodyKinematic::isTrue);
}

void GameAction_SetRigidBodyKinematic::PerformAction(RigidBody& rb) {
    rb.isKinematic = isTrue;
}

void GameAction_SpawnCollectible::Describe(Type<GameAction_SpawnCollectible>& type) {
    type.Field("collectiblePool", &GameAction_SpawnCollectible::collectiblePool, Required)
        .Field("maxAmount", &GameAction_SpawnCollectible::maxAmount)
        .Field("randomAmount", &GameAction_SpawnCollectible::randomAmount);
}

void GameAction_SpawnCollectible::PerformAction(Object& gameObject) {
    // The upper bound is exclusive, hence the 1 added: with maxAmount 3 the draw is from 0 to 3. A
    // fixed maxAmount of 0 drops nothing.
    const int count = randomAmount ? Rng().Int(0, maxAmount + 1) : maxAmount;
    // Read once, so all the pickups of one call start from the same point.
    const Vec3 position = gameObject.Position();
    for (int i = 0; i < count; ++i) collectiblePool->GetPooledObject(position, kNoRotation);
}

}  // namespace Tarnwick
