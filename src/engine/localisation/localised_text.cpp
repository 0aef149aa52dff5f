/*
 * Puts translated terms into the `Text` on the same object. `Refresh` fetches the term, lets a
 * `LocalisationParameters` on the object fill in its values, and sets the result. It runs when the
 * component is enabled, when the language, the term or a parameter changes, and as an operation
 * that content can call.
 */
#include "engine/localisation/localised_text.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace Tarnwick {

void LocalisedText::Describe(Type<LocalisedText>& type) {
    type.Field("term", &LocalisedText::term)
        .Operation("SetTerm", &LocalisedText::SetTerm)
        .Operation("Refresh", &LocalisedText::Refresh);
}

void LocalisedText::OnEnable() {
    Use<Localisation>().languageChanged.Add(this, &LocalisedText::Refresh);
    // The language may have changed while the component was disabled and not listening.
    Refresh();
}

void LocalisedText::OnDisable() {
    Use<Localisation>().languageChanged.Remove(this, &LocalisedText::Refresh);
}

void LocalisedText::SetTerm(const std::string& key) {
    term.key = key;
    Refresh();
}

void LocalisedText::Refresh() {
    // With no term the `Text` keeps what it shows; it is not cleared.
    if (term.Empty()) return;
    Text* text = Owner().Get<Text>();
    if (!text) return;
    const LocalisationParameters* parameters = Owner().Get<LocalisationParameters>();
    text->SetText(parameters ? parameters->Fill(term.Translated()) : term.Translated());
}

void LocalisationParameters::Parameter::Describe(Type<Parameter>& type) {
    type.Field("name", &Parameter::name, Required)
        .Field("value", &Parameter::value)
        .Field("localise", &Parameter::localise);
}

void LocalisationParameters::Describe(Type<LocalisationParameters>& type) {
    type.Field("parameters", &LocalisationParameters::parameters);
}

// Adds the parameter or overwrites all of it, `localise` included, then refreshes the texts on the
// object. Writing to `parameters` directly does not refresh them.
void LocalisationParameters::SetParameter(std::string_view name, std::string_view value, bool localise) {
    const auto found =
        std::ranges::find_if(parameters, [&](const Parameter& parameter) { return parameter.name == name; });
    Parameter& parameter = found != parameters.end() ? *found : parameters.emplace_back();
    parameter = {std::string(name), std::string(value), localise};
    for (const auto& component : Owner().Components()) {
        auto* localised = dynamic_cast<LocalisedText*>(component.get());
        // Those that are not live are left alone; `OnEnable` refreshes them later.
        if (localised && localised->IsLive()) localised->Refresh();
    }
}

// With COUNT set to "3", "{COUNT} of {MAX}" becomes "3 of {MAX}": the first is replaced, the
// unknown one is copied with its braces. A brace that is never closed ends the loop, and the rest
// is copied as it stands.
std::string LocalisationParameters::Fill(std::string_view text) const {
    std::string filled;
    filled.reserve(text.size());
    const Localisation& localisation = Use<Localisation>();
    // One pass, so that a value which holds braces is not filled in again.
    while (!text.empty()) {
        const std::size_t open = text.find('{');
        const std::size_t close = open == text.npos ? text.npos : text.find('}', open);
        if (close == text.npos) break;
        filled += text.substr(0, open);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto found = std::ranges::find_if(
            parameters, [&](const Parameter& parameter) { return parameter.name == name; });
        if (found == parameters.end()) {
            filled += text.substr(open, close - open + 1);
        } else if (found->localise && localisation.HasTerm(found->value)) {
            filled += localisation.Translate(found->value);
        } else {
            filled += found->value;
        }
        // `text` is cut down to what is still to be read, so the offsets above count from its new
        // start.
        text.remove_prefix(close + 1);
    }
    filled += text;
    return filled;
}

}  // namespace Tarnwick
