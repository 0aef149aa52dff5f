#pragma once

#include "engine/scene/component.h"
#include "game/framework/pools.h"

namespace Tarnwick {

class AbilityController;
class AudioObject;
class BoolVariable;
class Energy;
class GameEvent;
class GlobalGameVariables;
class InputPlayer;
class InputPlayerSlot;
class PlayerLoadoutData;
class Recharge;
class Renderer;
class RigidBody;
class Thrust;
class TurnShip;
class TurnShipNoPhys;
class WeaponController;

/// Builds the player's ship from the loadout when it is made, and flies it from the input player's named
/// actions. All four controls start switched off; the round switches them on.
class PlayerController : public Component, public IOnObjectSpawn {
public:
    static void Describe(Type<PlayerController>& type);

    void OnCreate() override;
    void OnStart() override { OnObjectSpawn(); }
    void OnFrame() override;

    /// Tells every component of the ship that it has come into play.
    void OnObjectSpawn() override;

    void EnableAllControls(bool activeState);
    void EnableShoot(bool activeState) { canShoot = activeState; }
    void EnableThrust(bool activeState) { canThrust = activeState; }
    void EnableTurn(bool activeState) { canTurn = activeState; }
    void EnableAbility(bool activeState) { canUseAbility = activeState; }

    InputPlayer* Player() const { return player; }

    Ref<InputPlayerSlot> inputPlayerSlot;
    Ref<GlobalGameVariables> global;
    Ref<Thrust> thrust;
    Ref<TurnShip> turnShip;
    Ref<TurnShipNoPhys> turnShipNoPhys;
    Ref<WeaponController> weaponController;
    Ref<Energy> energy;
    Ref<Recharge> recharge;
    Ref<AbilityController> abilityController;
    Ref<RigidBody> rigidbody;
    Ref<PlayerLoadoutData> playerData;
    Ref<Object> objectDirection;  ///< Turns, and carries the model and the weapon.
    Ref<BoolVariable> playerIsShooting;
    Ref<BoolVariable> usingMouseAndKeyboard;
    Ref<AudioObject> criticalShootAudio;  ///< The trigger pulled with no energy left.
    Ref<GameEvent> playerIsThrusting;
    Ref<GameEvent> playerIsNotThrusting;
    Ref<GameEvent> playerIsShootingEvent;

    float horizontal = 0;
    float vertical = 0;
    bool canShoot = false;
    bool canThrust = false;
    bool canTurn = false;
    bool canUseAbility = false;

private:
    void BuildShip();
    void BuildWeapon();
    void BuildAbility();
    void Shoot();
    void Turn();
    Object* FindNamed(std::string_view objectName) const;

    Ref<InputPlayer> player;
    Ref<Object> reticule;
    Ref<Renderer> reticuleImage;
};

}  // namespace Tarnwick
