/*
 * Settles the theme number once, as the scene starts. The theme data's own flag decides between
 * the number held in the global variables and a draw from the random generator. Either way the
 * result goes through UpdateThemeNumber.
 */
#include "game/presentation/themes/set_theme.h"

#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/records/themes.h"
#include "game/framework/stage/seed_data.h"

namespace Tarnwick {

void SetTheme::Describe(Type<SetTheme>& type) {
    type.Field("themeData", &SetTheme::themeData, Required)
        .Field("global", &SetTheme::global, Required)
        .Field("random", &SetTheme::random)
        .RunOrder(-100);  // Before the binders start and hand out the shared materials.
    type.CarriedBy("intro", "which chooses the visual theme as the scene starts")
        .CarriedBy("title", "which chooses the visual theme as the scene starts")
        .CarriedBy("game", "which chooses the visual theme as the scene starts");
}

void SetTheme::OnStart() {
    if (!themeData->randomTheme->value) {
        themeData->UpdateThemeNumber(global->currentThemeNum->value);
        return;
    }
    // Must come before the draw: the seed is reset first so that the number drawn follows from it
    // and not from earlier draws.
    global->SeedData->ResetSeed();
    themeData->UpdateThemeNumber(Rng().Int(0, static_cast<int>(themeData->themeObjects.size())));
}

}  // namespace Tarnwick
