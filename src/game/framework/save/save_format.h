#pragma once

#include <string>
#include <string_view>

// The JSON text of the stored records. Reading keeps the defaults of members that the text lacks, ignores
// those that the record lacks, and throws if the text is damaged or a member has the wrong type.

namespace Tarnwick {

struct GameData;
struct PlayerPreferences;

std::string ToJson(const GameData& data);
std::string ToJson(const PlayerPreferences& preferences);

void FromJson(std::string_view text, GameData& data);
void FromJson(std::string_view text, PlayerPreferences& preferences);

}  // namespace Tarnwick
