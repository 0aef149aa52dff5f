/*
 * Writes the chosen theme into the shared materials and colours that drawing refers to.
 * UpdateThemeNumber stores an index in the shared variable currentThemeNum, and
 * UpdateThemeVariables turns that index into a ThemeObject and copies its values out. Ship, enemy
 * and asteroid materials are recoloured in place, background asteroid and planet materials are
 * replaced, and plain colours go through the kSharedColors table. The same table registers these
 * colours in two Describe methods, so content fields and copying stay in step. Problem names what
 * must be in place before a theme can be applied.
 */
#include "game/framework/records/themes.h"

#include "engine/content/type.h"
#include "engine/render/material.h"
#include "game/framework/variables.h"

namespace Tarnwick {
namespace {

/// A colour of a theme, and the shared asset of the same name that receives it.
struct SharedColor {
    // Registered as the field name in both ThemeObject and ThemeData, so renaming it changes how
    // content has to spell the field.
    std::string_view name;
    // This and `target` are pointers to members, not values, so one constexpr row works for
    // whichever theme and ThemeData are at hand.
    Color ThemeObject::*source;
    Ref<ColorData> ThemeData::*target;
};

// A new colour needs a Color in ThemeObject, a Ref<ColorData> in ThemeData and one row here; both
// Describe methods and UpdateThemeVariables then pick it up in their loops.
constexpr SharedColor kSharedColors[] = {
    {"playerEnergyColor", &ThemeObject::playerEnergyColor, &ThemeData::playerEnergyColor},
    {"menuButtonColor", &ThemeObject::menuButtonColor, &ThemeData::menuButtonColor},
    {"menuButtonColor_Alt", &ThemeObject::menuButtonColor_Alt, &ThemeData::menuButtonColor_Alt},
    {"menuButtonSelectedColor", &ThemeObject::menuButtonSelectedColor, &ThemeData::menuButtonSelectedColor},
    {"hudFill", &ThemeObject::hudFill, &ThemeData::hudFill},
    {"hudBorder", &ThemeObject::hudBorder, &ThemeData::hudBorder},
    {"collectables", &ThemeObject::collectables, &ThemeData::collectables},
    {"colorMain", &ThemeObject::colorMain, &ThemeData::colorMain},
    {"colorSecondary", &ThemeObject::colorSecondary, &ThemeData::colorSecondary},
    {"colorAlt01", &ThemeObject::colorAlt01, &ThemeData::colorAlt01},
    {"colorAlt02", &ThemeObject::colorAlt02, &ThemeData::colorAlt02},
    {"colorAlt03", &ThemeObject::colorAlt03, &ThemeData::colorAlt03},
    {"colorAlt04", &ThemeObject::colorAlt04, &ThemeData::colorAlt04},
};

}  // namespace

void ColorData::Describe(Type<ColorData>& type) {
    type.Field("color", &ColorData::color);
}

void MaterialData::Describe(Type<MaterialData>& type) {
    type.Field("material", &MaterialData::material);
}

void TextureSO::Describe(Type<TextureSO>& type) {
    type.Field("image", &TextureSO::image);
}

void ThemeObject::Describe(Type<ThemeObject>& type) {
    type.Field("themeName", &ThemeObject::themeName)
        .Field("playerShipMaterial", &ThemeObject::playerShipMaterial)
        .Field("playerBaseColor", &ThemeObject::playerBaseColor)
        .Field("playerVertextColor01", &ThemeObject::playerVertextColor01)
        .Field("playerFresnelColor", &ThemeObject::playerFresnelColor)
        .Field("playerFlashColor", &ThemeObject::playerFlashColor)
        .Field("material", &ThemeObject::material)
        .Field("baseColor", &ThemeObject::baseColor)
        .Field("tint", &ThemeObject::tint)
        .Field("brightness", &ThemeObject::brightness)
        .Field("saturation", &ThemeObject::saturation)
        .Field("contrast", &ThemeObject::contrast)
        .Field("enemyShipMaterial", &ThemeObject::enemyShipMaterial)
        .Field("enemyBaseColor", &ThemeObject::enemyBaseColor)
        .Field("enemyVertextColor01", &ThemeObject::enemyVertextColor01)
        .Field("enemyFresnelColor", &ThemeObject::enemyFresnelColor)
        .Field("enemyFlashColor", &ThemeObject::enemyFlashColor)
        .Field("asteroidMaterial", &ThemeObject::asteroidMaterial)
        .Field("asteroidBaseColor", &ThemeObject::asteroidBaseColor)
        .Field("asteroidVertextColor01", &ThemeObject::asteroidVertextColor01)
        .Field("asteroidFresnelColor", &ThemeObject::asteroidFresnelColor)
        .Field("asteroidFlashColor", &ThemeObject::asteroidFlashColor)
        .Field("backgroundAsteroidMaterial", &ThemeObject::backgroundAsteroidMaterial)
        .Field("planetMaterial", &ThemeObject::planetMaterial)
        .Field("backgroundMaterial", &ThemeObject::backgroundMaterial)
        .Field("backgroundTexture", &ThemeObject::backgroundTexture);
    for (const SharedColor& shared : kSharedColors) type.Field(shared.name, shared.source);
}

void ThemeObject::SetPlayerShipColor(Material& target) const {
    SetColorsUnlitFresnel(target, playerBaseColor, playerVertextColor01, playerFresnelColor,
                          playerFlashColor);
}

void ThemeObject::SetEnemyShipColor(Material& target) const {
    SetColorsUnlitFresnel(target, enemyBaseColor, enemyVertextColor01, enemyFresnelColor, enemyFlashColor);
}

void ThemeObject::SetAsteroidColor(Material& target) const {
    SetColorsUnlitFresnel(target, asteroidBaseColor, asteroidVertextColor01, asteroidFresnelColor,
                          asteroidFlashColor);
}

// Static, as it uses nothing of a theme but the colours passed in. Both ships and the asteroids go
// through these four property names, so their materials need the same set.
void ThemeObject::SetColorsUnlitFresnel(Material& target, Color base, Color vertex, Color fresnel,
                                        Color flash) {
    target.SetColor("_BaseColor", base);
    target.SetColor("_VertexColor01", vertex);
    target.SetColor("_FresnelColor", fresnel);
    target.SetColor("_FlashColor", flash);
}

// Writes into the theme's own material, unlike the methods above, which are given a target. A
// theme without one is allowed and changes nothing here.
void ThemeObject::SetUISpriteColor() const {
    if (!material) return;
    material->SetColor("_Color", baseColor);
    material->SetColor("_Tint", tint);
    material->SetFloat("_Brightness", brightness);
    material->SetFloat("_Contrast", contrast);
    material->SetFloat("_Saturation", saturation);
}

void ThemeData::Describe(Type<ThemeData>& type) {
    type.Field("currentTheme", &ThemeData::currentTheme)
        .Field("currentThemeNum", &ThemeData::currentThemeNum, Required)
        .Field("randomTheme", &ThemeData::randomTheme, Required)
        .Field("themeObjects", &ThemeData::themeObjects)
        .Field("playerShip", &ThemeData::playerShip, Required)
        .Field("enemyShip", &ThemeData::enemyShip, Required)
        .Field("asteroid", &ThemeData::asteroid, Required)
        .Field("backgroundAsteroid", &ThemeData::backgroundAsteroid, Required)
        .Field("planet", &ThemeData::planet, Required)
        .Operation("UpdateThemeNumber", &ThemeData::UpdateThemeNumber)
        .Operation("UpdateThemeVariables", &ThemeData::UpdateThemeVariables);
    // Required here but not in ThemeObject: there the colour is a plain value, while here it is a
    // reference that UpdateThemeVariables dereferences without a test.
    for (const SharedColor& shared : kSharedColors) type.Field(shared.name, shared.target, Required);
}

std::string ThemeData::Problem() const {
    if (themeObjects.empty()) return "themeObjects is empty";
    // Counts on the three references being set, which Describe marks as Required. The background
    // asteroid and the planet are left out, since their material is replaced and not written into.
    const bool canRecolour = playerShip->material && enemyShip->material && asteroid->material;
    return canRecolour ? "" : "playerShip, enemyShip and asteroid each need a material";
}

// The index has to be stored first, because UpdateThemeVariables reads it from there. With four
// themes, passing 3 applies the last one, while passing 4 applies the first and leaves 0 stored.
void ThemeData::UpdateThemeNumber(int themeNumber) {
    currentThemeNum->value = themeNumber;
    UpdateThemeVariables();
}

void ThemeData::UpdateThemeVariables() {
    // A reference, so that the correction below also reaches the shared variable and its other
    // readers see the index that was really applied.
    int& index = currentThemeNum->value;
    // An empty list has no valid index, not even 0, so at least one theme is a precondition;
    // Problem reports its absence.
    if (index < 0 || index >= std::ssize(themeObjects)) index = 0;
    currentTheme = themeObjects[index];
    const ThemeObject& theme = *currentTheme;

    // These three write into the existing materials, so whatever already refers to them takes on
    // the new colours.
    theme.SetPlayerShipColor(*playerShip->material);
    theme.SetEnemyShipColor(*enemyShip->material);
    theme.SetAsteroidColor(*asteroid->material);
    theme.SetUISpriteColor();
    // Here the reference itself changes, so a holder of the earlier material has to read it from
    // the MaterialData again.
    backgroundAsteroid->material = theme.backgroundAsteroidMaterial;
    planet->material = theme.planetMaterial;
    // `target` picks the reference in this object and `source` the colour in the theme; the
    // hudFill row amounts to hudFill->color = theme.hudFill. The ColorData object stays the same,
    // so references to it remain good.
    for (const SharedColor& shared : kSharedColors) (this->*shared.target)->color = theme.*shared.source;
}

}  // namespace Tarnwick
