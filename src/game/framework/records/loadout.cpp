/*
 * Registers the lists that a player chooses from, the libraries of named items, and the record
 * that joins lists with choices. Each list function is written once for its base class, and the
 * player and enemy lists inherit it.
 */
#include "game/framework/records/loadout.h"

#include "engine/content/type.h"

namespace Tarnwick {

// The derived player list adds no fields, so this one entry covers it.
void CharacterList::Describe(Type<CharacterList>& type) {
    type.Field("characters", &CharacterList::characters);
}

void WeaponList::Describe(Type<WeaponList>& type) {
    type.Field("weapons", &WeaponList::weapons);
}

void ShipList::Describe(Type<ShipList>& type) {
    type.Field("ships", &ShipList::ships);
}

// No library entry is Required, so code that compares an item with one must allow for an entry
// that is not set.
void Characters::Describe(Type<Characters>& type) {
    type.Field("pangolin", &Characters::pangolin)
        .Field("chameleon", &Characters::chameleon)
        .Field("antelope", &Characters::antelope)
        .Field("octopus", &Characters::octopus)
        .Field("hippo", &Characters::hippo);
}

void Weapons::Describe(Type<Weapons>& type) {
    type.Field("singleShot", &Weapons::singleShot)
        .Field("doubleShot", &Weapons::doubleShot)
        .Field("homingMissile", &Weapons::homingMissile)
        .Field("firework", &Weapons::firework)
        .Field("spray", &Weapons::spray);
}

void Ships::Describe(Type<Ships>& type) {
    type.Field("standard", &Ships::standard)
        .Field("heavy", &Ships::heavy)
        .Field("light", &Ships::light)
        .Field("floaty", &Ships::floaty)
        .Field("tuned", &Ships::tuned);
}

// All six are Required, because each choice takes both a list and an index into it.
void PlayerLoadoutData::Describe(Type<PlayerLoadoutData>& type) {
    type.Field("weaponList", &PlayerLoadoutData::weaponList, Required)
        .Field("selectedWeaponNum", &PlayerLoadoutData::selectedWeaponNum, Required)
        .Field("characterList", &PlayerLoadoutData::characterList, Required)
        .Field("selectedCharacterNum", &PlayerLoadoutData::selectedCharacterNum, Required)
        .Field("shipList", &PlayerLoadoutData::shipList, Required)
        .Field("selectedShipNum", &PlayerLoadoutData::selectedShipNum, Required);
}

}  // namespace Tarnwick
