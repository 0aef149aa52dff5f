#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "game/combat/abilities/ability_octomines.h"
#include "game/combat/abilities/ability_scene.h"
#include "game/combat/abilities/ability_shield.h"
#include "game/framework/pools.h"

namespace Tarnwick {
namespace {

/// Each ability in action, close up, on a night sky. The centre of the picture is the ship.
struct AbilityPictures : testing::Test {
    void Open(Pilot pilot) {
        OpenAbilityScene(world, pilot);
        world.Get<Camera>("Main Camera").backgroundColor = Color{0.05f, 0.07f, 0.16f, 1};
        world.Get<FramingTransposer>("Virtual Camera - Game Cam Thursting").cameraDistance = 20;
        world.RunFrames();
    }

    Object& Ship() { return world.At("Player Ship"); }

    /// How many pixels of the picture pass the test, on colours from 0 to 1.
    static int Count(const Bitmap& picture, bool (*test)(float r, float g, float b)) {
        int count = 0;
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) {
                const Rgba pixel = picture.At(x, y);
                count += test(pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f) ? 1 : 0;
            }
        }
        return count;
    }
    static bool Cyan(float r, float /*g*/, float b) { return b > 0.45f && b > r + 0.15f; }
    static bool Orange(float r, float g, float b) { return r > 0.75f && g > 0.3f && b < 0.45f; }
    static bool Magenta(float r, float g, float b) { return r > 0.5f && b > 0.5f && g < 0.45f; }
    static bool Hull(float r, float g, float b) { return r > 0.7f && g > 0.7f && b > 0.7f; }

    DrawnWorld world{ShippedContent(AbilityFiles())};
};

TEST_F(AbilityPictures, Shield) {
    Open(Pilot::Xander);
    const Bitmap before = world.Draw();
    PressAbility(world);
    AddTarget(world, Ship().Position() + Vec3(2.6f, 1.2f, 0));
    world.RunFrames(8);
    const Bitmap up = world.Draw();
    // A pale blue bubble round the ship.
    EXPECT_LT(Count(before, Cyan), 100);
    EXPECT_GT(Count(up, Cyan), 1000);

    world.GetAsset<AbilityShield>("Shield").energy->currentEnergy = 0;
    world.RunFrames(4);
    world.Draw();
}

TEST_F(AbilityPictures, Charge) {
    Open(Pilot::Gertie);
    AddTarget(world, Ship().Position() + Vec3(-1.8f, 6, 0));
    PressAbility(world);
    world.RunFrames(3);
    const Bitmap charging = world.Draw();
    // A hot orange arrowhead leads the ship.
    EXPECT_GT(Count(charging, Orange), 300);
    world.RunFrames(6);
    world.Draw();
}

TEST_F(AbilityPictures, Blink) {
    Open(Pilot::Sasha);
    const int hull = Count(world.Draw(), Hull);
    PressAbility(world);
    world.RunFrames(4);
    // Gone, with sparks where it was.
    const Bitmap gone = world.Draw();
    EXPECT_LT(Count(gone, Hull), hull / 4);
    EXPECT_GT(Count(gone, Cyan), 120);
    world.RunFrames(10);
    EXPECT_GT(Count(world.Draw(), Hull), hull / 2) << "back, further on";
}

TEST_F(AbilityPictures, Focus) {
    Open(Pilot::Roscoe);
    Ship().Get<RigidBody>()->velocity = {9, 3, 0};
    PressAbility(world);
    world.RunSeconds(0.6f);
    const Bitmap focused = world.Draw();
    // The afterimages trail behind it, tinted.
    EXPECT_GT(Count(focused, Cyan), 400);
}

TEST_F(AbilityPictures, Octomines) {
    Open(Pilot::Olly);
    AddTarget(world, Ship().Position() + Vec3(6, 3, 0));
    PressAbility(world);
    world.RunSeconds(0.35f);
    const Bitmap ring = world.Draw();
    // Magenta mines all round the ship.
    EXPECT_GT(Count(ring, Magenta), 25 * world.GetAsset<AbilityOctomines>("Octomines").octominesCount);
    world.RunSeconds(1);
    world.Draw();
}

}  // namespace
}  // namespace Tarnwick
