/*
 * Adds the presentation components to the type registry, handing the sound types to their own
 * function first.
 */
#include "game/presentation/presentation_types.h"

#include "engine/content/type.h"
#include "game/presentation/audio/sound_types.h"
#include "game/presentation/background/background_asteroids.h"
#include "game/presentation/background/set_background_texture.h"
#include "game/presentation/background/starfield.h"
#include "game/presentation/effects/flash.h"
#include "game/presentation/effects/screen_effects.h"
#include "game/presentation/themes/color_settings.h"
#include "game/presentation/themes/set_theme.h"

namespace Tarnwick {

void RegisterPresentationTypes(TypeRegistry& types) {
    RegisterSoundTypes(types);
    // The second type argument names the base class. Here and below, a base is added before the
    // types that name it; keep that order when adding more.
    types.Add<Flash>().Add<FlashSprite, Flash>();
    types.Add<SetTheme>().Add<ColorSettings>().Add<ColorSettingsUI>();
    // These declare no Describe of their own and share the one in ColorSettingsUI.
    types.Add<ColorSettingsUIImage, ColorSettingsUI>().Add<ColorSettingsUIText, ColorSettingsUI>();
    types.Add<ColorSettingsSpriteRenderer, ColorSettingsUI>().Add<GradientMap_SetImage>();
    types.Add<PostProcessing_LowLife>().Add<DepthOfFieldToggle>();
    types.Add<BackgroudObject>().Add<BackgroundAsteroidManager>().Add<SetBackgroundTexture>();
    types.Add<Starfield>();
}

}  // namespace Tarnwick
