#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class FloatVariable;
class GlobalGameVariables;
class Image;
class ThemeData;

/// The HUD's energy bar, filled by the player's energy and flashing while that is at a quarter or less;
/// and an optional overheat bar.
class UIManager : public Component {
public:
    static void Describe(Type<UIManager>& type);

    void OnStart() override;
    void OnFrame() override;

    Ref<GlobalGameVariables> global;
    Ref<ThemeData> themeData;
    Ref<Image> energyBar;
    Color energyBarStartColor = kWhite;
    Ref<Image> overheatBar;
    Color overheatBarStartColor = kWhite;
    Ref<FloatVariable> overheatMax;
    Ref<FloatVariable> overheatCurrent;
    Color flashColor = kWhite;
    bool lowEnergy = false;
    bool overheating = false;

private:
    Routine Flash();
    bool EnergyIsLow() const;
};

}  // namespace Tarnwick
