#pragma once

#include "game/framework/singleton.h"

namespace Tarnwick {

/// A countdown of real time, polled once per frame.
class WaitForSecondsRT {
public:
    explicit WaitForSecondsRT(float aWaitTime) : m_Time(aWaitTime) {}

    bool KeepWaiting();
    WaitForSecondsRT& NewTime(float aTime);

private:
    float m_Time;
};

/// Small helpers that every part of the game uses. They keep no state, so none needs the instance.
class Toolbox : public SingletonScriptableObject<Toolbox> {
public:
    /// Game time, so it stands still during a pause.
    static Routine WaitForSeconds(float waitTime);
    static Routine WaitForSecondsRealtime(float waitTime);

    /// Moves a value from one range into another, clamped to that.
    static float RemapValues(float value, float originalRangeMin, float originalRangeMax,
                             float desiredRangeMin, float desiredRangeMax);
    static float Progress(float startValue, float endValue, float value);
    static float Transition(float startValue, float endValue, float progress);

    /// Ten times the velocity, whatever the mass: recoil and knock-back are tuned to that.
    static float CalculateForce(float desiredVelocity, float mass);

    /// The rotation about z that points an up axis from `origin` to `destination`; a half turn if they meet.
    static Quat GetDirectionAndSetRotation(Vec3 origin, Vec3 destination);
};

}  // namespace Tarnwick
