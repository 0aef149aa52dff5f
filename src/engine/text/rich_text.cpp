/*
 * Splits tagged text into two lists of equal length, the characters and their looks. At each
 * position Parse tries the tags first and otherwise takes one character. The tag readers work on a
 * copy of the view and write it back once the whole tag has matched, so a malformed tag is left in
 * place and comes out letter by letter.
 */
#include "engine/text/rich_text.h"

#include <bit>
#include <charconv>
#include <optional>

namespace Tarnwick {
namespace {

constexpr std::uint32_t kReplacement = 0xfffd;
constexpr float kLargestSize = 1000;

/// An icon breaks lines as a letter does, so that it stays with a number or a mark beside it.
constexpr std::uint32_t kIconStandIn = 'X';

std::uint32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xe3 starts with three. A single one marks a
    // continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    std::uint32_t character = lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, because it may start the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
        // Each further byte adds six bits: e3 81 82 gives 3, then 193, then 0x3042.
        character = character << 6 | static_cast<std::uint32_t>(text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character <= 0x10ffff ? character : kReplacement;
}

bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<float> TakeSizeTag(std::string_view& text) {
    std::string_view rest = text;
    if (!Skip(rest, "<size=")) return std::nullopt;
    // Stays 0 if no number can be read, and the range check below then refuses the tag.
    float size = 0;
    const char* end = std::from_chars(rest.data(), rest.data() + rest.size(), size).ptr;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    Skip(rest, "px");
    if (!(size > 0 && size <= kLargestSize) || !Skip(rest, ">")) return std::nullopt;
    text = rest;
    return size;
}

std::optional<RichText::Look> TakeSpriteTag(std::string_view& text, float size) {
    std::string_view rest = text;
    if (!Skip(rest, "<sprite name=\"")) return std::nullopt;
    // Without a closing quote the name runs to the end of the text, and the test for the quote
    // fails.
    const std::string_view name = rest.substr(0, rest.find('"'));
    rest.remove_prefix(name.size());
    if (name.empty() || !Skip(rest, "\"")) return std::nullopt;
    const bool tinted = Skip(rest, " tint=1");
    if (!Skip(rest, ">")) return std::nullopt;
    text = rest;
    return RichText::Look{size, name, tinted};
}

}  // namespace

void RichText::Parse(std::string_view text, float size) {
    characters.clear();
    looks.clear();
    float currentSize = size;
    while (!text.empty()) {
        if (Skip(text, "</size>")) {
            // Size tags do not nest: this returns to the size given to Parse, not to that of the
            // tag before.
            currentSize = size;
        } else if (const auto newSize = TakeSizeTag(text)) {
            currentSize = *newSize;
        } else if (const auto icon = TakeSpriteTag(text, currentSize)) {
            characters.push_back(kIconStandIn);
            looks.push_back(*icon);
        } else {
            characters.push_back(TakeCharacter(text));
            looks.push_back({currentSize, {}, true});
        }
    }
}

}  // namespace Tarnwick
