/*
 * Assembles the player's ship from the stored loadout, then turns input into flight every frame.
 * OnCreate gathers the sibling components first, because the three builders write the chosen ship,
 * weapon and ability into them. OnStart then sends "Spawn" to the whole object. From there OnFrame
 * runs: pause and death cut it short, and otherwise it handles thrust, steering axes, fire and
 * ability, publishes position and rotation through `global`, and turns the ship last. Most
 * components are optional and tested before use, while the slot, `global`, `playerData`,
 * `objectDirection` and `playerIsShooting` are used untested.
 */
#include "game/combat/player/player_controller.h"

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/combat/abilities/ability.h"
#include "game/combat/abilities/ability_controller.h"
#include "game/combat/energy/energy.h"
#include "game/combat/energy/recharge.h"
#include "game/combat/movement/thrust.h"
#include "game/combat/movement/turn_ship.h"
#include "game/combat/movement/turn_ship_no_phys.h"
#include "game/combat/weapons/weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/input_player_slot.h"
#include "game/framework/records/loadout.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {
namespace {

/// The stored choice, or the first entry when it lies beyond the list.
template <class Item>
Item* Choose(const std::vector<Ref<Item>>& items, const IntVariable* selected) {
    // With three entries, a stored 2 gives the third, while 3 or -1 gives the first. A missing
    // variable counts as 0, and an empty list gives null, which the builders must test.
    if (items.empty()) return nullptr;
    const int index = selected ? selected->value : 0;
    return index >= 0 && index < static_cast<int>(items.size()) ? items[index] : items[0];
}

// Searches depth first: a child's whole branch is walked before its next sibling, and the first
// match wins. The starting object itself is not compared.
Object* FindBelow(Object& object, std::string_view name) {
    for (Object* child : object.Children()) {
        if (child->name == name) return child;
        if (Object* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// It also finds the "Reticule" of the game scene, which is not marked: the ship comes from a pool that every
// scene reaches through the assets, and so the check would ask every scene for one.
void PlayerController::Describe(Type<PlayerController>& type) {
    type.Field("inputPlayerSlot", &PlayerController::inputPlayerSlot, Required)
        .Field("global", &PlayerController::global, Required)
        .Field("thrust", &PlayerController::thrust)
        .Field("turnShip", &PlayerController::turnShip)
        .Field("turnShipNoPhys", &PlayerController::turnShipNoPhys)
        .Field("weaponController", &PlayerController::weaponController)
        .Field("energy", &PlayerController::energy)
        .Field("recharge", &PlayerController::recharge)
        .Field("abilityController", &PlayerController::abilityController)
        .Field("rigidbody", &PlayerController::rigidbody)
        .Field("playerData", &PlayerController::playerData, Required)
        .Field("objectDirection", &PlayerController::objectDirection, Required)
        .Field("playerIsShooting", &PlayerController::playerIsShooting, Required)
        .Field("usingMouseAndKeyboard", &PlayerController::usingMouseAndKeyboard)
        .Field("criticalShootAudio", &PlayerController::criticalShootAudio)
        .Field("playerIsThrusting", &PlayerController::playerIsThrusting, Raises)
        .Field("playerIsNotThrusting", &PlayerController::playerIsNotThrusting, Raises)
        .Field("playerIsShootingEvent", &PlayerController::playerIsShootingEvent, Raises)
        .Operation("OnObjectSpawn", &PlayerController::OnObjectSpawn)
        .Operation("EnableAllControls", &PlayerController::EnableAllControls,
                   Wired("the answer to the round's enable-controls event"))
        .Operation("EnableShoot", &PlayerController::EnableShoot,
                   Wired("the answer to the tutorial's shooting step"))
        .Operation("EnableThrust", &PlayerController::EnableThrust,
                   Wired("the answer to the tutorial's thrust step"))
        .Operation("EnableTurn", &PlayerController::EnableTurn,
                   Wired("the answer to the tutorial's turning step"))
        .Operation("EnableAbility", &PlayerController::EnableAbility,
                   Wired("the answer to the tutorial's ability step"))
        // Built before the thrust collects its exhaust, and spawned before the others start.
        .RunOrder(-10)
        .CarriedBy("game", "which flies the player's ship")
        .FindsObject("Player Particles");
}

void PlayerController::OnCreate() {
    player = &Use<Input>().Player(inputPlayerSlot->playerId);
    Object& self = Owner();
    // A reference set in the content wins; only an empty one is looked up on this object. What is
    // not found stays null.
    if (!thrust) thrust = self.Get<Thrust>();
    if (!turnShip) turnShip = self.Get<TurnShip>();
    if (!turnShipNoPhys) turnShipNoPhys = self.Get<TurnShipNoPhys>();
    if (!weaponController) weaponController = self.Get<WeaponController>();
    if (!energy) energy = self.Get<Energy>();
    if (!recharge) recharge = self.Get<Recharge>();
    if (!abilityController) abilityController = self.Get<AbilityController>();
    if (!rigidbody) rigidbody = self.Get<RigidBody>();

    // These run during creation so that the parts hold their loadout values before they start;
    // Weapon::OnStart, for one, reads `weaponData` to place its muzzles.
    BuildShip();
    BuildWeapon();
    BuildAbility();

    reticule = TheWorld().Find("Reticule");
    if (reticule) reticuleImage = reticule->GetInChildren<Renderer>();
    // Publishes the child that turns, not the root object, so readers of this transform see the
    // ship's heading.
    global->PlayerTransform = objectDirection;
}

Object* PlayerController::FindNamed(std::string_view objectName) const {
    // The ship's own branch is searched before the world, so an object of the same name elsewhere
    // cannot take precedence.
    Object* found = FindBelow(Owner(), objectName);
    return found ? found : TheWorld().Find(objectName);
}

void PlayerController::BuildShip() {
    const ShipData* ship =
        playerData->shipList ? Choose(playerData->shipList->ships, playerData->selectedShipNum) : nullptr;
    // Without a ship to choose, the body, the energy and the global maximum keep the values they
    // already had.
    if (!ship) return;
    if (ship->shipPrefab) {
        // Parented to `objectDirection`, so the model follows the heading. TurnShipNoPhys gets the
        // model itself to roll, which keeps the roll apart from the turning.
        Object& model = TheWorld().Instantiate(*ship->shipPrefab, kZero, kNoRotation, objectDirection);
        if (turnShipNoPhys) turnShipNoPhys->objectToSpin = &model;
        if (turnShip) turnShip->ship = &model;
    }
    if (thrust && ship->thrustSettings) {
        const ThrustSettings& settings = *ship->thrustSettings;
        thrust->thrustSettings = ship->thrustSettings;
        thrust->exhaustStartSizeOn = settings.shipExhaustStartSize;
        thrust->startSpeed = settings.shipExhaustStartSpeed;
        thrust->objectDirection = objectDirection;
        if (settings.particles) {
            Object& exhaust = TheWorld().Instantiate(*settings.particles, kZero, kNoRotation,
                                                     FindNamed("Player Particles"));
            // Slot 0 is taken over by the new exhaust. The list grows only when it is empty, so
            // further entries survive.
            if (thrust->shipExhaust.empty()) thrust->shipExhaust.resize(1);
            thrust->shipExhaust[0] = &exhaust;
        }
    }
    if (rigidbody) {
        rigidbody->mass = ship->mass;
        rigidbody->drag = ship->drag;
        rigidbody->angularDrag = ship->angularDrag;
    }
    // The same figure sets the starting energy, the recharge limit and the published maximum.
    // Change them together, or the ship no longer starts at the maximum that others read.
    if (energy) energy->startingEnergy = ship->energyStart;
    if (recharge) recharge->maxEnergy = ship->energyStart;
    global->PlayerMaxEnergy = ship->energyStart;
}

void PlayerController::BuildWeapon() {
    WeaponData* weaponData = playerData->weaponList
                                 ? Choose(playerData->weaponList->weapons, playerData->selectedWeaponNum)
                                 : nullptr;
    if (!weaponData || !weaponData->weaponPrefab) return;
    Object& gun = TheWorld().Instantiate(*weaponData->weaponPrefab, kZero, kNoRotation, objectDirection);
    // The gun comes from a shared prefab, so its data, pool and direction are filled in here,
    // before its OnStart.
    if (auto* weapon = gun.Get<Weapon>()) {
        weapon->weaponData = weaponData;
        weapon->bulletPool = weaponData->bulletPool;
        weapon->shipDirection = objectDirection;
    }
    if (weaponController) {
        if (weaponController->weaponList.empty()) weaponController->weaponList.resize(1);
        // WeaponController picks its active weapon from this list when it starts, so the gun has
        // to be in place by then.
        weaponController->weaponList[0] = &gun;
    }
}

void PlayerController::BuildAbility() {
    const CharacterData* pilot = playerData->characterList ? Choose(playerData->characterList->characters,
                                                                    playerData->selectedCharacterNum)
                                                           : nullptr;
    if (!pilot || !abilityController) return;
    abilityController->ability = pilot->ability;
    // The ability is told which ship it serves only after the controller holds it; a pilot without
    // one leaves the controller's ability empty.
    if (pilot->ability) pilot->ability->Initialize(Owner());
}

// Runs at the first start and again on each call from outside. The message reaches
// WeaponController::Spawn, among others, which refills the clip.
void PlayerController::OnObjectSpawn() {
    Owner().Send("Spawn");
}

void PlayerController::EnableAllControls(bool activeState) {
    canShoot = canThrust = canTurn = canUseAbility = activeState;
}

void PlayerController::OnFrame() {
    // Leaves before any input is read, so thrust and shooting flags stay as they were until play
    // resumes.
    if (global->GameIsPaused && global->GameIsPaused->value) return;
    if (global->PlayerIsDead && global->PlayerIsDead->value) {
        // Repeated on every frame while the player is dead, the event included, so its listeners
        // have to tolerate being raised again and again.
        playerIsShooting->value = false;
        if (thrust) thrust->thrusting = false;
        if (playerIsNotThrusting) playerIsNotThrusting->Raise();
        return;
    }
    if (canThrust && thrust) {
        const bool held = player->Held("Thrust");
        // Compares the button with the current state, so each event is raised once per change and
        // not on every frame of a hold.
        if (held && !thrust->thrusting) {
            thrust->thrusting = true;
            if (playerIsThrusting) playerIsThrusting->Raise();
        } else if (!held && thrust->thrusting) {
            thrust->thrusting = false;
            if (playerIsNotThrusting) playerIsNotThrusting->Raise();
        }
    }
    if (canTurn) {
        horizontal = player->Axis("Move Horizontal");
        vertical = player->Axis("Move Vertical");
    }
    if (canShoot) Shoot();
    // Written every frame from a press, not a hold, so it is true only for the frame in which the
    // button goes down.
    if (canUseAbility && abilityController) abilityController->buttonPressed = player->Pressed("Ability");

    if (global->PlayerPosition) global->PlayerPosition->Value = Owner().Position();
    // The rotation comes from the turning child, while the position above comes from the root that
    // the physics body moves.
    if (global->PlayerRotation) global->PlayerRotation->Value = ToEuler(objectDirection->Rotation());

    if (player->LastDevice() != Device::None) {
        if (usingMouseAndKeyboard) usingMouseAndKeyboard->value = false;
        Use<Input>().SetPointerLocked(true);
        if (reticuleImage) reticuleImage->SetEnabled(false);
    }
    Turn();
}

void PlayerController::Shoot() {
    const BoolVariable* depletedFlag = global->PlayerEnergyDepleted;
    // A missing flag counts as energy left, so the ship can still fire.
    const bool depleted = depletedFlag && depletedFlag->value;
    if (player->Held("Fire") && !depleted) {
        // The shared flag doubles as the memory of the last frame: the event is raised only when
        // it goes from false to true.
        if (!playerIsShooting->value) {
            playerIsShooting->value = true;
            if (playerIsShootingEvent) playerIsShootingEvent->Raise();
        }
        // Called on every frame of the hold; the weapon's own timer decides whether a shot leaves.
        if (weaponController) weaponController->FireWeapon(true);
        if (recharge) recharge->Delay();
    } else {
        // Reached both when the trigger is released and when the energy runs out under a held
        // trigger.
        playerIsShooting->value = false;
        if (weaponController) weaponController->FireWeapon(false);
    }
    // Tests the press, so the warning sounds once for each pull and does not repeat while the
    // trigger is held.
    if (player->Pressed("Fire") && depleted && criticalShootAudio) criticalShootAudio->PlaySingle(Owner());
}

void PlayerController::Turn() {
    if (!turnShipNoPhys) return;
    const Vec3 stick{horizontal, vertical, 0};
    const float length = glm::length(stick);
    // A stick at rest has no direction and would divide by zero below, so no turning step is run.
    if (length <= 1e-5f) return;
    const Vec3 position = Owner().Position();
    // Only the stick's direction counts, not how far it is pushed. A stick at (0.3, 0.4) has
    // length 0.5 and gives a target 6 right of and 8 above the ship.
    const Vec3 target = position + 10.0f * (stick / length);
    turnShipNoPhys->SetTargetDirection(target);
    // The angle is set from the target back to the ship, hence the reversed difference: (-0.6,
    // -0.8) for that same stick.
    turnShipNoPhys->SetDesiredAngle(Normalised(position - target));
}

}  // namespace Tarnwick
