#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/localisation/term.h"
#include "engine/scene/component.h"

namespace Tarnwick {

/// Keeps the `Text` on its object showing a term in the current language.
class LocalisedText : public Component {
public:
    static void Describe(Type<LocalisedText>& type);

    void OnEnable() override;
    void OnDisable() override;

    void SetTerm(const std::string& key);
    void Refresh();

    Term term;
};

/// Supplies the values for "{NAME}" in the localised texts on its object.
class LocalisationParameters : public Component {
public:
    struct Parameter {
        static void Describe(Type<Parameter>& type);

        std::string name;
        std::string value;
        bool localise = false;
    };

    static void Describe(Type<LocalisationParameters>& type);

    /// With `localise`, a value that is a term stands for that term's text.
    void SetParameter(std::string_view name, std::string_view value, bool localise = true);

    /// Replaces the parameters that have a value, and leaves all else.
    std::string Fill(std::string_view text) const;

    /// Designers may give values here; code may change them.
    std::vector<Parameter> parameters;
};

}  // namespace Tarnwick
