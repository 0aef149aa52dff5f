/*
 * Applies a numbered lighting theme to the scene. LightSettings looks the scene's parts up by
 * name, stores the ones it finds and ends by applying theme 0; after that OnFrame applies another
 * theme when a number key is pressed and developer mode is on. Both go through SetLighting, which
 * uses one index into parallel lists of textures, colours and intensities. The lists may differ in
 * length, since each read is bounds-checked and has its own fallback.
 */
#include "game/legacy/first_generation/teaser_manager.h"

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/developer_mode.h"

namespace Tarnwick {
namespace {

constexpr std::string_view kMainColor = "_BaseColor";
constexpr std::string_view kMainTexture = "_MainTex";

// An index below 0 or past the end gives `fallback`: with three values, 2 reads the last and 3
// falls back. T is deduced from the vector, so callers can pass `{}` for an empty value.
template <class T>
T At(const std::vector<T>& values, int i, T fallback) {
    return i >= 0 && i < static_cast<int>(values.size()) ? values[i] : fallback;
}

// Gives null when no object has the name, so callers need a single test before using the part.
template <class T>
T* PartOf(std::string_view name) {
    Object* object = TheWorld().Find(name);
    return object ? object->Get<T>() : nullptr;
}

}  // namespace

void TeaserManager::Describe(Type<TeaserManager>& type) {
    type.Field("background", &TeaserManager::background)
        .Field("textures", &TeaserManager::textures)
        .Field("backgroundFogColor", &TeaserManager::backgroundFogColor)
        .Field("lights", &TeaserManager::lights)
        .Field("lightTopColor", &TeaserManager::lightTopColor)
        .Field("lightTopIntensity", &TeaserManager::lightTopIntensity)
        .Field("lightBottomColor", &TeaserManager::lightBottomColor)
        .Field("lightBottomIntensity", &TeaserManager::lightBottomIntensity)
        .Field("player01Colors", &TeaserManager::player01Colors)
        .Field("enemy01Colors", &TeaserManager::enemy01Colors)
        .Field("player01Material", &TeaserManager::player01Material)
        .Field("enemyMaterial", &TeaserManager::enemyMaterial)
        .Field("asteroidColor", &TeaserManager::asteroidColor)
        .Field("asteroidColorBG", &TeaserManager::asteroidColorBG)
        .Field("asteroidColorFG", &TeaserManager::asteroidColorFG)
        .Field("asteroidMaterial", &TeaserManager::asteroidMaterial)
        .Field("asteroidMaterialForeground", &TeaserManager::asteroidMaterialForeground)
        .Field("asteroidMaterialBackground", &TeaserManager::asteroidMaterialBackground)
        .Field("scoreUI", &TeaserManager::scoreUI)
        .Field("energyUI", &TeaserManager::energyUI)
        .Field("uiColor", &TeaserManager::uiColor)
        .Operation("LightSettings", &TeaserManager::LightSettings)
        .Operation("SetLighting", &TeaserManager::SetLighting)
        .CarriedBy("first_generation", "which switches the lighting for teaser captures");
}

void TeaserManager::LightSettings() {
    // A lookup that fails leaves the field alone, so a reference already held there survives a
    // scene that lacks the named object.
    if (auto* found = PartOf<MeshRenderer>("Background")) {
        background = found;
        if (Material* material = background->OwnMaterial())
            material->SetTexture(kMainTexture, At(textures, 0, {}));
    }
    if (auto* found = PartOf<Light>("Light Top")) lights[0] = found;
    if (auto* found = PartOf<Light>("Light Bottom")) lights[1] = found;
    if (auto* found = PartOf<Text>("ScoreUI")) scoreUI = found;
    if (auto* found = PartOf<Image>("EnergyBar L")) energyUI[0] = found;
    if (auto* found = PartOf<Image>("EnergyBar R")) energyUI[1] = found;
    // This has to come last, because SetLighting writes through the references gathered above.
    SetLighting(0);
}

void TeaserManager::OnFrame() {
    // The number keys are a developer's: without `--dev` they are left to the game.
    const DeveloperMode* developer = TheWorld().FindService<DeveloperMode>();
    if (!developer || !developer->on) return;
    const Input& input = Use<Input>();
    // The position in keyCodes is the theme index, not the digit: Num1 gives 0 and Num0, last in
    // the array, gives 9. Reordering the array changes which theme a key picks.
    for (std::size_t i = 0; i < keyCodes.size(); ++i) {
        if (input.Pressed(keyCodes[i])) SetLighting(static_cast<int>(i));
    }
}

// Can be called with any index. Each part is skipped when its reference is empty, so a partly
// filled scene still takes the rest of the theme.
void TeaserManager::SetLighting(int i) {
    activeTheme = i;
    Texture* texture = At(textures, i, {});
    if (background) {
        if (Material* material = background->OwnMaterial()) material->SetTexture(kMainTexture, texture);
    }
    Environment& environment = Use<Graphics>().environment;
    if (environment.sky) environment.sky->SetTexture(kMainTexture, texture);
    if (lights[0]) {
        lights[0]->color = At(lightTopColor, i, kWhite);
        lights[0]->intensity = At(lightTopIntensity, i, 1.0f);
    }
    if (lights[1]) {
        lights[1]->color = At(lightBottomColor, i, kWhite);
        lights[1]->intensity = At(lightBottomIntensity, i, 1.0f);
    }
    // The fallback is the present fog colour, so a theme with no entry keeps the fog of the one
    // before it. The lights and the HUD go to white instead, and the lights' intensity to 1.
    environment.fogColor = At(backgroundFogColor, i, environment.fogColor);
    const Color ui = At(uiColor, i, kWhite);
    if (scoreUI) scoreUI->color = ui;
    for (Image* bar : energyUI) {
        if (bar) bar->color = ui;
    }
    // As with the fog, a material whose list has no entry for this theme is given back the colour
    // it already has.
    const auto paint = [&](Material* material, const std::vector<Color>& colors) {
        if (material) material->SetColor(kMainColor, At(colors, i, material->GetColor(kMainColor)));
    };
    paint(player01Material, player01Colors);
    paint(enemyMaterial, enemy01Colors);
    paint(asteroidMaterial, asteroidColor);
    paint(asteroidMaterialForeground, asteroidColorFG);
    paint(asteroidMaterialBackground, asteroidColorBG);
}

}  // namespace Tarnwick
