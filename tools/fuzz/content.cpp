// A content file of any shape is read, built and checked, with mistakes reported and nothing worse. The
// first byte says whether it is an asset file, a template or a scene.

#include "engine/content/content.h"
#include "app/all_types.h"
#include "engine/scene/world.h"

using namespace Tarnwick;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const Log::Subscription quiet([](Log::Level, std::string_view) {});
    if (size == 0) return 0;
    static constexpr const char* kPaths[] = {"assets/fuzz.yaml", "templates/fuzz.yaml", "scenes/fuzz.yaml"};
    const std::string path = kPaths[bytes[0] % 3];
    std::string text(reinterpret_cast<const char*>(bytes) + 1, size - 1);

    World world(AllTypes(), {"/nonexistent", {{path, std::move(text)}}});
    world.LoadAssets();
    world.GetContent().CheckEverything();
    if (world.GetContent().FindScene("fuzz")) world.OpenScene("fuzz");
    world.RunFrame(1.0f / 60);
    return 0;
}
