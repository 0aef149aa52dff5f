/*
 * Provides waits for game and real time, range conversion and a rotation towards a point, all
 * without stored state.
 */
#include "game/framework/toolbox.h"

namespace Tarnwick {

bool WaitForSecondsRT::KeepWaiting() {
    // Subtracts before testing, so the first poll already uses up a frame's time and a wait of
    // zero ends at once.
    m_Time -= Time().RealDelta();
    return m_Time > 0;
}

WaitForSecondsRT& WaitForSecondsRT::NewTime(float aTime) {
    m_Time = aTime;
    return *this;
}

Routine Toolbox::WaitForSeconds(float waitTime) {
    if (waitTime > 0) co_await Seconds(waitTime);
}

Routine Toolbox::WaitForSecondsRealtime(float waitTime) {
    WaitForSecondsRT wait(waitTime);
    while (wait.KeepWaiting()) co_await NextFrame();
    Log::Info("~~EXITED WAITFORSECONDSREALTIME~~~");
}

float Toolbox::RemapValues(float value, float originalRangeMin, float originalRangeMax, float desiredRangeMin,
                           float desiredRangeMax) {
    // With 5 in the range 0 to 10 and a target of 100 to 200, progress is 0.5 and the result 150.
    return Transition(desiredRangeMin, desiredRangeMax, Progress(originalRangeMin, originalRangeMax, value));
}

float Toolbox::Progress(float startValue, float endValue, float value) {
    return InverseLerp(startValue, endValue, value);
}

float Toolbox::Transition(float startValue, float endValue, float progress) {
    return Lerp(startValue, endValue, progress);
}

float Toolbox::CalculateForce(float desiredVelocity, float /*mass*/) {
    return desiredVelocity * 10;
}

Quat Toolbox::GetDirectionAndSetRotation(Vec3 origin, Vec3 destination) {
    const Vec3 back = Normalised(origin - destination);
    // A target straight up gives 0 degrees, one to the right -90. If the points meet, atan2(0, -0)
    // yields the half turn.
    return RotationZ(glm::degrees(std::atan2(back.x, -back.y)));
}

}  // namespace Tarnwick
