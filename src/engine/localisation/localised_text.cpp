#include "engine/localisation/localised_text.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace Tarnwick {

void LocalisedText::Describe(Type<LocalisedText>& type) {
    type.Field("term", &LocalisedText::term).Operation("Refresh", &LocalisedText::Refresh);
}

void LocalisedText::OnEnable() {
    Use<Localisation>().languageChanged.Add(this, &LocalisedText::Refresh);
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
    Text* label = Owner().Get<Text>();
    if (!label || term.Empty()) return;
    const auto* parameters = Owner().Get<LocalisationParameters>();
    label->SetText(parameters ? parameters->Fill(term.Translated()) : term.Translated());
}

void LocalisationParameters::SetParameter(std::string_view name, std::string_view value, bool localise) {
    auto found = std::ranges::find(parameters, name, &Parameter::name);
    Parameter& parameter = found != parameters.end() ? *found : parameters.emplace_back();
    parameter = {std::string(name), std::string(value), localise};
    if (auto* text = Owner().Get<LocalisedText>()) text->Refresh();
}

std::string LocalisationParameters::Fill(std::string_view text) const {
    const Localisation& localisation = Use<Localisation>();
    std::string filled;
    for (std::size_t close = text.find('}'); close != text.npos; close = text.find('}')) {
        const std::size_t open = text.rfind('{', close);
        const auto found =
            open == text.npos
                ? parameters.end()
                : std::ranges::find(parameters, text.substr(open + 1, close - open - 1), &Parameter::name);
        if (found == parameters.end()) {
            filled += text.substr(0, close + 1);
        } else {
            const bool isTerm = found->localise && localisation.HasTerm(found->value);
            filled += text.substr(0, open);
            filled += isTerm ? localisation.Translate(found->value) : found->value;
        }
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

}  // namespace Tarnwick
