/*
 * Registers the fields of pilots, weapons, thrust settings, ships and turning controllers, and
 * holds the little logic these records have. SetCharacterImages fills a pilot's current pictures,
 * and WeaponData checks that its spawn lists match. Weapons and thrust settings register a
 * designer's value beside the one in force, while pilots and controllers also carry run-time state
 * that is not registered.
 */
#include "game/framework/records/items.h"

#include "engine/content/type.h"

namespace Tarnwick {

// The two current pictures have no entry, because SetCharacterImages derives them from the
// registered ones; until it has run they are unset.
void CharacterData::Describe(Type<CharacterData>& type) {
    type.Field("characterName", &CharacterData::characterName)
        .Field("characterTag", &CharacterData::characterTag)
        .Field("characterDescription", &CharacterData::characterDescription)
        .Field("characterShortDescription", &CharacterData::characterShortDescription)
        .Field("characterLoadoutImage", &CharacterData::characterLoadoutImage)
        .Field("characterCockpitImage", &CharacterData::characterCockpitImage)
        .Field("abilityIcon", &CharacterData::abilityIcon)
        .Field("ability", &CharacterData::ability)
        .Field("cost", &CharacterData::cost);
}

// The theme number is ignored, so any value gives the same result and calling again changes
// nothing. Call it again after replacing a source picture, since the current ones are assigned
// only here.
void CharacterData::SetCharacterImages(int /*themeNum*/) {
    currentCharacterLoadoutImage = characterLoadoutImage;
    currentCharacterCockpitImage = characterCockpitImage;
}

// rateOfFireOriginal and rateOfFire are registered separately: a weapon whose content gives only
// an original of 0.2 still starts with 0.5 in force.
void WeaponData::Describe(Type<WeaponData>& type) {
    type.Field("weaponName", &WeaponData::weaponName)
        .Field("weaponTag", &WeaponData::weaponTag)
        .Field("weaponDescription", &WeaponData::weaponDescription)
        .Field("weaponShortDescription", &WeaponData::weaponShortDescription)
        .Field("weaponImage", &WeaponData::weaponImage)
        .Field("weaponVisual", &WeaponData::weaponVisual)
        .Field("weaponPrefab", &WeaponData::weaponPrefab)
        .Field("bulletPool", &WeaponData::bulletPool)
        .Field("force", &WeaponData::force)
        .Field("forceMod", &WeaponData::forceMod)
        .Field("energyCost", &WeaponData::energyCost)
        .Field("bulletLifetime", &WeaponData::bulletLifetime)
        .Field("reloadTime", &WeaponData::reloadTime)
        .Field("rateOfFireOriginal", &WeaponData::rateOfFireOriginal)
        .Field("rateOfFire", &WeaponData::rateOfFire)
        .Field("ammoCount", &WeaponData::ammoCount)
        .Field("recoil", &WeaponData::recoil)
        .Field("bulletSpawnPoint", &WeaponData::bulletSpawnPoint)
        .Field("bulletSpawnPointRotation", &WeaponData::bulletSpawnPointRotation)
        .Field("bulletAudio", &WeaponData::bulletAudio)
        .Field("cost", &WeaponData::cost);
}

std::string WeaponData::Problem() const {
    // Each point belongs with the rotation at the same index, so only equal counts pass: three
    // points with two rotations are reported. The defaults pass, as each list holds one zero
    // vector, and so do two empty lists.
    if (bulletSpawnPoint.size() == bulletSpawnPointRotation.size()) return {};
    return "each bulletSpawnPoint needs its bulletSpawnPointRotation";
}

// Three originals each have a counterpart in force, and all six default to 0. Giving one of a pair
// does not set the other, so content that gives only maxSpeedOriginal leaves maxSpeed at 0 until
// code changes it.
void ThrustSettings::Describe(Type<ThrustSettings>& type) {
    type.Field("maxSpeedOriginal", &ThrustSettings::maxSpeedOriginal)
        .Field("thrustMaxOriginal", &ThrustSettings::thrustMaxOriginal)
        .Field("thrustIncrementOriginal", &ThrustSettings::thrustIncrementOriginal)
        .Field("maxSpeed", &ThrustSettings::maxSpeed)
        .Field("thrustMax", &ThrustSettings::thrustMax)
        .Field("thrustIncrement", &ThrustSettings::thrustIncrement)
        .Field("thrustDragVariable", &ThrustSettings::thrustDragVariable, Required)
        .Field("driftDragVariable", &ThrustSettings::driftDragVariable, Required)
        .Field("shipExhaustStartSize", &ThrustSettings::shipExhaustStartSize)
        .Field("shipExhaustStartSpeed", &ThrustSettings::shipExhaustStartSpeed)
        .Field("shipExhaustStartLifetime", &ThrustSettings::shipExhaustStartLifetime)
        .Field("particles", &ThrustSettings::particles);
}

// The prefab, thrust settings and starting energy are Required; mass, both drags and the cost
// default to 0.
void ShipData::Describe(Type<ShipData>& type) {
    type.Field("shipName", &ShipData::shipName)
        .Field("shipTag", &ShipData::shipTag)
        .Field("shipDescription", &ShipData::shipDescription)
        .Field("shipLongDescription", &ShipData::shipLongDescription)
        .Field("shipLoadoutImage", &ShipData::shipLoadoutImage)
        .Field("shipPrefab", &ShipData::shipPrefab, Required)
        .Field("thrustSettings", &ShipData::thrustSettings, Required)
        .Field("energyStart", &ShipData::energyStart, Required)
        .Field("mass", &ShipData::mass)
        .Field("drag", &ShipData::drag)
        .Field("angularDrag", &ShipData::angularDrag)
        .Field("cost", &ShipData::cost);
}

// integral and lastProportional are left out: they are the controller's running state and start at
// 0, while the gains and limits are its tuning.
void PIDControllerSO::Describe(Type<PIDControllerSO>& type) {
    type.Field("pCoeff", &PIDControllerSO::pCoeff)
        .Field("iCoeff", &PIDControllerSO::iCoeff)
        .Field("dCoeff", &PIDControllerSO::dCoeff)
        .Field("minimum", &PIDControllerSO::minimum)
        .Field("maximum", &PIDControllerSO::maximum);
}

}  // namespace Tarnwick
