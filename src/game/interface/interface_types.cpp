/*
 * Enters the interface's component classes in the registry that the caller passes in, one Add for
 * each class, grouped by the part of the interface they serve. The function keeps no state, and
 * the registry must outlive the call because it is taken by reference.
 */
#include "game/interface/interface_types.h"

#include "engine/content/type.h"
#include "game/interface/hud/hud_elements.h"
#include "game/interface/layout/layout_helpers.h"
#include "game/interface/loadout/loadout_manager.h"
#include "game/interface/menus/modular_ui_menu.h"
#include "game/interface/menus/ui_button_custom.h"
#include "game/interface/rounds/end_of_round.h"
#include "game/interface/settings/settings_manager.h"
#include "game/interface/settings/ui_menu_graphics.h"
#include "game/interface/settings/while_selected.h"
#include "game/interface/tweens/animation_controller.h"
#include "game/interface/tweens/animation_hooks.h"

namespace Tarnwick {

// Add takes the class as a template argument, so a new component needs both its header above and
// its own Add here. Add returns something that the next Add can be called on, so how the calls are
// split into chains is a matter of grouping alone.
void RegisterInterfaceTypes(TypeRegistry& types) {
    // Menus
    types.Add<ModularUIMenu>().Add<UIMenuGeneric>();
    types.Add<UIButtonCustom>().Add<UIButtonImage>().Add<UITextCustom>().Add<UITouchArea>();
    types.Add<ButtonEventsAndActions>();

    // Settings
    types.Add<SettingsManager>().Add<UIMenuGraphics>().Add<UIMenuResolution>().Add<UIButtonResolution>();
    types.Add<UIMenuAudio>().Add<UIButtonLanguage>().Add<UIMenuLanguage>().Add<WhileSelected>();

    // Loadout
    types.Add<LoadoutManager>().Add<UpdateLoadoutInfo>().Add<UILoadoutHeader>().Add<StardustDisplay>();

    // HUD
    types.Add<Score>()
        .Add<UIAbilityIcon>()
        .Add<UICameraShake>()
        .Add<UICharacterCockpit>()
        .Add<UITextRepeater>();

    // End of round, credits and links
    types.Add<UIMenuEndOfRound>().Add<UICreditsMenu>().Add<UIMenuURL>().Add<VersionNumber>();

    // Layout
    types.Add<PreferLayoutGroup>().Add<RefreshUI>().Add<ContentFitterRefresh>().Add<LoadingIconSpin>();

    // Tweens
    types.Add<AnimationController>().Add<AnimationList>().Add<AnimationEventTrigger>();
    types.Add<AnimationSetActive>().Add<SimpleDisable>();
}

}  // namespace Tarnwick
