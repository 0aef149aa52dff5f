/*
 * Checks the two flashing components, one that sets a float on the materials of a ship's meshes
 * and one that clears the alpha of a pickup's sprites. A test starts a flash, lets frames pass,
 * and reads the materials or sprites back. Flash lengths are measured in game time against the
 * shared FlashTime variable, so the tests hold when that value is tuned.
 */
#include "game/presentation/effects/flash.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/records/themes.h"
#include "game/framework/variables.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

const char* const kAssets = R"(
ColorData: {TestStardust: {color: "#ffe45c"}}
Material: {TestHull: {shader: shaders/faceted.glsl}}
)";

// Each flashing component sits on a parent with two children, so that a flash which reached only
// the first of them would be noticed.
const char* const kScene = R"(
- name: Ship
  components: {Flash: {flashTime: FlashTime}}
  children:
    - name: Hull
      components: {MeshRenderer: {mesh: models/ship_standard.obj, material: TestHull}}
    - name: Wing
      components: {MeshRenderer: {mesh: models/ship_standard.obj, material: TestHull}}
- name: Pickup
  components: {FlashSprite: {flashTime: FlashTime, colorData: TestStardust}}
  children:
    - {name: Glow, components: {SpriteRenderer: {sprite: art/effects/glow.svg}}}
    - {name: Spark, components: {SpriteRenderer: {sprite: art/effects/spark.svg}}}
)";

// The members depend on their order: flash refers to a component inside world, and flashTime is
// read through flash, so world has to be declared first.
class FlashTest : public testing::Test {
protected:
    float FlashOf(std::string_view path) {
        // Reads the renderer's own material, not the TestHull asset that the two meshes share.
        const Material* own = world.Get<MeshRenderer>(path).OwnMaterial();
        return own->GetFloat("_FlashBool");
    }

    /// Game seconds for which the hull showed the flash, over the next `seconds` of frames.
    float FlashedFor(float seconds) {
        float flashed = 0;
        // The loop counts frames, while the sum takes the game time of each frame. With the
        // clock's scale at 0 the loop still ends, but nothing is added.
        for (float t = 0; t < seconds; t += TestWorld::kFrame) {
            world.RunFrames();
            if (FlashOf("Ship/Hull") == 1) flashed += Time().Delta();
        }
        return flashed;
    }

    TestWorld world{ShippedContent({{"scenes/test.yaml", kScene}, {"assets/test.yaml", kAssets}})};
    Flash& flash = world.Get<Flash>("Ship");
    const float flashTime = flash.flashTime->Value;
};

// Hits land at 0, 0.3 and 0.6 of the flash. The whole must still last one flashTime; had the last
// hit started the time afresh, it would come to 1.6 of them.
TEST_F(FlashTest, HitsDuringAFlashDoNotLengthenIt) {
    world.RunFrames();
    flash.StartFlash();
    const double started = Time().Now();
    EXPECT_EQ(FlashOf("Ship/Hull"), 1);
    EXPECT_EQ(FlashOf("Ship/Wing"), 1);
    world.RunSeconds(flashTime * 0.3f);
    flash.StartFlash();
    world.RunSeconds(flashTime * 0.3f);
    flash.StartFlash();
    EXPECT_NEAR(Time().Now() - started + FlashedFor(0.5f), flashTime, TestWorld::kFrame * 1.5f);
    EXPECT_EQ(FlashOf("Ship/Hull"), 0);
    EXPECT_FALSE(flash.isFlashing);
}

TEST_F(FlashTest, APausedFlashWaitsForGameTime) {
    world.RunFrames();
    world.clock.scale = 0;
    flash.StartFlash();
    // A second of frames passes here but no game time, so the flash still has its full length to
    // run when the clock starts again.
    world.RunSeconds(1);
    EXPECT_EQ(FlashOf("Ship/Hull"), 1);
    world.clock.scale = 1;
    EXPECT_NEAR(FlashedFor(0.5f), flashTime, TestWorld::kFrame * 1.5f);
}

TEST_F(FlashTest, AShipPutAwayDuringAFlashComesBackPlainAndFlashesAgain) {
    world.RunFrames();
    flash.StartFlash();
    world.At("Ship").SetActive(false);
    world.At("Ship").SetActive(true);
    // Both the look and the flag must be cleared. A flag left set would make the ship seem to be
    // flashing still, and the next hit would not show.
    EXPECT_EQ(FlashOf("Ship/Hull"), 0);
    EXPECT_FALSE(flash.isFlashing);

    flash.StartFlash();
    EXPECT_EQ(FlashOf("Ship/Hull"), 1);
    // The Spawn message has to clear a running flash by itself, without the object being switched
    // off and on.
    world.At("Ship").Send("Spawn");
    EXPECT_EQ(FlashOf("Ship/Hull"), 0);
    EXPECT_FALSE(flash.isFlashing);
}

TEST_F(FlashTest, OnlyTheMeshesThatWereThereAtTheFirstFlashFlash) {
    world.RunFrames();
    flash.StartFlash();
    // Waits until the first flash is surely over, so that the next call begins a new one and is
    // not taken for a hit during a flash.
    world.RunSeconds(flashTime * 2);
    Object& weapon = world.CreateObject("Weapon", &world.At("Ship"));
    MeshRenderer& added = weapon.Add<MeshRenderer>();
    // The new mesh gets the same material as the hull, so the 0 read below means that it was
    // passed over, not that its shader has no flash. The meshes were gathered at the first flash,
    // before this one existed.
    added.SetMaterial(&world.GetAsset<Material>("TestHull"));
    flash.StartFlash();
    EXPECT_EQ(FlashOf("Ship/Hull"), 1);
    EXPECT_EQ(added.OwnMaterial()->GetFloat("_FlashBool"), 0);
}

TEST_F(FlashTest, APickupShowsItsBoundColourAndTurnsClearWhileFlashing) {
    FlashSprite& pickup = world.Get<FlashSprite>("Pickup");
    const Color stardust = world.GetAsset<ColorData>("TestStardust").color;
    // Reads both sprites afresh at each call, so one comparison covers the pair at that moment.
    const auto colours = [&] {
        return std::vector{world.Get<SpriteRenderer>("Pickup/Glow").color,
                           world.Get<SpriteRenderer>("Pickup/Spark").color};
    };
    world.RunFrames();
    EXPECT_EQ(colours(), std::vector(2, stardust));
    pickup.StartFlash();
    // Only the alpha goes to 0; red, green and blue stay those of the bound colour.
    EXPECT_EQ(colours(), std::vector(2, stardust.WithAlpha(0)));
    world.RunSeconds(flashTime * 2);
    EXPECT_EQ(colours(), std::vector(2, stardust));

    // Collected in the middle of a flash, it flashes again when it is next taken out.
    pickup.StartFlash();
    world.At("Pickup").SetActive(false);
    world.At("Pickup").SetActive(true);
    EXPECT_EQ(colours(), std::vector(2, stardust));
    pickup.StartFlash();
    EXPECT_EQ(colours(), std::vector(2, stardust.WithAlpha(0)));
}

}  // namespace
}  // namespace Tarnwick
