#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class Weapon;

/// Holds a ship's weapons and passes the trigger to the active one.
class WeaponController : public Component {
public:
    static void Describe(Type<WeaponController>& type);

    void OnStart() override;

    void FireWeapon(bool shooting);
    void SetActiveWeapon(int weaponNum);
    void Spawn();

    std::vector<Ref<Object>> weaponList{1};
    int activeWeaponNum = 0;

    Ref<Object> activeWeapon;
    Ref<Weapon> weapon;
};

}  // namespace Tarnwick
