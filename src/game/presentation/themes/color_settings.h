#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class ColorData;
class MaterialData;
class MeshRenderer;
class SpriteRenderer;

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

/// Colours the first sprite in its object or below, once it starts and whenever it is told to.
class ColorSettingsSpriteRenderer : public ColorSettingsUI {
public:
    void OnStart() override;
    void UpdateUIColor() override;

    Ref<SpriteRenderer> sprite;
};

}  // namespace Tarnwick
