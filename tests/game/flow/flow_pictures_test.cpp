/*
 * Draws whole scenes to a bitmap and judges them by the brightness at chosen points, so that the
 * transition, the tutorial box and the blast are checked as the player sees them. Each test brings
 * the world to a moment by raising events, feeding keys or waiting on a condition, draws it, and
 * compares samples within one picture or between two. The picture must be taken before the world
 * moves on, because a Bitmap holds just that moment.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/flow/round/round_scene.h"
#include "game/flow/round/tutorial_handler.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/variables.h"
#include "support/drawn_world.h"

namespace Tarnwick {
namespace {

// The override points at /Main Camera, which this text does not declare, so the scene that
// RoundScene builds around it has to supply one.
const char* const kBackdrop = R"(
- template: background/backdrop
  overrides:
    Backdrop Camera: {components: {SetBackgroundTexture: {targetBackgroundImage: /Main Camera}}}
- name: Hud Canvas
  components: {Canvas: }
  children: [{template: flow/energy_bar}]
)";

// Points are fractions of the picture, so {0.5, 0.5} is its middle. The qualified call reaches the
// overload in Tarnwick that takes a colour; the unnamed namespace's own function would otherwise
// hide it from ordinary lookup.
float Brightness(const Bitmap& picture, Vec2 point, int radius = 8) {
    return Tarnwick::Brightness(ColorAt(picture, point, radius));
}

TEST(FlowPictures, TheTransitionClosesOverTheTitleAndOpensOnTheNextScene) {
    DrawnWorld world(ShippedContent());
    world.GetAsset<BoolVariable>("ShowTitleScreen").value = false;
    ASSERT_TRUE(world.OpenScene("title"));
    world.RunSeconds(0.6f);
    const float open = Brightness(world.Draw(), {0.5f, 0.5f});

    world.GetAsset<GameEvent>("Transition").Raise();
    // The first sample falls in the middle of the closing, 0.25 s after the event, and need only
    // be darker than the open title. The second, at 0.45 s, must be nearly black at two opposite
    // corners as well as in the middle.
    world.RunSeconds(0.25f);
    const float closing = Brightness(world.Draw(), {0.5f, 0.5f});
    world.RunSeconds(0.2f);
    const Bitmap closed = world.Draw();
    EXPECT_LT(closing, open);
    for (const Vec2 corner : {Vec2(0.05f), Vec2(0.95f), Vec2(0.5f)})
        EXPECT_LT(Brightness(closed, corner), 0.08f);
}

TEST(FlowPictures, TheTutorialSpeaksOverPlayWithTheControlsGlyphs) {
    DrawnWorld world(ShippedContent(RoundScene(kBackdrop)), {1280, 720});
    // Assigning a braced value replaces the whole record: fields not named here, such as
    // tutorialComplete, go back to their defaults.
    GameDataHandler::Instance().gameData = {.allMissionsCompleted = true};
    world.GetAsset<PlayerEnergyVariable>("PlayerEnergy").Value = 60;
    world.RunSeconds(0.5f);
    // The key stays down while frames run, so that the press is seen before the release.
    Use<Input>().Feed(Key::Space, true);
    world.RunFrames();
    Use<Input>().Feed(Key::Space, false);
    ASSERT_TRUE(world.RunUntil([&] { return world.At("Round/Tutorial/Text Box").IsActiveSelf(); }, 3));
    world.RunFrames();
    const Bitmap thrust = world.Draw();
    // This has to stay a reference to the component's own string. The wait further down reads it
    // again each time and would not see the new message in a copy.
    const std::string& text = world.Get<Text>("Round/Tutorial/Text Box/Text").GetText();
    EXPECT_NE(text.find("icons_KeySpace"), std::string::npos) << text;

    // The box stands out from the sky behind it.
    EXPECT_GT(std::abs(Brightness(thrust, {0.5f, 0.85f}, 3) - Brightness(thrust, {0.5f, 0.6f}, 3)), 0.02f);
    TutorialHandler& tutorial = world.Get<TutorialHandler>("Round/Tutorial");
    // Called directly to move the tutorial on without flying the ship; the next message is
    // recognised by its mouse glyph.
    tutorial.ThrustComplete();
    ASSERT_TRUE(world.RunUntil([&] { return text.find("icons_Mouse") != std::string::npos; }, 5));
    world.RunSeconds(0.2f);
    world.Draw();
}

TEST(FlowPictures, TheBlastOffBurstsBrightlyWhereTheShipWas) {
    DrawnWorld world(ShippedContent(RoundScene(kBackdrop)), {1280, 720});
    GameDataHandler::Instance().gameData = {.tutorialComplete = true, .allMissionsCompleted = true};
    GlobalGameVariables::Instance().skipChangeLoadoutMenu = true;
    ASSERT_TRUE(world.RunUntil([&] { return world.GetAsset<BoolVariable>("GameCanBePaused").value; }, 2));
    world.GetAsset<VectorVariable>("PlayerPosition").Value = {-5, 2, 0};
    // The world position is turned into a picture position once, before the death, so both
    // brightness samples come from the same spot even if the camera moves later.
    const Vec2 there = world.Get<Camera>("Main Camera").WorldToViewport({-5, 2, 0});
    const float before = Brightness(world.Draw(), there);
    world.GetAsset<GameEvent>("PlayerDied").Raise();
    // Waits for the time scale as well as the object, so that the 0.12 s that follow pass at
    // normal game speed.
    ASSERT_TRUE(world.RunUntil([&] { return world.Find("Blast Off") != nullptr && Time().scale == 1; }, 5));
    world.RunSeconds(0.12f);
    const Bitmap burst = world.Draw();
    EXPECT_GT(Brightness(burst, there), before + 0.2f);
    world.RunSeconds(0.4f);
    world.Draw();
}

}  // namespace
}  // namespace Tarnwick
