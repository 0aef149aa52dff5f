/*
 * Keeps named integers, fractions and strings in memory, backed by one JSON file. The constructor
 * reads the file once, the getters answer from memory, and Set writes the whole file again when a
 * value changes. Failures to read or write are logged and not thrown, so the game goes on with
 * what it has.
 */
#include "engine/storage/preferences.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace Tarnwick {

Preferences::Preferences(std::filesystem::path file) : path(std::move(file)) {
    Read();
    try {
        // What writes of earlier runs left behind.
        RemoveAbandonedTemporaries(path);
    } catch (const std::exception&) {
        // They go with the next write.
    }
}

void Preferences::Read() {
    // Without a file the values stay empty, and the getters return their fallbacks.
    if (std::error_code ignored; !std::filesystem::exists(path, ignored)) return;
    try {
        const Json json = ParseJsonObject(ReadWholeFile(path));
        for (const auto& [key, value] : json.items()) {
            if (value.is_string()) {
                // Comparing with the converted value tells whether the number fits an int.
                // 3000000000 does not: it converts to -1294967296, differs, and is kept as a float
                // below.
                values[key] = value.get<std::string>();
            } else if (value.is_number_integer() && value == value.get<int>()) {
                values[key] = value.get<int>();
            } else if (value.is_number()) {
                values[key] = value.get<float>();
            }
        }
    } catch (const std::exception& failure) {
        Log::Warning("The preferences in {} cannot be read: {}", path.string(), failure.what());
        try {
            SetAsideAsDamaged(path);
        } catch (const std::exception& secondFailure) {
            Log::Warning("Nor can they be set aside: {}", secondFailure.what());
        }
    }
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    // A value of another type counts as missing, just like an unknown key.
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    // A whole number is stored as an int, so 3 is found here and returned as 3.0. GetInt does not
    // convert the other way.
    if (const int* whole = Find<int>(key)) return static_cast<float>(*whole);
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(const std::string& key, Value value) {
    const auto found = values.find(key);
    // After a failed write even an equal value goes on to the file, which gives the earlier
    // changes another chance to be saved.
    if (!unsaved && found != values.end() && found->second == value) return;
    values[key] = std::move(value);
    unsaved = true;
    try {
        Json json = Json::object();
        for (const auto& entry : values) {
            std::visit([&](const auto& held) { json[entry.first] = held; }, entry.second);
        }
        WriteFileAtomically(path, json.dump(4));
        // Reached only if the write did not throw; otherwise the mark stays for the next call.
        unsaved = false;
    } catch (const std::exception& failure) {
        Log::Error("The preferences cannot be written to {}: {}", path.string(), failure.what());
    }
}

}  // namespace Tarnwick
