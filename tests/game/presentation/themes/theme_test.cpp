/*
 * Follows a theme from its choice to the things that show it: meshes, sprites, interface images,
 * text and the gradient material. The theme data picks one of its theme objects by number and
 * refreshes shared materials and colours, and binder components on the scene's objects copy those
 * to their renderers. Binders differ in when they do so, which is what the tests pin down: when
 * asked, every frame, or once. The last test needs no scene and compares the shipped palettes with
 * each other.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/records/themes.h"
#include "game/framework/stage/seed_data.h"
#include "game/presentation/themes/color_settings.h"
#include "game/presentation/themes/set_theme.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

// Most binders sit on a parent and colour the renderers below it; the label and the portrait carry
// theirs on the same object.
const char* const kScene = R"(
- name: Look
  components: {SetTheme: {themeData: Themes, global: Globals}}
- name: Planet
  components: {ColorSettings: {materialObject: PlanetMaterial}}
  children:
    - {name: Near, components: {MeshRenderer: {mesh: models/planet.obj}}}
    - {name: Far, components: {MeshRenderer: {mesh: models/planet.obj}}}
- name: Pickup
  components: {ColorSettingsSpriteRenderer: {colorData: Collectables}}
  children: [{name: Glow, components: {SpriteRenderer: {sprite: art/effects/glow.svg}}}]
- name: Canvas
  components: {Canvas: {}}
  children:
    - name: Bar
      components: {ColorSettingsUIImage: {colorData: HudFill}}
      children: [{name: Fill, components: {Image: {}}}]
    - name: Label
      components: {Text: {text: Wave 3, font: FontBold}, ColorSettingsUIText: {colorData: ColorMain}}
    - name: Portrait
      components:
        Image: {sprite: art/pilots/olly.svg, material: ThemedGradientMap}
        GradientMap_SetImage: {themeNum: CurrentThemeNum}
)";

ContentSource Scene() {
    // The scene goes by the name that ChosenTheme opens again after it has set its variables.
    return ShippedContent({{"scenes/test.yaml", kScene}});
}

/// Starts a world whose look is chosen by this seed, or by the last theme if `random` is off.
int ChosenTheme(bool random, int seed, int lastTheme = 0) {
    // A new world for each call, so that no choice carries over from the one before.
    TestWorld world(Scene());
    // These are set before the scene is opened, as the choice is made when it starts; setting them
    // later would test the values that the content came with.
    world.GetAsset<BoolVariable>("RandomTheme").value = random;
    world.GetAsset<SeedData>("Seed").seed = seed;
    world.GetAsset<IntVariable>("CurrentThemeNum").value = lastTheme;
    world.OpenScene("test");
    world.RunFrames();
    // The number and the theme object must agree, whichever way the choice was made.
    EXPECT_EQ(world.GetAsset<ThemeData>("Themes").currentTheme,
              world.GetAsset<ThemeData>("Themes")
                  .themeObjects[world.GetAsset<IntVariable>("CurrentThemeNum").value]);
    return world.GetAsset<IntVariable>("CurrentThemeNum").value;
}

TEST(SetTheme, KeepsTheLastThemeOrLetsTheSeedChoose) {
    // Covers both ends of the list of eight, 0 and 7, and one between.
    for (const int last : {0, 5, 7}) EXPECT_EQ(ChosenTheme(false, 1, last), last);
    std::set<int> chosen;
    for (int seed = 1; seed <= 40; ++seed) {
        const int theme = ChosenTheme(true, seed);
        // The same seed in a second world must give the same theme, so the choice may not rest on
        // anything but the seed.
        EXPECT_EQ(ChosenTheme(true, seed), theme);
        chosen.insert(theme);
    }
    // The set drops repeats, so a size of 8 means that forty seeds reach every theme. A choice
    // that leaves one out fails here even if it is repeatable.
    EXPECT_EQ(chosen.size(), 8u);
}

TEST(ColorSettings, GivesEveryMeshTheSharedMaterialAgainWhenAsked) {
    TestWorld world(Scene());
    ThemeData& themes = world.GetAsset<ThemeData>("Themes");
    // Turned off before the first frame, so that the theme at the start doesn't depend on the
    // seed.
    themes.randomTheme->value = false;
    world.RunFrames();
    // Kept as a plain pointer to tell whether the theme change below really brings another
    // material.
    Material* first = themes.planet->material;
    EXPECT_EQ(world.Get<MeshRenderer>("Planet/Near").SharedMaterial(), first);
    EXPECT_EQ(world.Get<MeshRenderer>("Planet/Far").SharedMaterial(), first);

    themes.UpdateThemeNumber(3);
    Object& added = world.CreateObject("Moon", &world.At("Planet"));
    // Gets no material of its own. It joins after the first colouring, so it can only be reached
    // if UpdateColor looks through the children again.
    added.Add<MeshRenderer>();
    world.Get<ColorSettings>("Planet").UpdateColor();
    // Without this the loop below could pass with the old material still on the first two meshes.
    EXPECT_NE(themes.planet->material.Get(), first);
    for (const char* path : {"Planet/Near", "Planet/Far", "Planet/Moon"})
        EXPECT_EQ(world.Get<MeshRenderer>(path).SharedMaterial(), themes.planet->material.Get()) << path;
}

TEST(ColorSettingsUI, ASwappedColourGoesBackToTheOneItStartedWith) {
    TestWorld world(Scene());
    world.RunFrames();
    auto& binder = world.Get<ColorSettingsSpriteRenderer>("Pickup");
    const SpriteRenderer& glow = world.Get<SpriteRenderer>("Pickup/Glow");
    const Color bound = world.GetAsset<ColorData>("Collectables").color;
    // The sprite has taken the bound colour by the end of the first frame; the swaps below take
    // effect within the call, with no frame between.
    EXPECT_EQ(glow.color, bound);

    binder.ChangeColorData(&world.GetAsset<ColorData>("MenuButtonSelectedColor"));
    EXPECT_EQ(glow.color, world.GetAsset<ColorData>("MenuButtonSelectedColor").color);
    binder.ResetColorData();
    EXPECT_EQ(glow.color, bound);
    // The tolerance lies between these two: a difference of 0.0001 in one channel counts, and one
    // of 0.000001 does not.
    EXPECT_TRUE(ColorsDiffer(kWhite, {1, 1, 1, 0.9999f}));
    EXPECT_FALSE(ColorsDiffer(kWhite, {1, 1, 1, 0.999999f}));
}

TEST(ColorSettingsUI, AnImageKeepsItsBoundColourAndATextIsCorrectedOnce) {
    TestWorld world(Scene());
    ThemeData& themes = world.GetAsset<ThemeData>("Themes");
    themes.randomTheme->value = false;
    world.RunFrames();
    Image& fill = world.Get<Image>("Canvas/Bar/Fill");
    Text& label = world.Get<Text>("Canvas/Label");
    EXPECT_EQ(fill.color, themes.hudFill->color);
    EXPECT_EQ(label.color, themes.colorMain->color);

    // A new theme reaches the image within a frame, but the text only by its one correction.
    themes.UpdateThemeNumber(4);
    world.RunFrames();
    EXPECT_EQ(fill.color, themes.hudFill->color);
    EXPECT_EQ(label.color, themes.colorMain->color);
    // The count shows that the text was put right by its single correction, which is now used up.
    EXPECT_EQ(world.log.Count("text color changed"), 1);
    themes.UpdateThemeNumber(6);
    // The white stands for a colour set by other code; the image's binder writes over it in the
    // next frame.
    fill.SetColor(kWhite);
    world.RunFrames();
    EXPECT_EQ(fill.color, themes.hudFill->color);
    // The label still shows theme 4, as nothing corrects it a second time. Switching its object
    // off and on makes it take the current colour.
    EXPECT_NE(label.color, themes.colorMain->color);
    world.At("Canvas/Label").SetActive(false);
    world.At("Canvas/Label").SetActive(true);
    EXPECT_EQ(label.color, themes.colorMain->color);

    auto& binder = world.Get<ColorSettingsUIImage>("Canvas/Bar");
    binder.ChangeColorData(&world.GetAsset<ColorData>("MenuButtonSelectedColor"));
    // The swapped colour must survive a frame, in which the binder would otherwise put the theme's
    // colour back.
    world.RunFrames();
    EXPECT_EQ(fill.color, world.GetAsset<ColorData>("MenuButtonSelectedColor").color);
    binder.ResetColorData();
    EXPECT_EQ(fill.color, themes.hudFill->color);
}

TEST(GradientMap_SetImage, FeedsThePictureAndTheThemeToTheMaterial) {
    TestWorld world(Scene());
    world.GetAsset<BoolVariable>("RandomTheme").value = false;
    world.GetAsset<IntVariable>("CurrentThemeNum").value = 5;
    world.RunFrames();
    const Image& portrait = world.Get<Image>("Canvas/Portrait");
    // The shader gets its picture from the material, so this must be the very sprite that the
    // image shows.
    EXPECT_EQ(portrait.material->GetTexture("Image"), portrait.sprite.Get());
    EXPECT_EQ(portrait.material->GetFloat("ThemeNumber"), 5);
    world.GetAsset<ThemeData>("Themes").UpdateThemeNumber(2);
    world.RunFrames();
    // The number is followed from frame to frame, not just read once at the start.
    EXPECT_EQ(portrait.material->GetFloat("ThemeNumber"), 2);
}

/// How far apart two colours look, roughly: 0 for the same, about 1.7 for black and white.
float Apart(Color a, Color b) {
    // Alpha is left out, and 1.7 is the square root of 3. Two greys of 0.5 and 0.3 are about 0.35
    // apart.
    return glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b));
}

TEST(Themes, EachHasItsOwnPaletteInWhichTheActorsStandOut) {
    // Only assets are read here, so the test opens no scene and runs no frames.
    TestWorld world(ShippedContent());
    const ThemeData& themes = world.GetAsset<ThemeData>("Themes");
    ASSERT_EQ(themes.themeObjects.size(), 8u);
    std::set<std::string> names, skies, planets;
    for (const ThemeObject* theme : themes.themeObjects) {
        SCOPED_TRACE(theme->themeName);
        names.insert(theme->themeName);
        // Stops the test at a theme with a material missing, since the lines below dereference
        // them.
        ASSERT_TRUE(theme->backgroundMaterial && theme->planetMaterial && theme->backgroundAsteroidMaterial);
        const Color top = theme->backgroundMaterial->GetColor("_TopColor");
        const Color bottom = theme->backgroundMaterial->GetColor("_BottomColor");
        // The key is made from the top colour alone, so two themes with the same top count as one
        // sky even if their bottoms differ.
        skies.insert(fmt::format("{} {} {}", top.r, top.g, top.b));
        planets.insert(theme->planetMaterial->name);

        const Color player = theme->playerBaseColor, enemy = theme->enemyBaseColor,
                    dust = theme->collectables;
        // The player and the enemy must be told apart at a glance, as must the enemy and the dust;
        // the player and the dust may be closer.
        EXPECT_GT(Apart(player, enemy), 0.4f);
        EXPECT_GT(Apart(enemy, dust), 0.4f);
        EXPECT_GT(Apart(player, dust), 0.2f);
        for (const Color sky : {top, bottom}) {
            // Six pairs for each theme, three actors against both ends of the sky. With greys, an
            // actor of 0.5 passes before a sky of 0.3, at 0.35, but fails before one of 0.35, at
            // 0.26.
            for (const Color actor : {player, enemy, dust}) EXPECT_GT(Apart(actor, sky), 0.3f);
        }
    }
    EXPECT_EQ(names.size(), 8u);
    EXPECT_EQ(skies.size(), 8u);
    EXPECT_EQ(planets.size(), 8u);
}

}  // namespace
}  // namespace Tarnwick
