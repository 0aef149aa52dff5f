#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace Tarnwick {

/// A language that the player can choose. Its texts are in locale/<code>.yaml. English is declared first:
/// it defines which terms exist, and stands in for any that another lacks.
class Language : public Asset {
public:
    static constexpr std::string_view kSourceCode = "en";

    static void Describe(Type<Language>& type);

    std::string code;
    std::string englishName;           ///< What the game's rules and the preferences call it.
    std::string ownName;               ///< In its own script.
    std::vector<std::string> locales;  ///< The system locales that it serves: "de", or "zh_TW".
};

}  // namespace Tarnwick
