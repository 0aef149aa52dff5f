#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/responses.h"
#include "engine/scene/service.h"

namespace Tarnwick {

class Content;
class Language;
class Node;

/// The current language and its texts. Languages go by their English names, such as "Portuguese (Brazil)".
class Localisation : public Service {
public:
    /// Starts in the remembered language, else that of `systemLocale` ("de_AT.UTF-8"), else the first.
    /// Add it after the assets are loaded.
    explicit Localisation(std::string_view systemLocale = {});

    /// The locale in which the environment asks for messages.
    static std::string SystemLocale();

    const std::string& CurrentLanguage() const;
    const std::string& CurrentCode() const;
    bool HasLanguage(std::string_view name) const { return Find(name); }

    /// Switches and remembers the choice. Does nothing if there is no such language.
    void SetLanguage(std::string_view name);

    bool HasTerm(std::string_view term) const { return texts.contains(term); }

    /// The term's text with its parameters not filled in; empty if there is no such term.
    const std::string& Translate(std::string_view term) const;

    Responses languageChanged;

private:
    const Language* Find(std::string_view name) const;
    const Language* FindForLocale(std::string_view locale) const;
    void Load(const Language& language);

    std::vector<Language*> languages;
    const Language* current = nullptr;
    std::unordered_map<std::string_view, const std::string*> texts;
};

/// The parsed file of a language's texts, or null if it has none.
const Node* FindTexts(Content& content, const Language& language);

}  // namespace Tarnwick
