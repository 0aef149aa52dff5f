#include "play/page_tour.h"

namespace Tarnwick {
namespace {

class PageSizes : public testing::TestWithParam<PageScreen> {};

// Every page keeps its texts whole, apart and in the picture, whatever the shape of the screen. With
// TARNWICK_TEST_PICTURES set each is saved as a picture.
TEST_P(PageSizes, EveryPageFitsTheScreen) {
    const PageScreen& screen = GetParam();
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
INSTANTIATE_TEST_SUITE_P(Screens, PageSizes, testing::ValuesIn(kPageScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tarnwick
