#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/core/maths.h"

// The pilots, weapons and ships that a loadout is made of.

namespace Tarnwick {

class Ability;
class AudioObject;
class FloatVariable;
class GameObjectPool;
class Texture;
class WeaponTag;

class ItemData : public Asset {
protected:
    ItemData() = default;
};

/// A pilot, who brings an ability.
class CharacterData : public Asset {
public:
    static void Describe(Type<CharacterData>& type);

    /// All themes share one pair of pictures.
    void SetCharacterImages(int themeNum);

    std::string characterName;
    Ref<WeaponTag> characterTag;
    std::string characterDescription;
    std::string characterShortDescription;
    Ref<Texture> characterLoadoutImage;
    Ref<Texture> characterCockpitImage;
    Ref<Texture> abilityIcon;
    Ref<Ability> ability;
    Ref<Texture> currentCharacterLoadoutImage;
    Ref<Texture> currentCharacterCockpitImage;
    int cost = 0;
};

/// A gun, the player's or an enemy's.
class WeaponData : public Asset {
public:
    static void Describe(Type<WeaponData>& type);

    std::string Problem() const override;

    std::string weaponName;
    Ref<WeaponTag> weaponTag;
    std::string weaponDescription;
    std::string weaponShortDescription;
    Ref<Texture> weaponImage;
    Ref<Template> weaponVisual;
    Ref<Template> weaponPrefab;
    Ref<GameObjectPool> bulletPool;
    float force = 1000;
    float forceMod = 1;
    float energyCost = 0.1f;
    float bulletLifetime = 0;
    float reloadTime = 1;
    float rateOfFireOriginal = 0.5f;  ///< The designer's seconds between shots.
    float rateOfFire = 0.5f;          ///< Those in force now.
    int ammoCount = 3;
    float recoil = -25;
    std::vector<Vec3> bulletSpawnPoint{kZero};
    std::vector<Vec3> bulletSpawnPointRotation{kZero};
    Ref<AudioObject> bulletAudio;
    int cost = 0;
};

/// How a ship moves. The originals are the designer's values, kept while Focus changes those in force.
class ThrustSettings : public Asset {
public:
    static void Describe(Type<ThrustSettings>& type);

    float maxSpeedOriginal = 0;
    float thrustMaxOriginal = 0;
    float thrustIncrementOriginal = 0;
    float maxSpeed = 0;
    float thrustMax = 0;
    float thrustIncrement = 0;
    Ref<FloatVariable> thrustDragVariable;
    Ref<FloatVariable> driftDragVariable;
    float shipExhaustStartSize = 0;
    float shipExhaustStartSpeed = 0;
    float shipExhaustStartLifetime = 0;
    Ref<Template> particles;
};

class ShipData : public Asset {
public:
    static void Describe(Type<ShipData>& type);

    std::string shipName;
    Ref<WeaponTag> shipTag;
    std::string shipDescription;
    std::string shipLongDescription;
    Ref<Texture> shipLoadoutImage;
    Ref<Template> shipPrefab;
    Ref<ThrustSettings> thrustSettings;
    Ref<FloatVariable> energyStart;  ///< Also the maximum.
    float mass = 0;
    float drag = 0;
    float angularDrag = 0;
    int cost = 0;
};

/// The gains of a turning controller, and its state, which all users of one asset therefore share.
class PIDControllerSO : public Asset {
public:
    static void Describe(Type<PIDControllerSO>& type);

    float pCoeff = 0.8f;
    float iCoeff = 0.0002f;
    float dCoeff = 0.2f;
    float minimum = -10;
    float maximum = 10;
    float integral = 0;
    float lastProportional = 0;
};

}  // namespace Tarnwick
