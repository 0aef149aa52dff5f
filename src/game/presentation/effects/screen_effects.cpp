/*
 * Drives post-processing overrides of the scene's picture from game events. At start each
 * component fetches its volume's profile and keeps raw pointers to the overrides it needs; where
 * one is missing, that is logged and the operations do nothing. The low-energy effect runs its
 * fades as routines and stops the opposite fade before starting one. The depth-of-field component
 * either jumps to one end of its focal range or ramps across it.
 */
#include "game/presentation/effects/screen_effects.h"

#include "engine/content/type.h"
#include "engine/render/post_volume.h"
#include "engine/scene/world.h"

namespace Tarnwick {
namespace {

/// The volume's own copy, so that what the effects do ends with the scene.
PostProfile* ProfileOf(const Object& object) {
    PostVolume* volume = object.Get<PostVolume>();
    PostProfile* profile = volume ? volume->OwnProfile() : nullptr;
    // A missing volume and a missing profile end alike, in this message and a null result, which
    // the OnStart methods take as a sign to leave their pointers null.
    if (!profile) Log::Error("VolumeProfile");
    return profile;
}

// The pointer leads into the optional itself, so it holds only as long as the profile lives and
// the optional keeps its value.
template <class Effect>
Effect* Override(std::optional<Effect>& effect, std::string_view name) {
    if (!effect) Log::Error("{}", name);
    return effect ? &*effect : nullptr;
}

}  // namespace

void PostProcessing_LowLife::Describe(Type<PostProcessing_LowLife>& type) {
    type.Field("timeToActivate", &PostProcessing_LowLife::timeToActivate)
        .Field("chromaticIntensity", &PostProcessing_LowLife::chromaticIntensity)
        .Field("vignetteIntensity", &PostProcessing_LowLife::vignetteIntensity)
        .Operation("TurnOn", &PostProcessing_LowLife::TurnOn,
                   Wired("the answer to the energy-critical start"))
        .Operation("TurnOff", &PostProcessing_LowLife::TurnOff,
                   Wired("the answer to the energy-critical end"))
        .CarriedBy("game", "which closes the screen's edges in while the ship's energy is critical");
}

void PostProcessing_LowLife::OnStart() {
    volumeProfile = ProfileOf(Owner());
    if (!volumeProfile) return;
    vignette = Override(volumeProfile->vignette, "vignette");
    // Both overrides are needed: TurnOn and TurnOff return at once if either pointer is null, so
    // there is no use in looking for the second without the first.
    if (!vignette) return;
    chromoatic = Override(volumeProfile->chromaticAberration, "chromoatic");
}

void PostProcessing_LowLife::TurnOn() {
    if (!vignette || !chromoatic) return;
    if (coroutineOff.IsRunning()) {
        // A stopped routine does not reach its last lines, so its flag has to be cleared here.
        // Left running, it would write the same two intensities as the new fade in each frame.
        coroutineOff.Stop();
        stopIsRunning = false;
    }
    coroutineOn = StartRoutine(FadeIn());
}

void PostProcessing_LowLife::TurnOff() {
    if (!vignette || !chromoatic) return;
    if (coroutineOn.IsRunning()) {
        coroutineOn.Stop();
        startIsRunning = false;
    }
    coroutineOff = StartRoutine(FadeOut());
}

Routine PostProcessing_LowLife::FadeIn() {
    startIsRunning = true;
    vignette->active = true;
    chromoatic->active = true;
    // Taken once, before the loop, because the loop overwrites the intensities that it blends
    // from.
    const float vignetteFrom = vignette->intensity;
    const float chromaticFrom = chromoatic->intensity;
    for (float t = 0; t <= timeToActivate;) {
        const float progress = Clamp01(t / timeToActivate);
        // With the defaults and a start from 0, a t of 0.25 gives a progress of 0.5, hence a
        // vignette of 1.75 and an aberration of 0.6.
        vignette->intensity = vignetteFrom + progress * (vignetteIntensity - vignetteFrom);
        chromoatic->intensity = chromaticFrom + progress * (chromaticIntensity - chromaticFrom);
        t += Time().Delta();
        co_await NextFrame();
    }
    // The last step in the loop mostly falls short of full progress, since t moves by whole
    // frames; this lands on the exact targets.
    chromoatic->intensity = chromaticIntensity;
    vignette->intensity = vignetteIntensity;
    startIsRunning = false;
}

Routine PostProcessing_LowLife::FadeOut() {
    stopIsRunning = true;
    const float vignetteFrom = vignette->intensity;
    const float chromaticFrom = chromoatic->intensity;
    for (float t = 0; t <= timeToActivate;) {
        const float progress = Clamp01(t / timeToActivate);
        // From 3.5, a t of 0.125 out of 0.5 gives a progress of 0.25 and leaves 2.625.
        vignette->intensity = vignetteFrom - progress * vignetteFrom;
        chromoatic->intensity = chromaticFrom - progress * chromaticFrom;
        t += Time().Delta();
        co_await NextFrame();
    }
    // Switching the overrides off ends the effect whatever small strength the last step left.
    // FadeIn switches them on again before it blends.
    vignette->active = false;
    chromoatic->active = false;
    stopIsRunning = false;
}

void DepthOfFieldToggle::Describe(Type<DepthOfFieldToggle>& type) {
    type.Field("zoomTime", &DepthOfFieldToggle::zoomTime)
        .Field("focalLengthStart", &DepthOfFieldToggle::focalLengthStart)
        .Field("focalLengthEnd", &DepthOfFieldToggle::focalLengthEnd)
        .Operation("TurnOn", &DepthOfFieldToggle::TurnOn,
                   MayBeWired("a response that blurs the stage at once"))
        .Operation("TurnOff", &DepthOfFieldToggle::TurnOff,
                   MayBeWired("a response that sharpens the stage at once"))
        .Operation("StartSetDepth", &DepthOfFieldToggle::StartSetDepth,
                   Wired("the answer to the round's set-depth event"))
        .CarriedBy("game", "which blurs the stage behind the loadout");
}

void DepthOfFieldToggle::OnStart() {
    volumeProfile = ProfileOf(Owner());
    if (volumeProfile) depthOfField = Override(volumeProfile->depthOfField, "depthOfField");
}

void DepthOfFieldToggle::TurnOn() {
    if (!depthOfField) return;
    depthOfField->focalLength = focalLengthStart;
    depthOfField->active = true;
}

void DepthOfFieldToggle::TurnOff() {
    if (!depthOfField) return;
    depthOfField->focalLength = focalLengthEnd;
    depthOfField->active = false;
}

void DepthOfFieldToggle::StartSetDepth() {
    // Checked before the routine starts, since SetDepth uses the pointer without looking.
    if (depthOfField) StartRoutine(SetDepth());
}

Routine DepthOfFieldToggle::SetDepth() {
    // The strict comparison matters: a zoomTime of 0 skips the loop, and with it the division, and
    // goes straight to the end value. With the defaults, a t of 2 gives 35 + 0.4 * (0 - 35) = 21.
    for (float t = 0; t < zoomTime;) {
        depthOfField->focalLength =
            focalLengthStart + Clamp01(t / zoomTime) * (focalLengthEnd - focalLengthStart);
        t += Time().Delta();
        co_await NextFrame();
    }
    // The ramp changes the focal length alone; whether the override is active stays as TurnOn,
    // TurnOff or the profile left it.
    depthOfField->focalLength = focalLengthEnd;
}

}  // namespace Tarnwick
