#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/core/maths.h"

namespace Tarnwick {

class BoolVariable;
class IntVariable;
class Material;
class Texture;

// What is drawn refers to these three, and a theme writes into them.

class ColorData : public Asset {
public:
    static void Describe(Type<ColorData>& type);
    Color color;
};

class MaterialData : public Asset {
public:
    static void Describe(Type<MaterialData>& type);
    Ref<Material> material;
};

class TextureSO : public Asset {
public:
    static void Describe(Type<TextureSO>& type);
    Ref<Texture> image;
};

/// One look of the whole game.
class ThemeObject : public Asset {
public:
    static void Describe(Type<ThemeObject>& type);

    void SetPlayerShipColor(Material& target) const;
    void SetEnemyShipColor(Material& target) const;
    void SetAsteroidColor(Material& target) const;
    static void SetColorsUnlitFresnel(Material& target, Color base, Color vertex, Color fresnel, Color flash);
    void SetUISpriteColor() const;

    std::string themeName;

    Ref<Material> playerShipMaterial;
    Color playerBaseColor, playerVertextColor01, playerFresnelColor, playerFlashColor;

    Ref<Material> material;  ///< Of the portraits, set from the five values below.
    Color baseColor;
    Color tint;
    float brightness = 0;
    float saturation = 0;
    float contrast = 0;

    Ref<Material> enemyShipMaterial;
    Color enemyBaseColor, enemyVertextColor01, enemyFresnelColor, enemyFlashColor;

    Ref<Material> asteroidMaterial;
    Color asteroidBaseColor, asteroidVertextColor01, asteroidFresnelColor, asteroidFlashColor;

    Ref<Material> backgroundAsteroidMaterial;
    Color collectables;
    Ref<Material> planetMaterial;
    Ref<Material> backgroundMaterial;
    Ref<TextureSO> backgroundTexture;

    Color playerEnergyColor, menuButtonColor, menuButtonColor_Alt, menuButtonSelectedColor, hudFill,
        hudBorder;
    Color colorMain, colorSecondary, colorAlt01, colorAlt02, colorAlt03, colorAlt04;
};

/// The themes, and the shared materials and colours into which the chosen one is written.
class ThemeData : public Asset {
public:
    static void Describe(Type<ThemeData>& type);

    std::string Problem() const override;

    void UpdateThemeNumber(int themeNumber);

    /// Applies the theme at `currentThemeNum`; an index outside the list becomes 0.
    void UpdateThemeVariables();

    Ref<ThemeObject> currentTheme;
    Ref<IntVariable> currentThemeNum;
    Ref<BoolVariable> randomTheme;
    std::vector<Ref<ThemeObject>> themeObjects;

    Ref<MaterialData> playerShip, enemyShip, asteroid, backgroundAsteroid, planet;
    Ref<ColorData> playerEnergyColor, menuButtonColor, menuButtonColor_Alt, menuButtonSelectedColor, hudFill,
        hudBorder, collectables, colorMain, colorSecondary, colorAlt01, colorAlt02, colorAlt03, colorAlt04;
};

}  // namespace Tarnwick
