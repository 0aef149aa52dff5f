/*
 * Names the fields of a language for content; the code and the English name must be given.
 */
#include "engine/localisation/language.h"

#include "engine/content/type.h"

namespace Tarnwick {

void Language::Describe(Type<Language>& type) {
    type.Field("code", &Language::code, Required)
        .Field("englishName", &Language::englishName, Required)
        .Field("ownName", &Language::ownName)
        .Field("locales", &Language::locales);
}

}  // namespace Tarnwick
