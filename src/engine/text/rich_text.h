#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Tarnwick {

/// A text with its tags taken out: the characters, and beside each what the tags said about it.
struct RichText {
    struct Look {
        float size = 0;
        std::string_view icon;  ///< If the character stands for an icon. Points into the parsed text.
        bool tinted = true;
    };

    /// Bytes that are not UTF-8 become replacement characters.
    void Parse(std::string_view text, float size);

    std::vector<std::uint32_t> characters;
    std::vector<Look> looks;
};

}  // namespace Tarnwick
