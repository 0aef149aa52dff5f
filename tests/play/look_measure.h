#pragma once

#include <string>
#include <vector>

#include "play/play_world.h"

namespace Tarnwick {

/// The contrast of a colour against another, as the web's accessibility guidelines count it: from 1 (the
/// same) to 21 (black on white).
float ContrastRatio(Color a, Color b);

/// How far apart two colours look: CIEDE2000 in CIELAB, where about 2 is the least step that an eye tells.
float ColourDistance(Color a, Color b);

/// A text as the screen shows it, against what is drawn behind its glyphs.
struct TextContrast {
    std::string path;
    std::string text;
    Color fill;
    float lowest = 0;   ///< Against the lightest (or darkest) twentieth of what lies behind its glyphs.
    float typical = 0;  ///< The median.
    int pixels = 0;     ///< Glyph pixels measured; 0 when none could be told from the background.
};

/// Something that flies in play, against the sky and the planet behind it.
struct ObjectDistance {
    std::string what;
    Color colour;          ///< Its mean colour as drawn over the sky.
    float fromSky = 0;     ///< The median distance of its own pixels from the sky that they cover.
    float fromPlanet = 0;  ///< The same over the planet; 0 when no place on the screen lies wholly over it.
    int pixels = 0;        ///< Its own pixels over the sky.
};

/// The texts on the screen, from drawn pictures of the next frames: once with all, once with the texts'
/// fills taken away (their outlines and plates stay). Saves the first as `<name>.png` when pictures are
/// wanted.
std::vector<TextContrast> MeasureTexts(PlayWorld& game, const std::string& name);

/// The ship's look, one of each enemy, each hostile shot and a grain of stardust, put over the sky and over
/// the planet, each against a picture of the same frame without them (the interface hidden in both). The
/// game must be in play, with the ship alive.
std::vector<ObjectDistance> MeasureObjects(PlayWorld& game, const std::string& name);

/// Makes the next scene that opens take this theme, as a player who has switched the random look off.
void ChooseTheme(PlayWorld& game, int theme);

/// The theme in force.
std::string ThemeName(PlayWorld& game);

}  // namespace Tarnwick
