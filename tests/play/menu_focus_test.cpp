#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/framework/save/game_data_handler.h"
#include "game/interface/menus/modular_ui_menu.h"
#include "play/play_world.h"

namespace Tarnwick {
namespace {

const std::string kLoadout = "Interface/Loadout Canvas/Loadout/";

Rect Bounds(PlayWorld& game, const std::string& path) {
    return game.Get<RectTransform>(path).ScreenBounds();
}

std::string SelectedName() {
    const Object* selected = EventSystem::Current() ? EventSystem::Current()->CurrentSelected() : nullptr;
    return selected ? selected->name : "";
}

// The shop's question points its selector at the button that it has chosen: its only Back, chosen as it
// opens, or its Back reached with the keys from Unlock; the selector sits left of the button, level with
// it, and shows the back picture there.
TEST(ShopQuestion, TheSelectorPointsAtTheChosenButton) {
    const struct {
        const char* dialog;
        int stardust;
        bool keyDown;  ///< From the first button down to Back.
    } cases[] = {{"NotEnough", 0, false}, {"Unlock", 100000, true}};
    for (const auto& [dialog, stardust, keyDown] : cases) {
        SCOPED_TRACE(dialog);
        PlayWorld game({.launch = false});
        game.Play(1);
        GameDataHandler::Instance().gameData.stardustCollected = stardust;
        game.Click(kLoadout + "Menu/Holder/Panel/Ship");
        game.Play(0.5f);
        game.Click(kLoadout + "Ships/Row/Heavy");
        game.Play(1);
        ASSERT_TRUE(game.At(kLoadout + dialog).IsActive());
        if (keyDown) {
            EXPECT_EQ(SelectedName(), "Confirm");
            game.TapKey(Key::Down);
        }
        game.Play(1);
        ASSERT_EQ(SelectedName(), "Back");

        const std::string page = kLoadout + dialog + "/Holder/";
        const Rect button = Bounds(game, page + "Panel/Back");
        const Rect selector = Bounds(game, page + "Selector");
        EXPECT_TRUE(game.At(page + "Selector").IsActive());
        EXPECT_NEAR(selector.Centre().y, button.Centre().y, 2) << "the selector is not level with Back";
        // It bounces sideways a little, leftwards of the button's edge.
        EXPECT_LE(selector.Max().x, button.min.x + 2);
        EXPECT_GE(selector.Max().x, button.min.x - 20) << "the selector is far left of Back";
        const auto& menu = game.Get<ModularUIMenu>(kLoadout + dialog);
        EXPECT_EQ(game.Get<Image>(page + "Selector").sprite.Get(), menu.selectorSpriteX.Get());
        EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
    }
}

// A pointer that rests on one button while the keys choose another leaves it plain: one button stands
// out, the chosen one, which Enter presses. On the loadout page and among the shop's cards.
TEST(Menus, OnlyTheChosenButtonStandsOutUnderARestingPointer) {
    const struct {
        const char* page;
        std::string pointed;  ///< Where the pointer comes to rest as the page opens.
        Key key;              ///< Then the keys choose another button.
    } cases[] = {
        {"menu", kLoadout + "Menu/Holder/Panel/Pilot", Key::Up},
        {"cards", kLoadout + "Ships/Row/Light", Key::Right},
    };
    for (const auto& [page, pointed, key] : cases) {
        SCOPED_TRACE(page);
        PlayWorld game({.launch = false});
        game.Play(1);
        if (std::string_view(page) == "cards") {
            game.Click(kLoadout + "Menu/Holder/Panel/Ship");
            game.Play(0.5f);
        }
        game.PointAt(Bounds(game, pointed).Centre());
        game.Play(0.5f);
        game.TapKey(key);
        game.Play(0.5f);
        const Object* chosen = EventSystem::Current()->CurrentSelected();
        ASSERT_TRUE(chosen);
        ASSERT_NE(chosen, &game.At(pointed));
        ASSERT_EQ(chosen->Parent(), game.At(pointed).Parent());

        for (Object* child : chosen->Parent()->Children()) {
            const auto* button = child->Get<Button>();
            if (!button || !child->IsActive()) continue;
            const SelectionState expected =
                child == chosen ? SelectionState::Selected : SelectionState::Normal;
            EXPECT_EQ(button->State(), expected) << child->name;
            // What shows: the button's own tint.
            const Color tint = button->targetGraphic->tint;
            EXPECT_LT(glm::distance(tint.ToVec4(), button->colors.For(expected).ToVec4()), 0.01f)
                << child->name;
        }
        EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
    }
}

// The wave's banner, stopped with the game behind the pause page, is hidden there and shows again as play
// resumes, for the rest of its time; so are the HUD's objectives, which the pause page shows itself.
TEST(WaveBanner, StepsAsideForThePausePage) {
    PlayWorld game({.seed = 2});
    const Text& banner = game.Get<Text>("Interface/HUD/Frame/Banner/Text");
    const Text& objective = game.Get<Text>("Interface/HUD/Frame/Objectives/Line 1/Text");
    const auto shows = [&](const Text& text) {
        return text.IsLive() && text.color.a * GroupEffect::Of(text.Owner()).alpha > 0.05f;
    };
    ASSERT_TRUE(game.PlayUntil([&] { return shows(banner); }, 5)) << "no banner as the first wave comes in";
    game.Play(0.3f);
    EXPECT_TRUE(shows(objective));
    game.TapKey(Key::Escape);
    game.Play(1);
    ASSERT_TRUE(game.At("Interface/Pause").IsActive());
    EXPECT_TRUE(banner.IsLive()) << "the wave is still coming in";
    EXPECT_FALSE(shows(banner)) << "the banner shows behind the pause page";
    EXPECT_FALSE(shows(objective)) << "the HUD's objectives show behind the pause page";
    game.TapKey(Key::Escape);
    game.Play(0.3f);
    EXPECT_FALSE(game.At("Interface/Pause").IsActive());
    EXPECT_TRUE(shows(banner)) << "the banner did not come back with play";
    EXPECT_TRUE(shows(objective)) << "the objectives did not come back with play";
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

}  // namespace
}  // namespace Tarnwick
