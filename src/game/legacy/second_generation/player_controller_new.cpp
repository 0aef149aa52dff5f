/*
 * Flies the player's ship with energy serving as both health and ammunition. The frame step reads
 * the buttons, fires, recharges and checks for death; the physics step steers by a marker placed
 * on a circle. Shots with a cost and hits both push back one shared recharge time, which also sets
 * how long the ship blinks. Nothing in the frame step beyond the base work runs until the first
 * spawn has filled the energy.
 */
#include "game/legacy/second_generation/player_controller_new.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/combat/shared.h"
#include "game/combat/weapons/weapon.h"
#include "game/framework/records/items.h"
#include "game/legacy/first_generation/camera_controller.h"

namespace Tarnwick {

void PlayerControllerNew::Describe(Type<PlayerControllerNew>& type) {
    type.Field("playerId", &PlayerControllerNew::playerId)
        .Field("mouseSensitivity", &PlayerControllerNew::mouseSensitivity)
        .Field("rechargeRate", &PlayerControllerNew::rechargeRate)
        .Field("timeBeforeRecharge", &PlayerControllerNew::timeBeforeRecharge)
        .Field("radius", &PlayerControllerNew::radius)
        .Field("dataDeath", &PlayerControllerNew::dataDeath)
        .FindsObject("EnergyBar L")
        .FindsObject("EnergyBar R")
        .FindsObject("CameraController")
        .FindsObject("Input Direction");
}

void PlayerControllerNew::OnCreate() {
    BaseShip::OnCreate();
    // OnFrame and OnStep use this pointer without a test, so OnCreate must have run before either
    // of them.
    player = &Use<Input>().Player(playerId);
    shipDirection = TheWorld().Find("Input Direction");
    vectorDirection = {1, 0, 0};
}

void PlayerControllerNew::OnObjectSpawn() {
    BaseShip::OnObjectSpawn();
    // Set after the base call has filled energy, because this flag opens the death check in
    // OnFrame.
    readied = true;
    if (Object* rig = TheWorld().Find("CameraController")) {
        if (auto* controller = rig->Get<CameraController>()) controller->UpdatePlayerInfo(&Owner());
    }
    Use<Input>().SetPointerLocked(true);
    const auto bar = [](std::string_view name) -> Image* {
        Object* found = TheWorld().Find(name);
        return found ? found->Get<Image>() : nullptr;
    };
    // Either entry may be null when its bar is not in the scene; OnFrame skips such entries.
    energyBar = {bar("EnergyBar L"), bar("EnergyBar R")};
}

void PlayerControllerNew::OnFrame() {
    InteractiveObject::OnFrame();
    // Until it is readied its energy is 0, so a shot fired in that frame would be its death, and a scene that
    // starts with the trigger held would reload for ever.
    if (!readied) return;
    for (Image* entry : energyBar) {
        // The fill is the share of energy left: 1.5 out of 3 gives 0.5.
        if (entry) entry->SetFillAmount(energy / startEnergy);
    }
    thrusting = player->Held("Thrust");
    shooting = player->Held("Fire");
    if (shooting) {
        Log::Info("Player is firing");
        FireWeapon();
    }
    if (!shooting && energy < startEnergy) {
        if (Time().Now() > nextRecharge) {
            Log::Info("Recharging...");
            // The rate is added once a frame and may overshoot the start value; the branch below
            // trims it in the next frame.
            energy += rechargeRate;
        } else {
            Log::Info("Can't recharge yet.");
        }
    } else if (energy > startEnergy) {
        energy = startEnergy;
    }
    // The ship dies once a life: the check would otherwise start the death again in every frame until the
    // routine has switched the ship off.
    if (energy <= 0 && !dying) {
        dying = true;
        energy = 0;
        Log::Info("End game");
        if (st) st->AddShakeEvent(dataDeath);
        StartRoutine(Death());
    }
}

void PlayerControllerNew::OnStep() {
    BaseShip::OnStep();
    // Both axes are kept within -1 and 1 before they steer, so a larger input cannot turn the ship
    // faster.
    moveVectorX = std::clamp(player->Axis("Move Horizontal"), -1.0f, 1.0f);
    moveVectorY = std::clamp(player->Axis("Move Vertical"), -1.0f, 1.0f);
    direction = SteerDirection(direction, moveVectorX, moveVectorY, mouseSensitivity);
    const Vec3 marker{direction * radius, 0};
    if (shipDirection) shipDirection->SetPosition(marker);
    // The ship's nose is its up axis, hence the 90 taken off: a heading of 90 gives a rotation of
    // 0. Without a direction object, the marker itself gives the heading.
    Owner().SetRotation(RotationZ(HeadingOf(shipDirection ? shipDirection->Position() : marker) - 90));
}

void PlayerControllerNew::FireWeapon() {
    if (!weapon) return;
    weapon->FireWeapon();
    // The gun draws on the ship's energy when its record gives a shot a cost.
    if (weapon->weaponData && weapon->weaponData->energyCost > 0) {
        energy -= weapon->weaponData->energyCost;
        // Each shot with a cost restarts the delay: with a wait of 2, firing at time 10 holds
        // recharging back until after 12.
        nextRecharge = Time().Now() + timeBeforeRecharge;
    }
}

void PlayerControllerNew::TakeDamage(float power) {
    Log::Info("*PLAYER took {} damage*", power);
    energy -= power;
    // The time must be set before PlayerHit starts, since that routine blinks only until this
    // moment.
    nextRecharge = Time().Now() + timeBeforeRecharge;
    StartRoutine(PlayerHit());
    if (st) st->AddShakeEvent(data);
}

Routine PlayerControllerNew::PlayerHit() {
    Log::Info("Low Energy!");
    // The limit is read anew on each pass, so another hit or a shot with a cost makes the blinking
    // last longer.
    while (Time().Now() < nextRecharge) {
        StartRoutine(Flash());
        co_await Seconds(0.2f);
    }
    SetColor(originalColor);
}

// Takes the place of the base routine: the explosion is a fixed three times the ship's scale
// rather than explosionSize, and a reload follows.
Routine PlayerControllerNew::Death() {
    Log::Info("PLAYER JUST DIED");
    co_await Seconds(0);
    if (objectPooler) {
        if (Object* explosion =
                objectPooler->GetPooledObject("explosion01", Owner().Position(), RandomQuarterTurn()))
            explosion->SetLocalScale(Owner().LocalScale() * 3.0f);
    }
    SetColor(originalColor);
    Owner().SetActive(false);
    // The game manager runs the reload, because this object has just been switched off.
    if (gameManager) gameManager->StartRoutine(gameManager->Reload());
}

}  // namespace Tarnwick
