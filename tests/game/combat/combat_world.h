#pragma once

#include "engine/input/input.h"
#include "game/framework/events/game_event_listener.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/stage/stage_data.h"
#include "support/drawn_world.h"

namespace Tarnwick {

/// A camera over an 80 by 60 stage, every combat pool filled, the tutorial done, and `scene` besides.
inline Files CombatFiles(const std::string& scene, const std::string& assets = "") {
    return {{"scenes/test.yaml", R"(
- name: Main Camera
  tag: MainCamera
  position: [0, 0, -30]
  components: {Camera: {backgroundColor: "#141a33"}}
- name: Pools
  components:
    SpawnPool:
      pools:
        - poolType: Shots
          objectPools: [SingleShotPool, DoubleShotPool, HomingMissilePool, FireworkPool, FireworkSparkPool,
                        SprayPool, BigShotPool, BombPool]
        - poolType: Explosions
          objectPools: [ExplosionSmallPool, ExplosionLargePool, ExplosionAsteroidPool, ExplosionBombPool,
                        ExplosionPlayerPool]
)" + scene},
            {"assets/test.yaml", assets.empty() ? "{}" : assets},  // An empty file is a mistake.
            // Something to shoot at: it dies in an explosion and goes back to its pool.
            {"templates/test/target.yaml", R"(
name: Target
tag: Damageable
layer: Enemy
components:
  RigidBody: {mass: 1}
  SphereCollider: {radius: 0.9}
  ObjectDetails: {objectType: Enemy_Tag}
  Energy: {startingEnergy: {Value: 10}, lowEnergyThreshold: 0}
  TakeDamage: {}
  Death: {deathActions: [ExplodeEnemy, ReturnToPool]}
  VelocityHandler: {terminalVelocity: 10, decreaseVelocityPercentage: VelocityDecay}
  MeshRenderer: {mesh: models/sphere.obj, material: PlayerHull}
  Flash: {flashTime: FlashTime}
)"}};
}

/// What the stage builder would publish: the 80 by 60 field around the origin.
inline void SetStage(TestWorld& world) {
    auto& stage = world.GetAsset<SceneVariables>("Stage");
    stage.stageBoundsLeft = -40;
    stage.stageBoundsRight = 40;
    stage.stageBoundsTop = 30;
    stage.stageBoundsBottom = -30;
    stage.stageBoundsBG = {-120, 120, 90, -90};
}

inline void PrepareStage(TestWorld& world) {
    SetStage(world);
    GameDataHandler::Instance().gameData.tutorialComplete = true;
}

class CombatWorld : public TestWorld {
public:
    explicit CombatWorld(const std::string& scene, const std::string& assets = "",
                         const TypeRegistry& registry = AllTypes())
        : TestWorld(ShippedContent(CombatFiles(scene, assets)), registry) {
        PrepareStage(*this);
    }

    GlobalGameVariables& Global() { return GlobalGameVariables::Instance(); }

    void Hold(Key key, bool down = true) { Use<Input>().Feed(key, down); }
};

}  // namespace Tarnwick

namespace Tarnwick {

/// Counts how often a game event is raised, for as long as the world lives.
inline std::shared_ptr<int> CountRaises(TestWorld& world, std::string_view eventName) {
    auto& listener = world.CreateObject(fmt::format("Counting {}", eventName)).Add<GameEventListener>();
    auto count = std::make_shared<int>(0);
    listener.gameEventListeners.push_back({&world.GetAsset<GameEvent>(eventName)});
    listener.gameEventListeners[0].responses.Add(&listener, [count] { ++*count; });
    listener.Register();
    return count;
}

}  // namespace Tarnwick
