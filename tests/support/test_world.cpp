/*
 * Runs game content in a world that a test steps by hand. Construction loads the assets and opens
 * the test scene, or throws; after that, every way of running comes down to RunFrames with its
 * fixed step. Log capture and temporary folders tie their effects to an object's lifetime.
 */
#include "support/test_world.h"

#include <algorithm>
#include <cstdlib>

#include "app/content_check.h"
#include "engine/input/input.h"

namespace Tarnwick {

// The callback writes to both lists through this. The subscription is declared after them, so it
// starts once they exist and ends before they are destroyed.
LogCapture::LogCapture()
    : subscription([this](Log::Level level, std::string_view text) {
          lines.emplace_back(text);
          if (level != Log::Level::Info) problems.emplace_back(text);
      }) {}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const auto& line) { return line.find(text) != std::string::npos; }));
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp overwrites the six X's in place, so the string must be writable and holds the real
    // name afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "tarnwick-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder.");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

ContentSource ShippedContent(Files files) {
    return {ShippedContentFolder(), std::move(files)};
}

TestWorld::TestWorld(const ContentSource& source, const TypeRegistry& registry) : World(registry, source) {
    // The log member already exists here, so it catches what loading reports. A missing test scene
    // is no mistake; one that fails to open is.
    if (!LoadAssets() || (GetContent().FindScene("test") && !OpenScene("test"))) {
        throw std::runtime_error("The content has mistakes; see the log.");
    }
}

namespace {

/// An empty content file is a mistake, so what is not given is left out.
Files GivenFiles(std::string scene, std::string assets) {
    Files files;
    if (!scene.empty()) files.emplace("scenes/test.yaml", std::move(scene));
    if (!assets.empty()) files.emplace("assets/test.yaml", std::move(assets));
    return files;
}

}  // namespace

TestWorld::TestWorld(std::string scene, std::string assets, const TypeRegistry& registry)
    : TestWorld({{}, GivenFiles(std::move(scene), std::move(assets))}, registry) {}

void TestWorld::Tap(Key key) {
    Use<Input>().Feed(key, true);
    RunFrames();
    Use<Input>().Feed(key, false);
    RunFrames();
}

void TestWorld::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) RunFrame(kFrame);
}

void TestWorld::RunSeconds(float realSeconds) {
    RunFrames(RoundToInt(realSeconds / kFrame));
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, float realSeconds) {
    // The condition is tested before each frame, so one that already holds runs none. Ten seconds
    // allow 600 frames, and the last of them is judged by the return.
    for (int frames = RoundToInt(realSeconds / kFrame); frames > 0 && !condition(); --frames) RunFrames();
    return condition();
}

Object& TestWorld::At(std::string_view path) {
    return Existing(FindPath(path), path);
}

}  // namespace Tarnwick
