#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace Tarnwick {

class Typeface;

/// One of the system's fonts, and the fonts that supply the characters which it lacks.
class Font : public Asset {
public:
    static void Describe(Type<Font>& type);

    Font();
    ~Font() override;

    /// Opens the font when first asked. If it is not installed, logs which package has it and gives null.
    Typeface* Face();

    std::string family;
    std::string style = "Regular";
    std::string package;   ///< What to install if the font is missing.
    std::string language;  ///< As a fallback, it is tried first while this language code is current.
    std::vector<Ref<Font>> fallbacks;

private:
    std::unique_ptr<Typeface> face;
    bool searched = false;
};

}  // namespace Tarnwick
