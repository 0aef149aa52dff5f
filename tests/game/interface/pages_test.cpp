#include <cstdlib>
#include <filesystem>

#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/drawn_world.h"

namespace Tarnwick {
namespace {

/// A scene that shows one page of the interface over a plain sky, as the title or the game would place it.
ContentSource PageScene(std::string_view page, std::string_view extra = "") {
    return ShippedContent({{"scenes/test.yaml", fmt::format(R"(
- template: save_system
- name: EventSystem
  components: {{EventSystem: }}
- name: Canvas
  components: {{Canvas: }}
  children:
    - name: Sky
      components:
        RectTransform: {{anchorMin: 0, anchorMax: 1, sizeDelta: 0}}
        Image: {{color: "#1b2450", raycastTarget: false}}
    - template: {}
      name: Page
{}
)",
                                                           page, extra)}});
}

/// Draws the page, and keeps the picture under the screen's size.
void DrawAt(DrawnWorld& world, IVec2 screen, std::string_view label = "") {
    world.Draw();
    const char* folder = std::getenv("TARNWICK_TEST_PICTURES");
    if (!folder) return;
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::filesystem::path drawn = fmt::format("{}/{}_1.png", folder, test);
    std::filesystem::rename(drawn, fmt::format("{}/{}{}_{}x{}.png", folder, test, label, screen.x, screen.y));
}

const std::vector<IVec2> kScreens{{1280, 720}, {1024, 768}, {2560, 1080}};

/// Every text on the page lies inside the picture, and none overlaps another.
void ExpectReadable(TestWorld& world, IVec2 screen) {
    std::vector<Ref<Text>> texts;
    world.At("Canvas").CollectInChildren(texts);
    std::vector<std::pair<std::string, Rect>> shown;
    for (const Ref<Text>& text : texts) {
        if (!text->IsLive() || text->GetText().empty()) continue;
        const Rect bounds = text->Rectangle().ScreenBounds();
        EXPECT_GE(bounds.min.x, -0.5f) << text->Owner().name;
        EXPECT_GE(bounds.min.y, -0.5f) << text->Owner().name;
        EXPECT_LE(bounds.Max().x, screen.x + 0.5f) << text->Owner().name;
        EXPECT_LE(bounds.Max().y, screen.y + 0.5f) << text->Owner().name;
        for (const auto& [name, other] : shown) {
            const bool apart = bounds.Max().x <= other.min.x + 0.5f || other.Max().x <= bounds.min.x + 0.5f ||
                               bounds.Max().y <= other.min.y + 0.5f || other.Max().y <= bounds.min.y + 0.5f;
            EXPECT_TRUE(apart) << text->Owner().name << " overlaps " << name;
        }
        shown.emplace_back(text->Owner().name, bounds);
    }
}

TEST(InterfacePages, MainMenu) {
    for (const IVec2 screen : kScreens) {
        DrawnWorld world(PageScene("ui/main_menu"), screen);
        world.RunSeconds(0.5f);
        DrawAt(world, screen);
        ExpectReadable(world, screen);
        EXPECT_FALSE(world.At("Canvas/Page/Holder/Panel/Website").IsActiveSelf());
        EXPECT_EQ(EventSystem::Current()->CurrentSelected(), &world.At("Canvas/Page/Holder/Panel/Play"));
    }
}

}  // namespace
}  // namespace Tarnwick
