#pragma once

#include <array>
#include <vector>

#include "engine/input/controls.h"
#include "engine/scene/component.h"

namespace Tarnwick {

class Image;
class Light;
class Material;
class MeshRenderer;
class Text;
class Texture;

/// Ten lighting themes for teaser captures of the first-generation stage: backdrop and sky, the two lights,
/// fog, the HUD and the ship, enemy and asteroid materials. The number keys 1 to 9 and 0 pick them.
class TeaserManager : public Component {
public:
    static void Describe(Type<TeaserManager>& type);

    void OnStart() override { LightSettings(); }
    void OnFrame() override;

    /// Finds the scene's parts by name and applies theme 0.
    void LightSettings();
    void SetLighting(int i);

    Ref<MeshRenderer> background;
    std::vector<Ref<Texture>> textures;
    std::vector<Color> backgroundFogColor;
    std::array<Ref<Light>, 2> lights;
    std::vector<Color> lightTopColor;
    std::vector<float> lightTopIntensity;
    std::vector<Color> lightBottomColor;
    std::vector<float> lightBottomIntensity;
    std::vector<Color> player01Colors;
    std::vector<Color> enemy01Colors;
    Ref<Material> player01Material;
    Ref<Material> enemyMaterial;
    std::vector<Color> asteroidColor;
    std::vector<Color> asteroidColorBG;
    std::vector<Color> asteroidColorFG;
    Ref<Material> asteroidMaterial;
    Ref<Material> asteroidMaterialForeground;
    Ref<Material> asteroidMaterialBackground;
    Ref<Text> scoreUI;
    std::array<Ref<Image>, 2> energyUI;
    std::vector<Color> uiColor;
    static constexpr std::array keyCodes{Key::Num1, Key::Num2, Key::Num3, Key::Num4, Key::Num5,
                                         Key::Num6, Key::Num7, Key::Num8, Key::Num9, Key::Num0};
    int activeTheme = 0;
};

}  // namespace Tarnwick
