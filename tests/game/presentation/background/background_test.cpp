/*
 * Builds a small scene around the shipped backdrop and checks its asteroids from three sides:
 * their place on the screen, the one-time capture of the background, and their drift. The capture
 * turns the backdrop's camera off, raises an event and leaves a texture that the asteroids'
 * materials use. Drifting asteroids blend between two screen points held in their material, so the
 * last test follows position, blend and material together. Frames are run before the checks,
 * because the scene does its work as frames pass.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/framework/events/game_event_listener.h"
#include "game/framework/records/themes.h"
#include "game/presentation/background/background_asteroids.h"
#include "game/presentation/background/set_background_texture.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

// Ends inside the overrides of the backdrop, so a test can append a further override as one more
// line indented by four spaces.
const char* const kScene = R"(
- name: Main Camera
  tag: MainCamera
  position: [0, 0, -20]
  components: {Camera: {}}
- name: Backdrop
  template: background/backdrop
  overrides:
    Backdrop Camera: {components: {SetBackgroundTexture: {targetBackgroundImage: /Main Camera}}}
)";

ContentSource Scene(std::string scene = kScene) {
    return ShippedContent({{"scenes/test.yaml", std::move(scene)}});
}

TEST(BackgroundAsteroids, KnowWhereOnTheScreenTheyAre) {
    TestWorld world(Scene());
    world.RunFrames();
    auto& asteroid = world.Get<BackgroudObject>("Backdrop/Background Asteroids/Background Asteroid");
    const Camera& camera = world.Get<Camera>("Main Camera");
    // Straight ahead of the camera is the middle of the screen, (0.5, 0.5). Points far outside are
    // clamped to its edge: 1000 up gives y = 1, and 1000 left and down gives (0, 0).
    const std::pair<Vec3, Vec2> cases[] = {
        {{0, 0, 30}, {0.5f, 0.5f}}, {{0, 1000, 30}, {0.5f, 1}}, {{-1000, -1000, 30}, {0, 0}}};
    for (const auto& [position, expected] : cases) {
        asteroid.Owner().SetPosition(position);
        EXPECT_LT(glm::distance(asteroid.GetNormalizedPoint(), expected), 1e-4f)
            << position.x << ", " << position.y;
    }
    // The way back: a point made from known screen coordinates, at a depth of 50, must return the
    // same coordinates.
    const Vec3 quarter = camera.ViewportToWorld({0.25f, 0.75f, 50});
    asteroid.Owner().SetPosition(quarter);
    EXPECT_LT(glm::distance(asteroid.GetNormalizedPoint(), Vec2(0.25f, 0.75f)), 1e-4f);
}

TEST(BackgroundAsteroids, TheCaptureWaitsForThePlanetAndThenHappensOnce) {
    std::string scene = kScene;
    // Under another name the planet is not found, which holds the capture back until the test
    // renames it.
    scene += "    Planet: {name: Moon}\n";
    TestWorld world(Scene(scene));
    int raised = 0;
    Object& counter = world.CreateObject("Counter");
    auto& listener = counter.Add<GameEventListener>();
    listener.gameEventListeners.push_back({&world.GetAsset<GameEvent>("BackgroundSet")});
    listener.gameEventListeners[0].responses.Add(&listener, [&] { ++raised; });
    // Registered after the entry and its response are in place, so the listener is complete when
    // it starts to receive the event.
    listener.Register();
    world.RunSeconds(0.5f);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(world.At("Backdrop/Backdrop Camera").IsActive());

    world.At("Backdrop/Moon").name = "Planet";
    world.RunFrames(3);
    // Three frames have passed since the renaming, so a capture repeated each frame would have
    // counted more than one.
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(world.At("Backdrop/Backdrop Camera").IsActive());

    // The sky and the asteroids now show the theme.
    const ThemeObject& theme = *world.GetAsset<ThemeData>("Themes").currentTheme;
    EXPECT_EQ(world.Get<Camera>("Main Camera").sky.Get(), theme.backgroundMaterial.Get());
    EXPECT_NE(world.GetAsset<TextureSO>("BackgroundTexture").image, nullptr);
    const auto& rock = world.Get<MeshRenderer>("Backdrop/Background Asteroids/Background Asteroid");
    EXPECT_EQ(rock.SharedMaterial(), theme.backgroundAsteroidMaterial.Get());
    // The captured texture is looked up on the asteroid's own material, while the renderer's
    // shared one is compared with the theme's.
    const Material& own =
        *world.Get<BackgroudObject>("Backdrop/Background Asteroids/Background Asteroid").mat;
    EXPECT_EQ(own.GetTexture("_Background"), world.GetAsset<TextureSO>("BackgroundTexture").image.Get());
}

TEST(BackgroundAsteroids, EachFrameHalfOfThemDriftAndBlend) {
    TestWorld world(Scene());
    world.RunFrames(3);
    auto& manager = world.Get<BackgroundAsteroidManager>("Backdrop");
    const std::vector<Object*>& rocks = world.At("Backdrop/Background Asteroids").Children();
    const auto record = [](Object* rock, Vec3 direction) {
        return BackgroundAsteroid{rock, 2, direction, rock->Get<BackgroudObject>()};
    };
    manager.addToSpawnedBgAsteroidsList(record(rocks[0], {1, 0, 0}));
    manager.addToSpawnedBgAsteroidsList(record(rocks[1], {0, 1, 0}));
    // The screen point at registration is the end of the first blend, and so must become the start
    // of the second.
    const Vec2 registered = rocks[0]->Get<BackgroudObject>()->pointOnGradient02;
    EXPECT_EQ(world.log.Count("----> background object mesh renderer =Background Asteroid"), 2);

    const auto moved = [&](int i, Vec3 before) { return rocks[i]->Position() != before; };
    for (int frame = 0; frame < 6; ++frame) {
        const Vec3 first = rocks[0]->Position(), second = rocks[1]->Position();
        const float blendFirst = rocks[0]->Get<BackgroudObject>()->t;
        world.RunFrames();
        // Two flags that differ mean that exactly one of the two asteroids moved in this frame.
        EXPECT_NE(moved(0, first), moved(1, second));
        // The blend advances in the same frames as the position, and stands still in the others.
        EXPECT_EQ(moved(0, first), rocks[0]->Get<BackgroudObject>()->t > blendFirst);
    }

    // Once a blend is done the next one starts, from where the asteroid was to where it is.
    auto& asteroid = *rocks[0]->Get<BackgroudObject>();
    world.RunSeconds(10.5f);
    // A low value after this long means that the blend has begun again. That its start is still
    // the registered point shows that just one blend was completed, since a second would have
    // moved the start on.
    EXPECT_LT(asteroid.t, 0.3f);
    EXPECT_EQ(asteroid.pointOnGradient01, registered);
    // This asteroid drifts along +x, so its newer point lies further to the right on the screen.
    EXPECT_GT(asteroid.pointOnGradient02.x, registered.x);
    EXPECT_EQ(Vec2(asteroid.mat->GetVector("PointOnGradient_02")), asteroid.pointOnGradient02);
}

}  // namespace
}  // namespace Tarnwick
