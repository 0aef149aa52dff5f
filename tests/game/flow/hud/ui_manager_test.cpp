/*
 * Checks the energy bar's fill and low-energy blink, and the overheat display beside it, by
 * setting the shared variables and reading the images after some frames. The fixture's Open builds
 * the world, and the helpers look everything up in it afresh. Open must come first in each test,
 * since the helpers dereference an optional that is empty until then.
 */
#include "game/flow/hud/ui_manager.h"

#include "engine/ui/image.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/records/themes.h"
#include "game/framework/variables.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

const char* const kScene = R"(
- name: Canvas
  components: {Canvas: }
  children:
    - template: flow/energy_bar
    - name: Overheat
      components: {RectTransform: , Image: }
)";

// The object keeps the name Energy Bar, so Manager() still finds it, but it has no Fill child. The
// overheat path is relative: ../Overheat is the sibling under Canvas.
const char* const kWithoutBar = R"(
- name: Canvas
  components: {Canvas: }
  children:
    - name: Energy Bar
      components:
        RectTransform:
        UIManager: {global: Globals, themeData: Themes, overheatBar: ../Overheat, overheatMax: TestHeatMax,
                    overheatCurrent: TestHeat}
    - name: Overheat
      components: {RectTransform: , Image: }
)";

const char* const kAssets = "FloatVariable: {TestHeatMax: {Value: 10}, TestHeat: {Value: 4}}";

class EnergyBar : public testing::Test {
protected:
    void Open(const char* scene) {
        world.emplace(ShippedContent({{"scenes/test.yaml", scene}, {"assets/test.yaml", kAssets}}));
        // With a maximum of 100, energy reads as a percentage: 25.1 gives a fill of 0.251.
        GlobalGameVariables::Instance().PlayerMaxEnergy->Value = 100;
        world->GetAsset<ThemeData>("Themes").UpdateThemeVariables();  // As the scene's theme picker does.
        world->RunFrames();
    }

    void SetEnergy(float value) { world->GetAsset<PlayerEnergyVariable>("PlayerEnergy").Value = value; }
    UIManager& Manager() { return world->Get<UIManager>("Canvas/Energy Bar"); }
    Image& Fill() { return world->Get<Image>("Canvas/Energy Bar/Fill"); }
    Color Normal() { return world->GetAsset<ThemeData>("Themes").currentTheme->hudFill; }

    std::optional<TestWorld> world;
};

TEST_F(EnergyBar, FillsByTheEnergyAndBlinksAtAQuarterOrLess) {
    Open(kScene);
    EXPECT_EQ(Manager().energyBarStartColor, Normal());
    SetEnergy(25.1f);
    world->RunFrames();
    EXPECT_NEAR(Fill().fillAmount, 0.251f, 1e-4);
    EXPECT_FALSE(Manager().lowEnergy);

    // The limit itself counts as low: 25 of 100 is exactly a quarter and starts the blink, while
    // 25.1 did not.
    SetEnergy(25);
    world->RunFrames();
    EXPECT_TRUE(Manager().lowEnergy);
    EXPECT_EQ(Fill().color, Manager().flashColor);
    // The colour changes every 0.1 s, starting with the flash: flash at 0, normal at 0.1, flash
    // again at 0.2.
    world->RunSeconds(0.1f);
    EXPECT_EQ(Fill().color, Normal());
    world->RunSeconds(0.1f);
    EXPECT_EQ(Fill().color, Manager().flashColor);

    // Recovering in the middle of a blink finishes the blink, then stops.
    world->RunSeconds(0.05f);
    SetEnergy(30);
    world->RunSeconds(0.1f);
    EXPECT_EQ(Fill().color, Normal());
    // Recovery came at 0.25 s, inside a flash, and the bar was normal at 0.35 s. At 0.65 s a blink
    // still running would be in a flash again, so the normal colour here shows that it has
    // stopped.
    world->RunSeconds(0.3f);
    EXPECT_EQ(Fill().color, Normal());
    EXPECT_FALSE(Manager().lowEnergy);

    // A second drop must start a new blink, beginning with the flash at once.
    SetEnergy(20);
    world->RunFrames();
    EXPECT_EQ(Fill().color, Manager().flashColor);
}

TEST_F(EnergyBar, TheBlinkStandsStillWithTheGame) {
    Open(kScene);
    SetEnergy(10);
    world->RunFrames();
    // RunSeconds goes on in real time while game time stands still, so the blink has to be timed
    // by the game clock.
    world->clock.scale = 0;
    world->RunSeconds(1);
    EXPECT_EQ(Fill().color, Manager().flashColor);
}

// Energy 5 of 100 would be low, yet without a bar the flag stays false. The overheat still works:
// heat 4 of 10 fills 0.4, and heat 11 passes the maximum and sets overheating.
TEST_F(EnergyBar, WithoutABarOnlyTheOverheatIsShown) {
    Open(kWithoutBar);
    SetEnergy(5);
    world->RunFrames();
    EXPECT_FALSE(Manager().lowEnergy);
    EXPECT_NEAR(world->Get<Image>("Canvas/Overheat").fillAmount, 0.4f, 1e-5);
    EXPECT_FALSE(Manager().overheating);
    world->GetAsset<FloatVariable>("TestHeat").Value = 11;
    world->RunFrames();
    EXPECT_TRUE(Manager().overheating);
}

}  // namespace
}  // namespace Tarnwick
