/*
 * Builds the content files for a round that the tests can open as the scene "test". The scene
 * holds the cameras, canvas and pages, and the overrides on the flow/round template point its
 * components at them by path, so renaming an object here means changing its path there and in the
 * tests. Besides the scene there is a one-line ship template and a pool asset that spawns it.
 */
#pragma once

#include <string>

#include "support/test_world.h"

namespace Tarnwick {

/// The shipped round template in a small game scene of its own: two cameras, a loadout menu with a launch
/// button, a HUD, touch controls, a mission banner and a stand-in ship in its pool.
inline Files RoundScene(std::string extraScene = "", std::string shipPool = "TestShipPool") {
    // Some starting values differ on purpose from what a round sets, such as the HUD's alpha of
    // 0.5 and the game camera's distance of 10, so that tests can see them change. The shipPool
    // name is spliced in as the value of playerControllerPool and must name a pool asset;
    // TestShipPool is defined whichever name is given. The extraScene text follows the last line
    // of the scene, so it has to be further list entries that begin at the left margin.
    return {{"scenes/test.yaml", R"(
- template: save_system
- template: flow/loader
- name: EventSystem
  components: {EventSystem: }
- name: Loadout Cam
  position: [0, 0, -20]
  components: {VirtualCamera: {priority: 10}}
- name: Game Cam
  active: false
  position: [0, 0, -20]
  components: {VirtualCamera: {priority: 10}, FramingTransposer: {cameraDistance: 10}}
- name: Main Camera
  tag: MainCamera
  position: [0, 0, -20]
  components: {Camera: {backgroundColor: "#141a33"}, CameraBrain: {}}
- name: Canvas
  components: {Canvas: }
  children:
    - name: Loadout
      components: {RectTransform: , CanvasGroup: }
      children:
        - name: Menu
          components: {RectTransform: }
          children:
            - name: Launch
              components: {RectTransform: , Image: , Button: {onClick: [{target: /Round/Round Sequence,
                                                                         call: GameFlow.Button_StartGame}]}}
            - name: Weapon Picture
              components: {RectTransform: , Image: }
    - name: HUD
      components: {RectTransform: , CanvasGroup: {alpha: 0.5}}
    - name: Touch
      components: {RectTransform: }
      children:
        - name: Thrust
          components: {RectTransform: , TouchButton: {action: Thrust}}
    - name: Mission Banner
      active: false
      components: {RectTransform: }
    - name: Pause Page
      active: false
      components: {RectTransform: }
      children:
        - name: Resume
          components: {RectTransform: , Image: , Button: }
- template: flow/round
  overrides:
    Round Sequence:
      components:
        GameFlow:
          loadoutCam: /Loadout Cam
          gameCam: /Game Cam
          loadoutMenuCanvas: /Canvas/Loadout
          loadoutMenu: /Canvas/Loadout/Menu
          touchCanvasGroup: /Canvas/Touch
          hud: /Canvas/HUD
          myEventSystem: /EventSystem
          firstSelectedObject: /Canvas/Loadout/Menu/Launch
          weaponImage: /Canvas/Loadout/Menu/Weapon Picture
          playerControllerPool: )" + shipPool +
                                     R"(
          currentMissionMenu: /Canvas/Mission Banner
    Pause:
      components:
        PauseMenu: {myEventSystem: /EventSystem, pauseMenuUI: /Canvas/Pause Page, touchCanvasGroup: /Canvas/Touch,
                    cameraBrain: /Main Camera}
    Tutorial:
      components:
        TutorialHandler: {touchButtonThrust: /Canvas/Touch/Thrust}
    Game Over:
      components:
        GameOverManager: {touchCanvasGroup: /Canvas/Touch, objectsToTurnOff: [/Canvas/HUD]}
)" + extraScene},
            {"templates/test/ship.yaml", "name: Test Ship"},
            {"assets/test.yaml", "GameObjectPool: {TestShipPool: {prefab: test/ship, amount: 1}}"}};
}

}  // namespace Tarnwick
