#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace Tarnwick {

class BoolVariable;
class FlashSprite;
class FloatVariable;
class GameEvent;
class IntVariable;
class PlayerEnergyVariable;
class TargetList;

/// A grain of stardust that a destroyed enemy leaves behind. It scatters, bobs, homes on the ship once the
/// ship comes near, and scores when it arrives; left alone it flashes from half its lifetime and then goes.
class Collectable : public Component {
public:
    static void Describe(Type<Collectable>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Collect();
    void EndOfLife();
    void StartScoring() { startScoring = true; }

    /// Ends on the first frame on which the game clock has passed the start plus the seconds.
    static Routine WaitTime(float seconds);

    Vec3 FindPointInCircle(float amount) const;
    Routine AnimateGameObject();

    Ref<TargetList> targetList;
    float lifetime = 5;
    float currentLifetime = 0;
    float speed = 1;
    float _animationTimePosition = 0;
    float maxRange = 1;  ///< The scatter, and where homing begins.
    float minRange = 0.1f;
    float minSpeed = 0.01f;
    float maxSpeed = 1;
    bool activated = false;  ///< Homing.
    float timeSinceEnabled = 0;
    float timeBeforeActive = 0.1f;
    RoutineHandle homingRoutine;
    RoutineHandle scatterRoutine;
    bool crIsRunning = false;
    bool crIsRunningOnEnable = false;
    Curve curveOnEnable;
    float timerSpeed = 1;
    float timeToMove = 1;
    float amountToMove = 0.1f;
    Curve collectableTimeCurve;
    Ref<Object> collectableGameObj;
    bool animateGameObj = true;
    bool animateGameObjX = true;
    bool animateGameObjY = true;
    float posX = 0;
    float posY = 0;
    RoutineHandle animateGameObjectXPos;
    RoutineHandle animateGameObjectYPos;
    Vec3 newPosition = kZero;
    Ref<FloatVariable> maxEnergy;            ///< The player's max energy.
    Ref<PlayerEnergyVariable> playerEnergy;  ///< The Player's energy variable.
    float energyToAdd = 1;                   ///< How much energy to give back to the player.
    Ref<IntVariable> score;
    Ref<IntVariable> points;  ///< Points to add.
    Ref<GameEvent> pointsCollected;
    Ref<FlashSprite> flash;
    bool flashing = false;
    float countdown = 0;
    Ref<BoolVariable> playerIsDead;
    bool startScoring = false;

private:
    Routine Scatter();
    Routine Wobble(int axis);
    Routine Homing();
    Routine Expire();

    bool PlayerIsDead() const;
    float Distance() const;
};

}  // namespace Tarnwick
