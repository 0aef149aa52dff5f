/*
 * Keeps one weapon of the list active and relays the trigger to it. SetActiveWeapon caches both
 * the object and its Weapon, which FireWeapon and Spawn then use.
 */
#include "game/combat/weapons/weapon_controller.h"

#include "engine/content/type.h"
#include "game/combat/weapons/weapon.h"

namespace Tarnwick {

void WeaponController::Describe(Type<WeaponController>& type) {
    type.Field("weaponList", &WeaponController::weaponList)
        .Field("activeWeaponNum", &WeaponController::activeWeaponNum)
        .Operation("SetActiveWeapon", &WeaponController::SetActiveWeapon)
        .Operation("Spawn", &WeaponController::Spawn);
}

void WeaponController::OnStart() {
    SetActiveWeapon(activeWeaponNum);
}

void WeaponController::SetActiveWeapon(int weaponNum) {
    // A number outside the list leaves no active weapon, and FireWeapon then does nothing.
    activeWeapon =
        weaponNum >= 0 && weaponNum < static_cast<int>(weaponList.size()) ? weaponList[weaponNum] : nullptr;
    weapon = activeWeapon ? activeWeapon->Get<Weapon>() : nullptr;
}

void WeaponController::FireWeapon(bool shooting) {
    if (!activeWeapon) return;
    if (!weapon) return;
    if (shooting) {
        weapon->FireWeapon();
    } else {
        // Releasing only clears the flag; a reload under way goes on.
        weapon->isShooting = false;
    }
}

void WeaponController::Spawn() {
    // "Spawn" may come before this component's own start.
    if (!activeWeapon) SetActiveWeapon(activeWeaponNum);
    // The clip is refilled at each spawn, so a reused ship does not start with a spent one.
    if (weapon) weapon->ResetOnAwake();
}

}  // namespace Tarnwick
