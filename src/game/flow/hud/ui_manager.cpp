/*
 * Drives the energy and overheat bars from shared variables that it reads anew on each frame.
 * OnFrame sets the fill and starts the Flash routine when energy runs low; the routine then runs
 * on its own until energy recovers. The lowEnergy flag ties the two together, so that only one
 * routine blinks at a time.
 */
#include "game/flow/hud/ui_manager.h"

#include "engine/content/type.h"
#include "engine/ui/image.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/records/themes.h"
#include "game/framework/toolbox.h"

namespace Tarnwick {
namespace {

// With a maximum of 100, energy counts as low from 25 down, 25 included.
constexpr float kLowEnergyShare = 0.25f;
// Each colour is held this long, so a full blink takes 0.2 seconds.
constexpr float kFlashHalfPeriod = 0.1f;

}  // namespace

void UIManager::Describe(Type<UIManager>& type) {
    type.Field("global", &UIManager::global, Required)
        .Field("themeData", &UIManager::themeData, Required)
        .Field("energyBar", &UIManager::energyBar)
        .Field("energyBarStartColor", &UIManager::energyBarStartColor)
        .Field("overheatBar", &UIManager::overheatBar)
        .Field("overheatBarStartColor", &UIManager::overheatBarStartColor)
        .Field("overheatMax", &UIManager::overheatMax)
        .Field("overheatCurrent", &UIManager::overheatCurrent)
        .Field("flashColor", &UIManager::flashColor)
        .CarriedBy("game", "which fills the HUD's energy bar");
}

void UIManager::OnStart() {
    // A current theme overrides the colour set on the component; without one that colour stays.
    if (themeData->currentTheme) energyBarStartColor = themeData->currentTheme->hudFill;
    // The bar shows its normal colour from the first frame, not only after a blink.
    if (energyBar) energyBar->SetColor(energyBarStartColor);
}

bool UIManager::EnergyIsLow() const {
    return global->PlayerEnergy->Value <= kLowEnergyShare * global->PlayerMaxEnergy->Value;
}

void UIManager::OnFrame() {
    if (energyBar) {
        energyBar->SetFillAmount(global->PlayerEnergy->Value / global->PlayerMaxEnergy->Value);
        if (EnergyIsLow() && !lowEnergy) {
            lowEnergy = true;
            StartRoutine(Flash());
        }
    }
    if (overheatBar && overheatMax && overheatCurrent)
        overheatBar->SetFillAmount(overheatCurrent->Value / overheatMax->Value);
    // Needs a value above the maximum, not equal to it, and stays set once reached.
    if (overheatMax && overheatCurrent && !overheating && overheatCurrent->Value > overheatMax->Value)
        overheating = true;
}

// Energy is tested only between blinks, so the bar ends on its normal colour. Clearing the flag
// last lets the next drop start a new routine.
Routine UIManager::Flash() {
    while (EnergyIsLow()) {
        energyBar->SetColor(flashColor);
        co_await Toolbox::WaitForSeconds(kFlashHalfPeriod);
        energyBar->SetColor(energyBarStartColor);
        co_await Toolbox::WaitForSeconds(kFlashHalfPeriod);
    }
    lowEnergy = false;
}

}  // namespace Tarnwick
