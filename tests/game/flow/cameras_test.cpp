/*
 * Builds small worlds from scene text and checks how the camera manager sets up its two play
 * cameras and how the star layer follows the main camera. Each test makes its own TestWorld, runs
 * frames so that the components can do their work, then finds objects by path and compares them by
 * address or position. The second test leaves out what the manager needs and reads its complaints
 * from the world's log.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/cameras/stars_follow_camera.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

// The two distances differ (30 and 40), so swapping the cameras would show. Stars starts at depth
// 300 and the main camera at -22, so a copied depth would show too.
constexpr const char* kCameras = R"(
- name: Main Camera
  tag: MainCamera
  position: [0, 0, -22]
  components: {Camera: {}, CameraBrain: {}}
  children:
    - {name: Bounds Top Left}
    - {name: Bounds Bottom Right}
    - {name: Bounds Background Top Left}
    - {name: Bounds Background Bottom Right}
- name: Game Camera
  components: {VirtualCamera: {}, FramingTransposer: {}}
- name: Thrust Camera
  components: {VirtualCamera: {}, FramingTransposer: {}}
- name: Stage
  components:
    SceneHandler: {global: Globals, asteroidPool: Rocks, bgAsteroidPool: Rocks, spawnPlanet: false,
                   minAsteroids: 0}
- name: Cameras
  components:
    CameraManager: {gameCam: /Game Camera, gameCamDistance: 30, thrustCam: /Thrust Camera,
                    thrustCamDistance: 40, mainCam: /Main Camera}
- name: Stars
  position: [0, 0, 300]
  components: {StarsFollowCamera: {}}
)";

TestWorld Cameras() {
    return TestWorld(ShippedContent({{"scenes/test.yaml", kCameras},
                                     {"templates/rock.yaml", "name: Rock"},
                                     {"assets/test.yaml", "GameObjectPool: {Rocks: {prefab: rock}}"}}));
}

TEST(CameraManager, PointsBothPlayCamerasAtTheShipProxyFromTheFirstFrame) {
    TestWorld world = Cameras();
    world.RunFrames();
    const CameraManager& manager = world.Get<CameraManager>("Cameras");
    // The scene text declares no ShipPos, so this lookup succeeds only if the running world has
    // made one.
    Object& proxy = world.At("ShipPos");
    for (const auto& [path, distance] : {std::pair{"Game Camera", 30.0f}, {"Thrust Camera", 40.0f}}) {
        const VirtualCamera& camera = world.Get<VirtualCamera>(path);
        EXPECT_EQ(camera.follow.Get(), &proxy) << path;
        EXPECT_EQ(world.Get<FramingTransposer>(path).cameraDistance, distance) << path;
    }
    EXPECT_EQ(manager.activeCam.Get(), &world.At("Game Camera"));
    EXPECT_EQ(manager.gameVcam.Get(), &world.Get<VirtualCamera>("Game Camera"));
    EXPECT_EQ(manager.brain.Get(), &world.Get<CameraBrain>("Main Camera"));
}

// Here Game Camera has a VirtualCamera but no FramingTransposer, Thrust Camera has neither, and
// there is no Stage. Each gap must give one message of its own, so the first problem may not stop
// the manager from reporting the next.
TEST(CameraManager, SaysWhenACameraCannotBeFramed) {
    TestWorld world(ShippedContent({{"scenes/test.yaml", R"(
- {name: Main Camera, components: {CameraBrain: {}}}
- {name: Game Camera, components: {VirtualCamera: {}}}
- {name: Thrust Camera}
- name: Cameras
  components: {CameraManager: {gameCam: /Game Camera, thrustCam: /Thrust Camera, mainCam: /Main Camera}}
)"}}));
    world.RunFrames();
    EXPECT_EQ(world.log.Count("ShipPos"), 1);
    EXPECT_EQ(world.log.Count("Game Camera has no framing transposer"), 1);
    EXPECT_EQ(world.log.Count("Thrust Camera has no virtual camera"), 1);
    world.log.problems.clear();
}

TEST(StarsFollowCamera, KeepsItsDepthAndTakesUpANewMainCamera) {
    TestWorld world = Cameras();
    world.RunFrames();
    world.At("Main Camera").SetPosition({12, -7, -22});
    world.RunFrames();
    // The stars take x and y from the camera and keep their own z: a camera at (12, -7, -22) puts
    // them at (12, -7, 300).
    EXPECT_EQ(world.At("Stars").Position(), Vec3(12, -7, 300));

    // Frames run between the loss and the replacement, so the follower has to get through a time
    // with no main camera. The new object has another name and is found by its MainCamera tag.
    world.At("Main Camera").Destroy();
    world.RunFrames();
    Object& replacement = world.CreateObject("New Camera");
    replacement.tag = "MainCamera";
    replacement.Add<Camera>();
    replacement.SetPosition({-3, 4, -22});
    world.RunFrames();
    EXPECT_EQ(world.At("Stars").Position(), Vec3(-3, 4, 300));
}

}  // namespace
}  // namespace Tarnwick
