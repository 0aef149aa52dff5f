/*
 * Registers the language type together with a check of the translations. The check compares each
 * language's file with that of the first language, in both directions: terms that the first lacks
 * and terms that are left out. It also compares the tokens inside the texts and looks for the
 * icons that they name.
 */
#include "engine/localisation/localisation_types.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/content/reader.h"
#include "engine/content/type.h"
#include "engine/localisation/language.h"
#include "engine/localisation/localisation.h"

namespace Tarnwick {
namespace {

/// What a translation must keep as it stands: the parameters, such as "{num}", and the rich-text tags, in
/// any order.
std::vector<std::string_view> TokensOf(std::string_view text) {
    std::vector<std::string_view> tokens;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char open = text[at];
        if (open != '{' && open != '<') continue;
        const std::size_t close = text.find(open == '{' ? '}' : '>', at);
        // An opening bracket without its end stops the search, so nothing after it counts as a
        // token.
        if (close == text.npos) break;
        tokens.push_back(text.substr(at, close - at + 1));
        at = close;
    }
    // Sorting makes the order irrelevant, but repeats still count. "Pay {num} <b>now</b>" gives
    // "</b>", "<b>" and "{num}". The views point into the text, which must outlive them.
    std::ranges::sort(tokens);
    return tokens;
}

std::string Listed(const std::vector<std::string_view>& tokens) {
    return tokens.empty() ? "none" : fmt::format("{}", fmt::join(tokens, " "));
}

/// Every icon that a sprite tag names must be in art/icons.
void CheckIcons(Content& content, Reader& reader, const Node& entry) {
    static constexpr std::string_view kStart = "<sprite name=\"";
    const std::string_view text = entry.text;
    for (std::size_t at = text.find(kStart); at != text.npos; at = text.find(kStart, at + 1)) {
        const std::size_t first = at + kStart.size();
        const std::size_t end = text.find('"', first);
        // Ends the check of this entry, since without the closing quote there is no name to look
        // up.
        if (end == text.npos) return reader.Mistake(entry, "a sprite tag in '{}' is not closed", entry.key);
        const std::string_view icon = text.substr(first, end - first);
        if (!content.Exists(fmt::format("art/icons/{}.svg", icon)))
            reader.Mistake(entry, "'{}' shows the icon '{}', which art/icons does not have", entry.key, icon);
    }
}

/// A language that has a file must translate exactly the terms of the first one, keeping their tokens.
void CheckTranslations(Content& content) {
    const auto languages = content.FindAll<Language>();
    // Without a first language that has a file there is nothing to compare with, and the whole
    // check is skipped.
    const Node* source = languages.empty() ? nullptr : FindTexts(content, *languages.front());
    if (!source) return;

    Reader reader(content);
    std::set<std::string_view> unknown;  // Reported once, for the first language that translates it.
    // The first language goes through the loop as well. Its terms and tokens match themselves, but
    // its icons are checked here too.
    for (const Language* language : languages) {
        const Node* texts = FindTexts(content, *language);
        // A language without a file is passed over, not reported.
        if (!texts || !reader.ExpectMap(*texts)) continue;
        for (const Node& entry : texts->items) {
            if (!reader.ExpectScalar(entry, "a text")) continue;
            CheckIcons(content, reader, entry);
            const Node* original = source->Find(entry.key);
            if (!original) {
                // `insert` tells whether the key is new, so a term unknown in three languages
                // gives one mistake.
                if (unknown.insert(entry.key).second)
                    reader.Mistake(entry, "there is no term '{}' in {}", entry.key, *source->file);
            } else if (const auto tokens = TokensOf(entry.text), wanted = TokensOf(original->text);
                       tokens != wanted) {
                reader.Mistake(entry, "'{}' has the tokens {}, where English has {}", entry.key,
                               Listed(tokens), Listed(wanted));
            }
        }
        // The other direction: terms of the first language that this one leaves out.
        for (const Node& entry : source->items) {
            if (!texts->Find(entry.key)) reader.Mistake(*texts, "'{}' is not translated", entry.key);
        }
    }
}

}  // namespace

void RegisterLocalisationTypes(TypeRegistry& types) {
    types.Add<Language>().AddCheck(CheckTranslations);
}

}  // namespace Tarnwick
