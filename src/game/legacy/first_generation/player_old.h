#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class AudioObject;
class BoolVariable;
class EnergyPlayer;
class FloatVariable;
class GameManagerOld;
class GlobalGameVariables;
class Image;
class InputPlayer;
class ObjectPooler;
class ParticleEffect;
class PlayerEnergyOld;
class PlayerEnergyVariable;
class Renderer;
class RigidBody;
class ShakeTransform;
class ShakeTransformEventData;
class SoundClip;
class SoundSource;

/// Plays a random clip of a list, never its last entry, on a source.
void PlayRandomClip(SoundSource* source, const std::vector<Ref<SoundClip>>& clips);

/// Shakes the camera shaker above the main camera, if there is one.
ShakeTransform* MainCameraShaker();

/// The first-generation player ship: it steers its body towards the stick, thrusts with exhaust and engine
/// sounds and fires pooled bullets at a rising rate.
class PlayerControllerOldOld : public Component {
public:
    static void Describe(Type<PlayerControllerOldOld>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

    Ref<GlobalGameVariables> global;
    Ref<Object> ship;
    float bulletForce = 0;
    float ROFBase = 0;
    float ROFMax = 1;
    float ROFIncrease = 0.1f;
    float curROF = 0;
    double nextShot = 0;
    Ref<Object> bulletSpawn;
    int playerId = 0;
    Ref<InputPlayer> player;
    std::array<Ref<Object>, 2> shipExhaust;
    float exhaustStartSizeOn = 1;
    float exhaustStartSizeOff = 0;
    std::array<Ref<ParticleEffect>, 2> shipExhaustParticles;
    float maxSpeed = 5;
    float mouseSensitivity = 1;
    Ref<RigidBody> rb;
    float thrustMax = 20;
    float thrustIncrement = 2;
    float thrust = 0;
    bool thrusting = false;
    bool shooting = false;
    float radius = 1;
    float moveVectorX = 0;
    float moveVectorY = 0;
    Vec2 direction{0};
    Ref<Object> shipDirection;
    Ref<PlayerEnergyOld> playerEnergy;
    Ref<ObjectPooler> objectPooler;
    std::vector<Ref<SoundClip>> rocketOn;
    std::vector<Ref<SoundClip>> rocketOff;
    Ref<SoundClip> rocketLoop;
    bool firstShot = true;
    std::vector<Ref<SoundSource>> audioSource;

private:
    SoundSource* Source(std::size_t i) const {
        return i < audioSource.size() ? audioSource[i].Get() : nullptr;
    }
};

/// The first-generation ship's energy: shots, thrust and hits drain it, it recharges after a delay, flashes
/// and muffles the sound when low, and blows the ship up at zero.
class PlayerEnergyOld : public Component {
public:
    static void Describe(Type<PlayerEnergyOld>& type);

    void OnCreate() override;
    void OnEnable() override { dying = false; }
    void OnStart() override;
    void OnFrame() override;

    void TakeDamage(float power);

    float startEnergy = 10;
    float shootEnergy = 0.01f;
    float thrustEnergy = 0.01f;
    float damageEnergy = 0.1f;
    float rechargeRate = 0.1f;
    float timeBeforeRecharge = 1;
    double nextRecharge = 0;
    float energy = 0;
    bool energyIsLow = false;
    Ref<PlayerControllerOldOld> playerController;
    std::vector<Ref<Image>> energyBar;
    Ref<GameManagerOld> gameManager;
    Ref<ObjectPooler> objectPooler;
    Ref<ShakeTransform> st;
    Ref<ShakeTransformEventData> dataHit;
    Ref<ShakeTransformEventData> dataDeath;
    Ref<Renderer> renderer;
    Color originalColor = kWhite;
    std::vector<Ref<SoundClip>> deathSFX;

private:
    Routine HitFlash();
    Routine EnergyBarFlash();
    Routine LowEnergyFlashing();
    Routine DeathRoutine();
    Color ShipColor() const;

    bool dying = false;
};

/// The health of first-generation enemies and other things that break.
class HealthOld : public Component {
public:
    static void Describe(Type<HealthOld>& type);

    void OnStart() override;
    void OnEnable() override { dying = false; }
    void OnFrame() override;

    void TakeDamage(int power);

    int startHealth = 3;
    int health = 0;
    int pointValue = 1;
    Ref<ShakeTransform> st;
    Ref<ShakeTransformEventData> data;
    Ref<GameManagerOld> gameManager;
    Ref<ObjectPooler> objectPooler;
    Ref<Renderer> renderer;
    Color originalColor = kWhite;
    std::vector<Ref<SoundClip>> deathSFX;

private:
    Routine Flash();
    Routine Removal();

    bool dying = false;
};

/// A weapon heat meter over the live energy: heat rises with shots, sheds after a delay, and once at its
/// top further shots take energy instead.
class Overheat : public Component {
public:
    static void Describe(Type<Overheat>& type);

    void OnStart() override;
    void OnFrame() override;

    void AddHeat(float amount);
    void Delay();

    Ref<GlobalGameVariables> global;
    Ref<FloatVariable> rechargeRate;
    Ref<FloatVariable> maxHeat;
    Ref<PlayerEnergyVariable> currentHeat;
    Ref<BoolVariable> shouldRecharge;
    bool recharging = false;
    bool overheating = false;
    Ref<FloatVariable> rechargeDelay;
    double nextRecharge = 0;
    Ref<EnergyPlayer> playerEnergy;
    Ref<AudioObject> rechargingAudio;
    Ref<AudioObject> fullChargeAudio;

private:
    void CoolDown();
};

}  // namespace Tarnwick
