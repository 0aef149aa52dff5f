#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Tarnwick {

/// A small store of settings by key, kept in one JSON file. A key that is missing, or holds another kind
/// of value, gives the fallback.
class Preferences {
public:
    /// Reads the file if there is one. A damaged one is set aside.
    explicit Preferences(std::filesystem::path file);

    int GetInt(std::string_view key, int fallback) const;
    float GetFloat(std::string_view key, float fallback) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    // A change is written to disk at once. A failure is logged, and the next call tries again.
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;

    void Read();
    void Set(const std::string& key, Value value);

    std::filesystem::path path;
    std::map<std::string, Value, std::less<>> values;
    bool unsaved = false;
};

}  // namespace Tarnwick
