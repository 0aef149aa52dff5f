#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Tarnwick {

class Image;
class RectTransform;

/// An on-screen button that holds a named action of an input player while a finger is on it. The mouse is
/// a finger when the game runs as on a phone.
class TouchButton : public Component {
public:
    static void Describe(Type<TouchButton>& type);

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    bool IsHeld() const { return held; }

    std::string action;
    int player = 0;
    Color pressedTint{0.7f, 0.7f, 0.7f, 1};  ///< On the image of its object while held.
    bool interactable = true;                ///< Unresponsive, it lets go and holds nothing.

private:
    void Hold(bool value);

    bool held = false;
};

/// An on-screen stick: a finger that comes down on it steers two named axes by how far it moves from the
/// stick's middle, up to `radius` interface units, with a radial dead zone. The knob follows the finger.
class TouchStick : public Component {
public:
    static void Describe(Type<TouchStick>& type);

    std::string Problem() const override;

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    Vec2 Value() const { return value; }

    std::string horizontalAction = "Move Horizontal";
    std::string verticalAction = "Move Vertical";
    int player = 0;
    float radius = 100;
    float deadZone = 0.15f;
    Ref<RectTransform> knob;

private:
    void Steer(Vec2 value);

    static constexpr int kNoFinger = -2;

    int finger = kNoFinger;
    Vec2 value{0};
};

}  // namespace Tarnwick
