/*
 * Carries shared theme assets to the things that show them: materials to meshes, colours to
 * images, texts and sprites, and the theme number to a gradient-map material. The interface
 * components share one pattern: each finds its target, and UpdateUIColor copies the colour of the
 * bound ColorData onto it. Swapping or resetting the colour changes the binding and then calls the
 * same method. The image and the text also compare colours each frame, to catch changes made
 * elsewhere.
 */
#include "game/presentation/themes/color_settings.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/records/themes.h"
#include "game/framework/variables.h"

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
    // Emptied first, so that the list holds just what this search finds.
    meshes.clear();
    Owner().CollectInChildren(meshes);
    for (MeshRenderer* mesh : meshes) mesh->SetMaterial(materialObject->material);
}

void ColorSettingsUI::Describe(Type<ColorSettingsUI>& type) {
    type.Field("colorData", &ColorSettingsUI::colorData, Required)
        .Operation("ChangeColorData", &ColorSettingsUI::ChangeColorData,
                   MayBeWired("a response that shows a selected state"))
        .Operation("ResetColorData", &ColorSettingsUI::ResetColorData,
                   MayBeWired("a response that returns to the original colour"))
        .Operation("UpdateUIColor", &ColorSettingsUI::UpdateUIColor);
}

void ColorSettingsUI::OnCreate() {
    // Kept this early so that a reset before OnStart has a colour to return to.
    originalColorData = colorData;
}

void ColorSettingsUI::OnStart() {
    UpdateUIColor();
    // Taken again, so a colour swapped in between creation and start becomes the one that
    // ResetColorData restores.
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
    // This is the squared distance, so the limit is a distance of 0.00001. A single 8-bit step in
    // one channel, 1/255 or about 0.0039, squares to about 0.000015 and counts as a difference.
    return glm::dot(difference, difference) >= 1e-10f;
}

void ColorSettingsUIImage::OnStart() {
    // The image must be found before the update, which does nothing without it.
    image = Owner().GetInChildren<Image>();
    UpdateUIColor();
    originalColorData = colorData;
}

void ColorSettingsUIImage::OnFrame() {
    // Both sides are read afresh, so a new colour in the shared asset is picked up just as a
    // repainted image is.
    if (image && colorData && ColorsDiffer(image->color, colorData->color)) UpdateUIColor();
}

void ColorSettingsUIImage::UpdateUIColor() {
    if (image && colorData) image->SetColor(colorData->color);
}

void ColorSettingsUIText::OnCreate() {
    text = Owner().Get<Text>();
    UpdateUIColor();
}

void ColorSettingsUIText::OnStart() {
    UpdateUIColor();
    originalColorData = colorData;
}

void ColorSettingsUIText::OnEnable() {
    UpdateUIColor();
}

void ColorSettingsUIText::OnFrame() {
    // textColorSet is a latch: after one correction this check stops for good, and later changes
    // reach the text through OnEnable, ChangeColorData, ResetColorData or a direct UpdateUIColor.
    if (textColorSet || !text || !colorData || !ColorsDiffer(text->color, colorData->color)) return;
    Log::Info("text color changed");
    UpdateUIColor();
    textColorSet = true;
}

void ColorSettingsUIText::UpdateUIColor() {
    if (text && colorData) text->SetColor(colorData->color);
}

void ColorSettingsSpriteRenderer::OnStart() {
    sprite = Owner().GetInChildren<SpriteRenderer>();
    UpdateUIColor();
    originalColorData = colorData;
}

void ColorSettingsSpriteRenderer::UpdateUIColor() {
    if (sprite && colorData) sprite->SetColor(colorData->color);
}

void GradientMap_SetImage::Describe(Type<GradientMap_SetImage>& type) {
    type.Field("image", &GradientMap_SetImage::image)
        .Field("themeNum", &GradientMap_SetImage::themeNum, Required);
}

void GradientMap_SetImage::OnStart() {
    // An image bound in the content wins over the one on the object.
    if (!image) image = Owner().Get<Image>();
}

void GradientMap_SetImage::OnFrame() {
    if (!image || !image->material) return;
    image->material->SetTexture("Image", image->sprite);
    image->material->SetInt("ThemeNumber", themeNum->value);
}

}  // namespace Tarnwick
