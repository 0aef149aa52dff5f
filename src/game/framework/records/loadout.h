/*
 * Declares lists of pilots, weapons and ships, libraries of single items, and the record of the
 * player's choices. A list gives an item by position and a library gives it by member name; both
 * hold Refs to the same kinds of record.
 */
#pragma once

#include "game/framework/records/items.h"

namespace Tarnwick {

class IntVariable;

class CharacterList : public Asset {
public:
    static void Describe(Type<CharacterList>& type);
    std::vector<Ref<CharacterData>> characters;

protected:
    // Protected, so that a plain CharacterList cannot be made, only a list derived from it.
    CharacterList() = default;
};

class WeaponList : public Asset {
public:
    static void Describe(Type<WeaponList>& type);
    std::vector<Ref<WeaponData>> weapons;

protected:
    WeaponList() = default;
};

class ShipList : public Asset {
public:
    static void Describe(Type<ShipList>& type);
    std::vector<Ref<ShipData>> ships;

protected:
    ShipList() = default;
};

class CharacterListPlayer : public CharacterList {};
// The player's and the enemies' lists differ only in type, which keeps a WeaponListEnemy out of a
// Ref to WeaponListPlayer.
class WeaponListPlayer : public WeaponList {};
class WeaponListEnemy : public WeaponList {};
class ShipListPlayer : public ShipList {};

// The libraries, by which code recognises one particular item.

struct Characters {
    static void Describe(Type<Characters>& type);
    Ref<CharacterData> pangolin, chameleon, antelope, octopus, hippo;
};

struct Weapons {
    static void Describe(Type<Weapons>& type);
    Ref<WeaponData> singleShot, doubleShot, homingMissile, firework, spray;
};

struct Ships {
    static void Describe(Type<Ships>& type);
    Ref<ShipData> standard, heavy, light, floaty, tuned;
};

/// What the player can choose from, and the index of each choice.
class PlayerLoadoutData : public Asset {
public:
    static void Describe(Type<PlayerLoadoutData>& type);

    Ref<WeaponListPlayer> weaponList;
    // Counts from zero into the weapons of weaponList, so with three weapons the valid range is 0
    // to 2.
    Ref<IntVariable> selectedWeaponNum;
    Ref<CharacterListPlayer> characterList;
    Ref<IntVariable> selectedCharacterNum;
    Ref<ShipListPlayer> shipList;
    Ref<IntVariable> selectedShipNum;
};

}  // namespace Tarnwick
