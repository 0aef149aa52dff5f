/*
 * Looks up a term's text in the current language, and reads terms from content, checking each
 * against the English file.
 */
#include "engine/localisation/term.h"

#include "engine/content/content.h"
#include "engine/content/reader.h"
#include "engine/localisation/language.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/world.h"

namespace Tarnwick {

const std::string& Term::Translated() const {
    return Use<Localisation>().Translate(key);
}

void Read(Reader& reader, const Node& node, Term& value) {
    // A null clears the term, while a node of the wrong kind leaves it as it was.
    if (node.IsNull()) return value.key.clear();
    if (!reader.ExpectScalar(node, "a term")) return;
    value.key = node.text;

    // Assets hold terms too, so the languages may not have been read yet.
    const Node* texts = reader.content.Document(fmt::format("locale/{}.yaml", Language::kSourceCode));
    // If the English file is missing, any term that is not empty is reported.
    if (!value.Empty() && !(texts && texts->Find(value.key)))
        reader.Mistake(node, "there is no term '{}'", value.key);
}

}  // namespace Tarnwick
