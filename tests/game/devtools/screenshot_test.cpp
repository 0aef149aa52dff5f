/*
 * Presses F12 in a drawn world and examines the picture files that the screenshot tool writes.
 * Each test opens a scene with its own tool settings, presses the key and reads the folder back as
 * decoded pictures in the order they were written. Sizes, names, colours and log messages show
 * what was captured, and the time scale shows whether a capture put back what it changed.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/input/input.h"
#include "engine/storage/storage.h"
#include "game/devtools/screenshots/save_screenshot.h"
#include "game/framework/developer_mode.h"
#include "support/drawn_world.h"

namespace Tarnwick {
namespace {

/// A sky with a white bar of interface across the bottom, and the screenshot tool.
std::string Scene(std::string shots, std::string extra = "") {
    // `shots` lands on the same line as its key, so it has to be a YAML map in braces. `extra`
    // follows at the outermost level and must bring its own list items, each starting with "-
    // name".
    return R"(
- name: Main Camera
  tag: MainCamera
  position: [0, 0, -20]
  components: {Camera: {backgroundColor: "#203a80"}}
- name: Canvas
  components: {Canvas: {}}
  children:
    - name: EnergyBar L
      components:
        RectTransform: {anchorMin: [0, 0], anchorMax: [1, 0], pivot: [0.5, 0], sizeDelta: [0, 270]}
        Image: {color: "#ffffff"}
- template: devtools/screenshot
  components:
    SaveScreenshot: )" +
           shots + "\n" + extra;
}

struct Shot {
    std::filesystem::path path;
    Bitmap picture;
};

class Screenshots : public testing::Test {
protected:
    // The world is made here and not in a constructor, because each test passes different
    // settings. `world` is null until this has run, so it comes first in every test.
    void Open(std::string shots, std::string extra = "") {
        world = std::make_unique<DrawnWorld>(ShippedContent({{"scenes/test.yaml", Scene(shots, extra)}}));
        Use<DeveloperMode>().on = true;
        world->RunFrames(2);
    }

    // The two frames after the release give the tool time to finish an ordinary capture. A
    // multi-shot needs more, which its test runs itself.
    void PressF12() {
        Use<Input>().Feed(Key::F12, true);
        world->RunFrames();
        Use<Input>().Feed(Key::F12, false);
        world->RunFrames(2);
    }

    std::filesystem::path Folder() const { return Use<Storage>().DataFolder() / "screenshots"; }

    /// Every file written, oldest first, decoded.
    std::vector<Shot> Shots() const {
        std::vector<Shot> shots;
        // The folder may not exist before a first capture. That counts as no shots, where
        // iterating over it would throw.
        if (!std::filesystem::exists(Folder())) return shots;
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            std::ifstream file(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << file.rdbuf();
            shots.push_back({entry.path(), Bitmap::Decode(bytes.str())});
        }
        // A directory is listed in no particular order, so the files are sorted by the time of
        // their last write. The multi-shot test relies on this to pair the sizes and to find the
        // first and last theme.
        std::ranges::sort(shots, {},
                          [](const Shot& shot) { return std::filesystem::last_write_time(shot.path); });
        return shots;
    }

    std::unique_ptr<DrawnWorld> world;
};

TEST_F(Screenshots, F12WritesAPictureOfEachSizeWithTheInterface) {
    Open("{screenResolution: [[320, 180], [160.5, 90.5], [480, 480]]}");
    PressF12();

    const std::vector<Shot> shots = Shots();
    ASSERT_EQ(shots.size(), 3u);
    // A set makes the check independent of the order in which the sizes were written.
    std::set<std::pair<int, int>> sizes;
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.path.filename().string());
        ASSERT_FALSE(shot.picture.pixels.empty()) << "not a PNG";
        sizes.insert({shot.picture.size.x, shot.picture.size.y});
        const std::string name = shot.path.filename().string();
        EXPECT_TRUE(name.starts_with("Tarnwick 2")) << name;
        // The name carries the size really drawn: the request for 160.5 by 90.5 ends in
        // "160x90.png".
        EXPECT_TRUE(name.ends_with(fmt::format(" {}x{}.png", shot.picture.size.x, shot.picture.size.y)))
            << name;
        // The bar of interface along the bottom, over the sky at the top.
        EXPECT_GT(Brightness(ColorAt(shot.picture, {0.5f, 0.05f})), 0.9f);
        // Heights are measured from the bottom, so 0.05 falls in the white bar and 0.9 in the
        // darker sky.
        EXPECT_LT(Brightness(ColorAt(shot.picture, {0.5f, 0.9f})), 0.6f);
    }
    // Halves round to the even number.
    EXPECT_EQ(sizes, (std::set<std::pair<int, int>>{{320, 180}, {160, 90}, {480, 480}}));
    EXPECT_EQ(world->log.Count("Now Saving Screenshot..."), 3);
    EXPECT_EQ(world->log.Count("Screenshot saved to " + Folder().string() + "!"), 3);

    // The next frame is drawn at the window's size again.
    EXPECT_EQ(world->Draw().size, (IVec2{640, 360}));
}

TEST_F(Screenshots, ACaptureLeavesTheTimeScaleAsItFoundIt) {
    Open("{screenResolution: [[64, 36]]}");
    // Zero is the paused game: the capture must still finish there, and must not start time again
    // afterwards.
    for (const float scale : {0.0f, 0.5f, 1.0f}) {
        Time().scale = scale;
        world->RunFrames();
        PressF12();
        EXPECT_EQ(Time().scale, scale);
    }
    // Three shots of one size within a second or so: each keeps its own file.
    EXPECT_EQ(Shots().size(), 3u);
}

// Ten clearly different colours, one per theme, with red first and black last. The bar's colour in
// a picture therefore tells which theme it shows.
constexpr auto kTeaser = R"(
- name: Teaser
  components:
    GameManagerOld: {}
    TeaserManager:
      uiColor: ["#ff0000", "#00ff00", "#0000ff", "#ffff00", "#00ffff", "#ff00ff", "#ffffff", "#808080",
                "#ff8000", "#000000"]
)";

TEST_F(Screenshots, AMultiShotCutShortStillGivesTheTimeScaleBack) {
    Open("{screenResolution: [[64, 36]], multiShot: true}", kTeaser);
    Time().scale = 0.5f;
    PressF12();
    // A multi-shot holds time still while it works through the themes, so a scale of 0 here proves
    // that it is under way.
    EXPECT_EQ(Time().scale, 0);
    // Switching the object off ends the sequence early. The old scale of 0.5 has to come back at
    // this point, as the sequence won't reach its normal end.
    world->At("Screenshots").SetActive(false);
    EXPECT_EQ(Time().scale, 0.5f);
    EXPECT_LT(Shots().size(), 10u);
}

TEST_F(Screenshots, AMultiShotKeepsAllTenThemes) {
    Open("{screenResolution: [[64, 36], [32, 18]], multiShot: true}", kTeaser);
    PressF12();
    // `PressF12` has already run three frames; these twelve let the remaining themes be captured.
    // Ten themes in two sizes make the 20 files.
    world->RunFrames(12);

    const std::vector<Shot> shots = Shots();
    ASSERT_EQ(shots.size(), 20u);
    std::set<std::tuple<int, int, int>> bars;
    // Files come in pairs for each theme, the 64 by 36 picture first and the 32 by 18 one after
    // it.
    for (std::size_t i = 0; i < shots.size(); i += 2) {
        const Rgba bar = shots[i].picture.At(32, 2);
        // Dividing by 64 sorts each channel into four steps, which absorbs small drawing
        // differences. Full becomes 3, half becomes 2 and none becomes 0, so orange is (3, 2, 0)
        // and grey (2, 2, 2), and all ten colours stay distinct.
        bars.insert({bar.r / 64, bar.g / 64, bar.b / 64});
        EXPECT_EQ(shots[i + 1].picture.size, (IVec2{32, 18}));
    }
    EXPECT_EQ(bars.size(), 10u);
    // The first shot has theme 0, the last theme 9, which stays.
    EXPECT_EQ(shots.front().picture.At(32, 2).r, 255);
    EXPECT_EQ(shots.front().picture.At(32, 2).g, 0);
    // The last file is the small size, so its bar is sampled at half the coordinates. No red there
    // fits theme 9, which is black.
    EXPECT_EQ(shots.back().picture.At(16, 1).r, 0);
    EXPECT_EQ(Time().scale, 1);
}

TEST_F(Screenshots, AFailedWriteIsAnErrorAndNotASave) {
    TemporaryFolder scratch;
    // The custom path names a subfolder that nobody has created inside the temporary folder, so
    // the write fails. Doubled braces are how `fmt::format` writes a single one.
    Open(fmt::format("{{screenResolution: [[64, 36]], useCustomPath: true, customPath: '{}/missing'}}",
                     scratch.path.string()));
    PressF12();
    EXPECT_EQ(world->log.Count("Could not save the screenshot"), 1);
    EXPECT_EQ(world->log.Count("Screenshot saved to"), 0);
}

TEST_F(Screenshots, F12DoesNothingOutsideDeveloperMode) {
    Open("{screenResolution: [[64, 36]]}");
    // Developer mode is switched off after `Open`, which turns it on.
    Use<DeveloperMode>().on = false;
    PressF12();
    EXPECT_TRUE(Shots().empty());
}

}  // namespace
}  // namespace Tarnwick
