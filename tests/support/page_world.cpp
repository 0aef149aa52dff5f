/*
 * Gives tests of the interface a scene around a single page, and a world of a chosen screen size
 * to show it in.
 */
#include "support/page_world.h"

#include <cstdlib>

namespace Tarnwick {

ContentSource PageScene(std::string_view page, std::string_view extra, std::string_view scene) {
    // Doubled braces come out of fmt as single ones, and the two bare pairs take page and extra.
    // The latter starts at the left margin, so it must be whole list items of the scene.
    return ShippedContent({{fmt::format("scenes/{}.yaml", scene), fmt::format(R"(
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

std::unique_ptr<TestWorld> ScreenWorld(const ContentSource& source, IVec2 screen) {
    if (std::getenv("TARNWICK_TEST_PICTURES")) return std::make_unique<DrawnWorld>(source, screen);
    auto world = std::make_unique<TestWorld>(source);
    world->screenSize = screen;
    return world;
}

}  // namespace Tarnwick
