#include "game/presentation/themes/color_settings.h"

#include "engine/content/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/records/themes.h"

namespace Tarnwick {

void ColorSettings::Describe(Type<ColorSettings>& type) {
    type.Field("materialObject", &ColorSettings::materialObject, Required)
        .Field("onAwake", &ColorSettings::onAwake)
        .Operation("UpdateColor", &ColorSettings::UpdateColor);
}

void ColorSettings::OnStart() {
    UpdateColor();
}

void ColorSettings::UpdateColor() {
    meshes.clear();
    Owner().CollectInChildren(meshes);
    for (MeshRenderer* mesh : meshes) mesh->SetMaterial(materialObject->material);
}

void ColorSettingsUI::Describe(Type<ColorSettingsUI>& type) {
    type.Field("colorData", &ColorSettingsUI::colorData, Required)
        .Operation("ChangeColorData", &ColorSettingsUI::ChangeColorData)
        .Operation("ResetColorData", &ColorSettingsUI::ResetColorData)
        .Operation("UpdateUIColor", &ColorSettingsUI::UpdateUIColor);
}

void ColorSettingsUI::OnCreate() {
    originalColorData = colorData;
}

void ColorSettingsUI::OnStart() {
    UpdateUIColor();
    originalColorData = colorData;
}

void ColorSettingsUI::ChangeColorData(ColorData* newColorData) {
    colorData = newColorData;
    UpdateUIColor();
}

void ColorSettingsUI::ResetColorData() {
    colorData = originalColorData;
    UpdateUIColor();
}

bool ColorsDiffer(Color a, Color b) {
    const Vec4 difference = a.ToVec4() - b.ToVec4();
    return glm::dot(difference, difference) >= 1e-10f;
}

void ColorSettingsSpriteRenderer::OnStart() {
    sprite = Owner().GetInChildren<SpriteRenderer>();
    UpdateUIColor();
    originalColorData = colorData;
}

void ColorSettingsSpriteRenderer::UpdateUIColor() {
    if (sprite && colorData) sprite->SetColor(colorData->color);
}

}  // namespace Tarnwick
