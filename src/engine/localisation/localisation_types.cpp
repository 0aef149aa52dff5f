#include "engine/localisation/localisation_types.h"

#include "engine/content/content.h"
#include "engine/content/type.h"
#include "engine/localisation/language.h"
#include "engine/localisation/localisation.h"

namespace Tarnwick {
namespace {

/// A language that has a file must translate exactly the terms of the first one.
void CheckTranslations(Content& content) {
    const auto languages = content.FindAll<Language>();
    const Node* source = languages.empty() ? nullptr : FindTexts(content, *languages.front());
    if (!source) return;

    Reader reader(content);
    for (const Language* language : languages) {
        const Node* texts = FindTexts(content, *language);
        if (!texts || !reader.ExpectMap(*texts)) continue;
        for (const Node& entry : texts->items) {
            reader.ExpectScalar(entry, "a text");
            if (!source->Find(entry.key)) reader.Mistake(entry, "there is no term '{}'", entry.key);
        }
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
