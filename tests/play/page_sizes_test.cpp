#include "play/page_tour.h"

namespace Tarnwick {
namespace {

struct Screen {
    const char* name;
    IVec2 size;
    bool phone = false;
};

// The narrowest, the most common and the widest shapes that the interface is laid out for, and a phone.
const Screen kScreens[] = {
    {"1280x720", {1280, 720}},
    {"1024x768", {1024, 768}},
    {"2560x1080", {2560, 1080}},
    {"phone", {2400, 1080}, true},
};

class PageSizes : public testing::TestWithParam<Screen> {};

// Every page keeps its texts whole, apart and in the picture, whatever the shape of the screen. With
// TARNWICK_TEST_PICTURES set each is saved as a picture.
TEST_P(PageSizes, EveryPageFitsTheScreen) {
    const Screen& screen = GetParam();
    PlayWorld game({.scene = "title",
                    .drawn = PicturesWanted(),
                    .size = screen.size,
                    .launch = false,
                    .phone = screen.phone});
    TourEveryPage(game, [&](std::string_view page) {
        Picture(game, screen.name, page);
        ExpectReadable(game, page);
    });
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}
INSTANTIATE_TEST_SUITE_P(Screens, PageSizes, testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tarnwick
