// The preference store and the settings record read any file, or set it aside.

#include <unistd.h>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/framework/save/player_preferences.h"
#include "game/framework/save/save_format.h"

using namespace Tarnwick;

// Tries each input twice: parsed straight into the settings record, where a standard exception
// counts as a refusal, then as the file beneath a store that must still keep a new value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const Log::Subscription quiet([](Log::Level, std::string_view) {});
    static const std::filesystem::path folder = [] {
        std::string pattern = std::filesystem::temp_directory_path() / "tarnwick-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    const std::string text(reinterpret_cast<const char*>(bytes), size);

    PlayerPreferences settings;
    try {
        FromJson(text, settings);
    } catch (const std::exception&) {
    }

    const std::filesystem::path file = folder / "preferences.json";
    // Takes the folder itself too, so nothing left by an earlier input reaches this one.
    std::filesystem::remove_all(folder);
    WriteFileAtomically(file, text);
    Preferences store(file);
    store.GetInt("musicOnBool", 1);
    store.GetFloat("musicBusVolume", 10);
    store.GetString("language");
    store.SetInt("sfxOnBool", 0);
    // A second store reads the file afresh; the fallback 1 differs from the 0 just set, so a lost
    // write aborts.
    if (Preferences(file).GetInt("sfxOnBool", 1) != 0) std::abort();
    return 0;
}
