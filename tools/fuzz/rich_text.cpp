// Rich text with any tags is laid out into a box of any size. The first four bytes give the box.

#include <cstring>

#include "app/all_types.h"
#include "app/content_check.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

using namespace Tarnwick;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const Log::Subscription quiet([](Log::Level, std::string_view) {});
    static World* world = [] {
        auto* made = new World(AllTypes(), {ShippedContentFolder()});
        made->LoadAssets();
        return made;
    }();
    if (size < 4) return 0;
    const Vec2 box(static_cast<float>(bytes[0] | bytes[1] << 8),
                   static_cast<float>(bytes[2] | bytes[3] << 8));
    const std::string_view text(reinterpret_cast<const char*>(bytes) + 4, size - 4);

    for (const bool wrap : {true, false}) {
        TextStyle style{
            .font = world->GetContent().Find<Font>("FontRegular"), .size = 36, .minSize = 12, .wrap = wrap};
        TextLayout layout;
        layout.Set(text, style, box);
        layout.Quads(1.5f, Color(1));
    }
    // The atlas lets go of sizes that are no longer shown between frames.
    world->RunFrame(1.0f / 60);
    return 0;
}
