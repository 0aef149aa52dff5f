#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class ColorData;
class Image;
class IntVariable;
class MaterialData;
class MeshRenderer;
class Renderer;
class SpriteRenderer;
class Text;

/// Gives every mesh below it the material that a shared asset names, so that a theme reaches it.
class ColorSettings : public Component {
public:
    static void Describe(Type<ColorSettings>& type);

    void OnStart() override;

    /// Looks for the meshes again, so that those added since take the material too.
    void UpdateColor();

    Ref<MaterialData> materialObject;
    Ref<MeshRenderer> meshRenderer;
    std::vector<Ref<MeshRenderer>> meshes;
    bool onAwake = false;
};

/// Gives a part of the interface a shared colour, which code may swap for another and back.
class ColorSettingsUI : public Component {
public:
    static void Describe(Type<ColorSettingsUI>& type);

    void OnCreate() override;
    void OnStart() override;

    /// Puts `colorData`'s colour on the target.
    virtual void UpdateUIColor() = 0;

    virtual void ChangeColorData(ColorData* newColorData);
    virtual void ResetColorData();

    Ref<ColorData> colorData;          ///< The colour in force.
    Ref<ColorData> originalColorData;  ///< The colour to return to.
};

/// True if the two colours differ by more than rounding.
bool ColorsDiffer(Color a, Color b);

/// Colours the first image in its object or below, and keeps it in that colour whatever else paints it.
class ColorSettingsUIImage : public ColorSettingsUI {
public:
    void OnStart() override;
    void OnFrame() override;
    void UpdateUIColor() override;

    Ref<Image> image;
};

/// Colours the text on its object as it is made, starts and is enabled, and corrects it once more the first
/// time that something else has changed it.
class ColorSettingsUIText : public ColorSettingsUI {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    void UpdateUIColor() override;

    Ref<Text> text;
    bool textColorSet = false;
};

/// Colours the first sprite in its object or below, once it starts and whenever it is told to.
class ColorSettingsSpriteRenderer : public ColorSettingsUI {
public:
    void OnStart() override;
    void UpdateUIColor() override;

    Ref<SpriteRenderer> sprite;
};

/// Feeds an interface image's picture and the theme in force to its gradient-map material every frame.
class GradientMap_SetImage : public Component {
public:
    static void Describe(Type<GradientMap_SetImage>& type);

    void OnStart() override;
    void OnFrame() override;

    Ref<Renderer> imageRenderer;
    Ref<Image> image;
    Ref<IntVariable> themeNum;
};

}  // namespace Tarnwick
