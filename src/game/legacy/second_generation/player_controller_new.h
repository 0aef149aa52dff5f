#pragma once

#include <array>

#include "game/legacy/second_generation/interactive_object.h"

namespace Tarnwick {

class Image;
class InputPlayer;
class Texture;

/// The second-generation player ship: a ship steered by the named actions, whose energy is health and
/// ammunition, and which ends in an explosion and a reload of the scene.
class PlayerControllerNew : public BaseShip {
public:
    static void Describe(Type<PlayerControllerNew>& type);

    void OnCreate() override;
    void OnEnable() override { dying = readied = false; }
    void OnObjectSpawn() override;
    void OnFrame() override;
    void OnStep() override;
    void FireWeapon() override;
    void TakeDamage(float power) override;
    Routine Death() override;

    int playerId = 0;
    Ref<InputPlayer> player;
    float mouseSensitivity = 1;
    Ref<Texture> cursorTexture;
    Vec2 cursorHotspot{0};
    std::array<Ref<Image>, 2> energyBar;
    float rechargeRate = 0.1f;
    float timeBeforeRecharge = 1;
    double nextRecharge = 0;
    float radius = 1;
    float moveVectorX = 0;
    float moveVectorY = 0;
    Vec2 direction{0};
    Ref<Object> shipDirection;
    Ref<ShakeTransformEventData> dataDeath;

private:
    Routine PlayerHit();

    bool dying = false;
    bool readied = false;  ///< `OnObjectSpawn` has readied it for play since it was last switched on.
};

}  // namespace Tarnwick
