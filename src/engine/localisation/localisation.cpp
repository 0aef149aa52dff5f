/*
 * Chooses a language and looks up its terms. `Load` fills one table from the chosen language and
 * then from the first, so a lookup needs no fallback of its own. The table points into the parsed
 * files that the content holds, which must therefore stay in place.
 */
#include "engine/localisation/localisation.h"

#include <algorithm>
#include <cstdlib>

#include "engine/content/content.h"
#include "engine/localisation/language.h"
#include "engine/scene/world.h"
#include "engine/storage/storage.h"

namespace Tarnwick {
namespace {

constexpr const char* kPreferenceKey = "language";
const std::string kNothing;

}  // namespace

const Node* FindTexts(Content& content, const Language& language) {
    return content.Document(fmt::format("locale/{}.yaml", language.code));
}

Localisation::Localisation(std::string_view systemLocale)
    : languages(TheWorld().GetContent().FindAll<Language>()) {
    // Without languages `current` stays null, and the getters and `Translate` give an empty
    // string.
    if (languages.empty()) return;
    const Language* chosen = Find(Use<Storage>().GetPreferences().GetString(kPreferenceKey));
    if (!chosen) chosen = FindForLocale(systemLocale);
    Load(chosen ? *chosen : *languages.front());
}

std::string Localisation::SystemLocale() {
    // From the strongest variable to the weakest; one that is set but empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

const std::string& Localisation::CurrentLanguage() const {
    return current ? current->englishName : kNothing;
}

const std::string& Localisation::CurrentCode() const {
    return current ? current->code : kNothing;
}

void Localisation::SetLanguage(std::string_view name) {
    const Language* language = Find(name);
    if (!language) return;
    // Stored before the test below, so choosing the language already in use still records it as
    // the player's choice.
    Use<Storage>().GetPreferences().SetString(kPreferenceKey, language->englishName);
    if (language == current) return;
    Load(*language);
    // Comes after `Load`, so that listeners read the new texts.
    languageChanged.Invoke();
}

const std::string& Localisation::Translate(std::string_view term) const {
    const auto found = texts.find(term);
    return found != texts.end() ? *found->second : kNothing;
}

const Language* Localisation::Find(std::string_view name) const {
    const auto found = std::ranges::find(languages, name, &Language::englishName);
    return found != languages.end() ? *found : nullptr;
}

const Language* Localisation::FindForLocale(std::string_view locale) const {
    // First with the territory, then without.
    for (const char* ends : {".@", "_.@"}) {
        // "de_AT.UTF-8" is tried as "de_AT" and then as "de". Without any of these characters the
        // whole string is used.
        const std::string_view wanted = locale.substr(0, locale.find_first_of(ends));
        for (const Language* language : languages) {
            if (std::ranges::count(language->locales, wanted) > 0) return language;
        }
    }
    return nullptr;
}

void Localisation::Load(const Language& language) {
    current = &language;
    texts.clear();
    // `try_emplace` keeps what is there, so the first language just fills the gaps. If it is the
    // current one, the second round adds nothing.
    for (const Language* source : std::array<const Language*, 2>{current, languages.front()}) {
        const Node* file = FindTexts(TheWorld().GetContent(), *source);
        if (!file) continue;
        for (const Node& entry : file->items) texts.try_emplace(entry.key, &entry.text);
    }
}

}  // namespace Tarnwick
