#pragma once

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "game/combat/energy/energy.h"
#include "game/combat/player/player_controller.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/records/items.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/stage/stage_data.h"
#include "game/framework/variables.h"
#include "support/drawn_world.h"

namespace Tarnwick {

/// The pilots, in the order of the shipped list.
enum class Pilot { Xander, Roscoe, Sasha, Olly, Gertie };

/// A stage with the game camera, the shield's wiring and the player's ship, flown by the chosen pilot.
/// `dummies/target` is something to hit: an enemy unless told otherwise.
inline Files AbilityFiles(Files extra = {}) {
    Files files{
        {"scenes/abilities.yaml", R"(
- name: Main Camera
  tag: MainCamera
  components: {Camera: {}, CameraBrain: {ignoreTimeScale: true, defaultBlend: 0}}
- name: Virtual Camera - Game Cam Thursting
  components:
    VirtualCamera: {follow: /Player Ship, priority: 10}
    FramingTransposer: {cameraDistance: 40, xDamping: 0, yDamping: 0, zDamping: 0}
- name: Player Ship
  template: ship/player_ship
# What the game scene wires to the shield's break: the cooldown starts, and the ship is mortal again.
- name: Shield Wiring
  components:
    GameEventListener:
      gameEventListeners:
        - gameEventSO: ShieldBroken
          responses:
            - {target: /Player Ship, call: AbilityController.ChangeAbilityStateCooldown}
            - {target: Shield, call: AbilityShield.BeginCooldown}
- name: Light
  components: {Light: {}}
)"},
        {"templates/dummies/target.yaml", R"(
name: Target
tag: Damageable
layer: Enemy
components:
  RigidBody: {mass: 1, drag: 0, freezeRotation: true}
  SphereCollider: {radius: 0.8}
  ObjectDetails: {objectType: Enemy_Tag}
  VelocityHandler: {terminalVelocity: 60}
  Energy: {startingEnergy: {Value: 10}}
  TakeDamage: {}
  Death: {deathActions: [ReturnToPool]}
children:
  - name: Model
    components: {MeshRenderer: {mesh: models/enemy_small_fry.obj, material: PlayerGun}}
)"},
    };
    files.merge(extra);
    return files;
}

/// Opens the stage with the ship of `pilot`, controls on and the tutorial behind it.
inline void OpenAbilityScene(TestWorld& world, Pilot pilot) {
    world.GetAsset<IntVariable>("SelectedCharacterNum").value = static_cast<int>(pilot);
    GameDataHandler::Instance().gameData.tutorialComplete = true;
    // The stage builder's 80 by 60.
    SceneVariables& stage = *GlobalGameVariables::Instance().Scene;
    stage.stageBoundsLeft = stage.stageBoundsBottom = -40;
    stage.stageBoundsRight = stage.stageBoundsTop = 40;
    if (!world.OpenScene("abilities")) throw std::runtime_error("The ability stage has mistakes.");
    world.RunFrames();
    world.Get<PlayerController>("Player Ship").EnableAllControls(true);
}

/// The ability button, pressed for one frame as a player would.
inline void PressAbility(TestWorld& world) {
    Use<Input>().Feed(Key::K, true);
    world.RunFrames();
    Use<Input>().Feed(Key::K, false);
}

inline Object& AddTarget(TestWorld& world, Vec3 position, float energy = 10) {
    Object& target =
        world.Instantiate(*world.GetContent().FindTemplate("dummies/target"), position, kNoRotation);
    world.RunFrames();  // its energy starts full
    target.Get<Energy>()->currentEnergy = energy;
    return target;
}

}  // namespace Tarnwick
