#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

class PostProfile;
struct ChromaticAberration;
struct DepthOfField;
struct Vignette;

/// Closes in the edges of the picture while the ship's energy is critical: a vignette and a chromatic
/// aberration fade in, and out again once it recovers. Each fade starts from the strengths it finds, so one
/// that cuts into the other carries on smoothly.
class PostProcessing_LowLife : public Component {
public:
    static void Describe(Type<PostProcessing_LowLife>& type);

    void OnStart() override;

    void TurnOn();
    void TurnOff();

    float timeToActivate = 0.5f;  ///< Game seconds of each fade.
    float chromaticIntensity = 1.2f;
    float vignetteIntensity = 3.5f;

    Ref<PostProfile> volumeProfile;
    Vignette* vignette = nullptr;
    ChromaticAberration* chromoatic = nullptr;
    RoutineHandle coroutineOn;
    RoutineHandle coroutineOff;
    bool startIsRunning = false;
    bool stopIsRunning = false;
    bool lowLife = false;

private:
    Routine FadeIn();
    Routine FadeOut();
};

/// Blurs the stage behind a menu and brings it back into focus, at once or over a ramp of the focal length.
class DepthOfFieldToggle : public Component {
public:
    static void Describe(Type<DepthOfFieldToggle>& type);

    void OnStart() override;

    void TurnOn();
    void TurnOff();
    void StartSetDepth();

    float zoomTime = 5;  ///< Game seconds of the ramp.
    float focalLengthStart = 35;
    float focalLengthEnd = 0;

    Ref<PostProfile> volumeProfile;
    DepthOfField* depthOfField = nullptr;

private:
    Routine SetDepth();
};

}  // namespace Tarnwick
