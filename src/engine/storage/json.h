#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Tarnwick {

/// Keeps its members in order, and its fractions as the 32-bit floats that the game uses.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

/// Throws unless the text is one JSON object.
inline Json ParseJsonObject(std::string_view text) {
    Json json = Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
        // Copying a value is recursive, so a file must not decide how deep that goes.
        if (depth > 64) throw std::runtime_error("The text is nested too deeply.");
        return true;
    });
    if (!json.is_object()) throw std::runtime_error("The text is not a JSON object.");
    return json;
}

}  // namespace Tarnwick
