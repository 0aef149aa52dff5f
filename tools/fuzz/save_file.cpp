// A save file, plain or scrambled, is read or refused, and what is read is written back unchanged.

#include <cstdlib>

#include "game/framework/save/file_data_handler.h"
#include "game/framework/save/save_format.h"

using namespace Tarnwick;

namespace {

void ReadAndRewrite(const std::string& text) {
    GameData data;
    try {
        FromJson(text, data);
    } catch (const std::exception&) {
        return;
    }
    GameData again;
    FromJson(ToJson(data), again);
    if (!(again == data)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const Log::Subscription quiet([](Log::Level, std::string_view) {});
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    ReadAndRewrite(text);

    const FileDataHandler handler("", "", true);
    try {
        ReadAndRewrite(handler.EncryptDecrypt(text));
    } catch (const std::exception&) {
        // Text that is not UTF-8 cannot be unscrambled.
    }
    return 0;
}
