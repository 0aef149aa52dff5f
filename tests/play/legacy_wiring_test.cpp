#include <gmock/gmock.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/framework/developer_mode.h"
#include "game/legacy/first_generation/game_manager_old.h"
#include "game/legacy/first_generation/teaser_manager.h"
#include "game/legacy/second_generation/interactive_object.h"
#include "play/play_world.h"
#include "support/drawn_world.h"

namespace Tarnwick {
namespace {

// The first generation's title and main menu each have a Play button, which loads the scene after theirs,
// and a Quit button. The ship holds the mouse, so they are tapped.
TEST(LegacyWiring, TheFirstGenerationMenusPlayAndQuitFromTheirButtons) {
    for (const std::string menu : {"Title Buttons", "Menu Buttons"}) {
        PlayWorld play({.scene = "first_generation", .drawn = true});
        play.Play(0.5f);
        play.Tap("HUD/" + menu + "/Quit");
        EXPECT_TRUE(play.QuitRequested()) << menu;
        EXPECT_EQ(play.SceneName(), "first_generation");

        play.Tap("HUD/" + menu + "/Play");
        play.Play(0.5f);
        EXPECT_EQ(play.SceneName(), "second_generation") << menu;
        EXPECT_TRUE(play.log.problems.empty()) << menu << ": " << play.log.problems.front();
    }
}

// The old asteroids find the stage builder's object by its name.
TEST(LegacyWiring, TheSecondGenerationAsteroidsFindTheSceneHandler) {
    PlayWorld play({.scene = "second_generation"});
    play.Play(0.5f);
    for (const std::string asteroid : {"Wave/Asteroid A", "Wave/Asteroid B"})
        EXPECT_EQ(play.Get<AsteroidControllerOld>(asteroid).sceneHandler.Get(), &play.At("SceneHandler"));
}

// The first- and second-generation managers take their stage from the four bounds markers, which the test
// zone's manager makes in these scenes from the stage asset.
TEST(LegacyWiring, TheOldManagerTakesItsStageFromTheBoundsMarkers) {
    for (const std::string scene : {"first_generation", "second_generation"}) {
        PlayWorld play({.scene = scene});
        play.Play(0.2f);
        const GameManagerOld& manager = play.Get<GameManagerOld>("GameManager");
        for (const auto& marker : manager.boundsObjects) EXPECT_TRUE(marker) << scene;
        EXPECT_FLOAT_EQ(manager.stageLeft, play.Find("Bounds Top Left")->Position().x) << scene;
        EXPECT_FLOAT_EQ(manager.stageBottom, play.Find("Bounds Bottom Right")->Position().y) << scene;
        EXPECT_GT(manager.stageWidth, 10) << scene;
        EXPECT_GT(manager.stageHeight, 10) << scene;
    }
}

// Each of the ten teaser lightings hangs its own picture behind the first generation's stage: the main menu
// puts up the first as the scene starts, and the developer's number keys switch between them.
TEST(LegacyWiring, EachTeaserLightingShowsItsOwnPictureBehindTheStage) {
    PlayWorld play({.scene = "first_generation", .drawn = true});
    Use<DeveloperMode>().on = true;
    play.Play(0.5f);
    const TeaserManager& teaser = play.Get<TeaserManager>("GameManager");
    ASSERT_EQ(teaser.textures.size(), 10u);
    for (const auto& texture : teaser.textures) EXPECT_TRUE(texture);
    Material* backdrop = play.Get<MeshRenderer>("Background").OwnMaterial();
    ASSERT_NE(backdrop, nullptr);

    // High in a corner, clear of the HUD, the ship and the enemies.
    const Vec2 sky{60, 560};
    Color shown[2];
    for (int theme : {0, 6}) {
        play.TapKey(theme == 0 ? Key::Num1 : Key::Num7);
        play.Play(0.1f);
        EXPECT_EQ(teaser.activeTheme, theme);
        EXPECT_EQ(backdrop->GetTexture("_MainTex"), teaser.textures[theme].Get()) << theme;
        shown[theme == 0 ? 0 : 1] = ColorAt(play.Screenshot(fmt::format("teaser_{}", theme)), sky, 4);
    }
    // The first is a deep blue, the seventh a violet: the red rises and the picture is no longer black.
    EXPECT_GT(shown[0].b, 0.04f);
    EXPECT_GT(shown[1].r, shown[0].r + 0.02f);
    EXPECT_TRUE(play.log.problems.empty()) << play.log.problems.front();
}

}  // namespace
}  // namespace Tarnwick
