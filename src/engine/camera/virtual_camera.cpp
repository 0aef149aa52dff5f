/*
 * Moves the view by way of virtual cameras. `CameraDirector` runs its brains, and each
 * `CameraBrain` advances the enabled virtual cameras, chooses one, blends towards it and writes
 * the result to its own object. Cameras and brains join the director's lists when enabled and
 * leave them when disabled. `Impulses` adds its shakes to the finished position, so they do not
 * feed back into the damping. Virtual cameras and impulses remember the frame they last advanced
 * in, so that several callers in one frame do not count its time twice.
 */
#include "engine/camera/virtual_camera.h"

#include <algorithm>
#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace Tarnwick {
namespace {

/// What the damping leaves of a distance after its time: a hundredth.
constexpr float kLogOfResidue = -4.6f;

/// The share of the way that a lag of `seconds` covers in `delta`.
float Catch(float seconds, float delta) {
    // The result does not depend on the frame rate: with a lag of 1 second, half a second covers
    // 0.9 of the way, and two such steps cover 0.99, as one whole second does. Without a lag the
    // whole way is covered at once.
    return seconds > 0 ? 1 - std::exp(kLogOfResidue * delta / seconds) : 1;
}

// Hashes a lattice point to a slope from -1 to 1. The same point always gives the same slope, so
// the noise is a pure function of its position.
float Gradient(std::int64_t lattice) {
    auto bits = static_cast<std::uint32_t>(lattice) * 0x9e3779b1u;
    bits = (bits ^ (bits >> 15)) * 0x85ebca6bu;
    bits ^= bits >> 13;
    return static_cast<float>(bits & 0xffff) / 32767.5f - 1;
}

/// Gradient noise in one dimension, smooth, from about -1 to 1.
float Noise(double x) {
    // Rounds down for negative positions too, which keeps the fraction from 0 up to 1.
    const double floor = std::floor(x);
    const auto lattice = static_cast<std::int64_t>(floor);
    const auto fraction = static_cast<float>(x - floor);
    const float fade = fraction * fraction * fraction * (fraction * (fraction * 6 - 15) + 10);
    const float left = Gradient(lattice) * fraction, right = Gradient(lattice + 1) * (fraction - 1);
    // Zero at each whole number. Halfway between slopes of 1 and -1 both sides give 0.5, which the
    // doubling brings to 1.
    return (left + (right - left) * fade) * 2;
}

// Starts and ends at rest: 0.25 becomes 0.16, 0.5 stays 0.5.
float Ease(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

}  // namespace

void FramingTransposer::Describe(Type<FramingTransposer>& type) {
    type.Field("cameraDistance", &FramingTransposer::cameraDistance)
        .Field("trackedObjectOffset", &FramingTransposer::trackedObjectOffset)
        .Field("lookaheadTime", &FramingTransposer::lookaheadTime)
        .Field("lookaheadSmoothing", &FramingTransposer::lookaheadSmoothing)
        .Field("xDamping", &FramingTransposer::xDamping)
        .Field("yDamping", &FramingTransposer::yDamping)
        .Field("zDamping", &FramingTransposer::zDamping);
}

// The offset is added in world axes and does not turn with the camera. The camera then backs away
// along its own view, so the tracked point stays in the centre.
Vec3 FramingTransposer::DesiredPosition(Vec3 targetPosition, Vec3 targetVelocity) const {
    const Vec3 tracked = targetPosition + trackedObjectOffset + targetVelocity * lookaheadTime;
    return tracked - Owner().Forward() * cameraDistance;
}

void CameraNoise::Describe(Type<CameraNoise>& type) {
    type.Field("amplitude", &CameraNoise::amplitude)
        .Field("frequency", &CameraNoise::frequency)
        .Field("amplitudeGain", &CameraNoise::amplitudeGain)
        .Field("frequencyGain", &CameraNoise::frequencyGain);
}

Vec3 CameraNoise::Offset(double seconds) const {
    if (amplitudeGain == 0) return kZero;
    const double x = seconds * frequency * frequencyGain;
    // The shifts let each axis read a different stretch of the same noise, so they do not move
    // together. The result is in the camera's own axes, and `Advance` turns it.
    return Vec3{Noise(x), Noise(x + 31.7), Noise(x + 73.1) * 0.5f} * (amplitude * amplitudeGain);
}

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Field("follow", &VirtualCamera::follow)
        .Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Operation("SetFollow", &VirtualCamera::SetFollow);
}

FramingTransposer* VirtualCamera::Framing() const {
    return Owner().Get<FramingTransposer>();
}

// Change targets through here while the camera runs. If `follow` alone were set, a jump of 10
// units in a frame of 0.02 seconds would count as a velocity of 500 and throw the look-ahead off.
void VirtualCamera::SetFollow(Object* target) {
    follow = target;
    // The jump to a new target is no motion of it.
    if (target) lastTargetPosition = target->Position();
}

void VirtualCamera::OnEnable() {
    CameraDirector& director = Use<CameraDirector>();
    // A later camera gets a higher number, which decides between equal priorities in `Choose`.
    enabledAt = ++director.enableCount;
    director.cameras.push_back(this);
    // Makes the next `Advance` jump to the target instead of drifting there from an old place. It
    // is called at once, so `State` is valid before any brain asks.
    placed = false;
    advancedIn = -1;
    Advance(0);
}

void VirtualCamera::OnDisable() {
    std::erase(Use<CameraDirector>().cameras, this);
}

void VirtualCamera::Advance(float seconds) {
    const std::int64_t frame = Time().Frame();
    // With several brains, the first to call in a frame decides how much time passes. A camera not
    // yet placed goes on regardless.
    if (placed && advancedIn == frame) return;
    advancedIn = frame;
    noiseClock += seconds;

    const FramingTransposer* framing = Framing();
    if (follow && framing) {
        const Vec3 target = follow->Position();
        if (!placed) {
            lastTargetPosition = target;
            Owner().SetPosition(framing->DesiredPosition(target, leadVelocity));
        } else if (seconds > 0) {
            // Reached only when time has passed, so a paused game does not divide by zero.
            const Vec3 velocity = (target - std::exchange(lastTargetPosition, target)) / seconds;
            // The velocity is smoothed, or each small jerk of the target would be magnified by the
            // look-ahead.
            leadVelocity += (velocity - leadVelocity) * Catch(framing->lookaheadSmoothing, seconds);

            // Each axis of the camera's own lags by its damping.
            const Quat turn = Owner().Rotation();
            // The conjugate of a rotation undoes it, which brings the gap into the camera's axes.
            // Each axis is damped there, and the step is turned back into world axes.
            const Vec3 gap =
                glm::conjugate(turn) * (framing->DesiredPosition(target, leadVelocity) - Owner().Position());
            const Vec3 caught{Catch(framing->xDamping, seconds), Catch(framing->yDamping, seconds),
                              Catch(framing->zDamping, seconds)};
            Owner().SetPosition(Owner().Position() + turn * (gap * caught));
        }
    } else if (follow) {
        Owner().SetPosition(follow->Position());
    }
    // Also when no time passed or nothing frames the target, so movement made then does not count
    // as velocity later.
    if (follow) lastTargetPosition = follow->Position();
    placed = true;

    // The noise goes only into `state`. In the object's position it would become part of the next
    // frame's gap, and the damping would work against it.
    state = Owner().Position();
    if (const CameraNoise* noise = Owner().Get<CameraNoise>(); noise && noise->IsEnabled()) {
        state += Owner().Rotation() * noise->Offset(noiseClock);
    }
}

void CameraBrain::Describe(Type<CameraBrain>& type) {
    type.Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale)
        .Field("defaultBlend", &CameraBrain::defaultBlend);
}

void CameraBrain::OnCreate() {
    camera = Owner().Get<Camera>();
}

void CameraBrain::OnEnable() {
    Use<CameraDirector>().brains.push_back(this);
}

void CameraBrain::OnDisable() {
    std::erase(Use<CameraDirector>().brains, this);
}

// The highest priority wins, then the camera enabled last. Null if none is enabled.
VirtualCamera* CameraBrain::Choose() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : Use<CameraDirector>().cameras) {
        if (!best || candidate->priority > best->priority ||
            (candidate->priority == best->priority && candidate->enabledAt > best->enabledAt)) {
            best = candidate;
        }
    }
    return best;
}

Vec3 CameraBrain::BlendedPosition(const VirtualCamera& to) const {
    if (blendLeft <= 0) return to.State();
    // A live previous camera goes on moving during the blend. Otherwise the start is held at a
    // fixed offset from the new camera and travels with it.
    const Vec3 from = previous && previous->IsLive() ? previous->State() : to.State() + blendOffset;
    return glm::mix(from, to.State(), BlendShare());
}

float CameraBrain::BlendShare() const {
    // Called only while `blendLeft` is above 0, which means that a blend has set `blendLength` to
    // more than 0.
    const float t = Clamp01(1 - blendLeft / blendLength);
    // A blend that takes over from one under way is already moving, so it does not start again from rest.
    return cutShort ? 1 - (1 - t) * (1 - t) : Ease(t);
}

void CameraBrain::Advance() {
    const Clock& clock = Time();
    const float seconds = ignoreTimeScale ? clock.RealDelta() : clock.Delta();
    // All of them, not just the active one, so a camera is already up to date when it is chosen.
    for (VirtualCamera* virtualCamera : Use<CameraDirector>().cameras) virtualCamera->Advance(seconds);

    VirtualCamera* chosen = Choose();
    if (!chosen) return;
    Object& eye = Owner();
    // Counted down before a new blend is set up, so that blend shows a share of 0 in its first
    // frame and the view does not jump.
    blendLeft = std::max(0.0f, blendLeft - seconds);
    if (chosen != active.Get()) {
        if (active && defaultBlend > 0) {
            // From where the view would be in this frame, which may be part-way through another blend.
            const Vec3 now = BlendedPosition(*active);
            // Everything that describes the old blend is read before it is overwritten: `now`
            // needs the old `previous`, `cutShort` and `blendLeft`.
            blendFromRotation = eye.Rotation();
            blendFromFieldOfView = camera ? camera->fieldOfView : chosen->fieldOfView;
            cutShort = blendLeft > 0;
            // A blend that was cut short starts from a point between two cameras, which neither
            // can stand for, so the stored values are used instead.
            previous = cutShort ? nullptr : active.Get();
            blendOffset = now - chosen->State();
            blendLength = blendLeft = defaultBlend;
        } else {
            // The first camera, one whose predecessor is gone, or a blend time of 0 cuts straight
            // over.
            blendLeft = 0;
        }
        active = chosen;
    }

    Vec3 position = BlendedPosition(*chosen);
    Quat rotation = chosen->Owner().Rotation();
    float fieldOfView = chosen->FieldOfView();
    if (blendLeft > 0) {
        const float share = BlendShare();
        const bool fromLive = previous && previous->IsLive();
        rotation = glm::slerp(fromLive ? previous->Owner().Rotation() : blendFromRotation, rotation, share);
        fieldOfView = glm::mix(fromLive ? previous->FieldOfView() : blendFromFieldOfView, fieldOfView, share);
    }
    if (Impulses* impulses = TheWorld().FindService<Impulses>()) position += impulses->Displacement();

    eye.SetPositionAndRotation(position, rotation);
    if (camera) camera->fieldOfView = fieldOfView;
}

void CameraDirector::UpdateCameras() {
    for (std::size_t i = 0; i < brains.size(); ++i) brains[i]->Advance();
}

void ImpulseDefinition::Describe(Type<ImpulseDefinition>& type) {
    type.Field("amplitudeGain", &ImpulseDefinition::amplitudeGain)
        .Field("frequencyGain", &ImpulseDefinition::frequencyGain)
        .Field("attackTime", &ImpulseDefinition::attackTime)
        .Field("sustainTime", &ImpulseDefinition::sustainTime)
        .Field("decayTime", &ImpulseDefinition::decayTime);
}

// Rises over the attack, holds at 1, then falls. With an attack of 0.1, a sustain of 0.2 and a
// decay of 0.4, it is 0.5 at 0.05 seconds, 1 at 0.2 and 0.5 again at 0.5. An attack of 0 skips the
// first division.
float ImpulseDefinition::Envelope(float elapsed) const {
    if (elapsed < 0 || elapsed >= Length()) return 0;
    if (elapsed < attackTime) return Ease(elapsed / attackTime);
    const float decaying = elapsed - attackTime - sustainTime;
    if (decaying <= 0) return 1;
    return 1 - Ease(decaying / decayTime);
}

void ImpulseSource::Describe(Type<ImpulseSource>& type) {
    type.Field("impulseDefinition", &ImpulseSource::impulseDefinition)
        .Operation("GenerateImpulse",
                   static_cast<void (ImpulseSource::*)()>(&ImpulseSource::GenerateImpulse));
}

void ImpulseSource::GenerateImpulse(Vec3 velocity) {
    Use<Impulses>().Add(impulseDefinition, velocity);
}

void Impulses::Add(const ImpulseDefinition& definition, Vec3 velocity) {
    // Ages the older shakes first, so this frame's time is not charged to the new one.
    Advance();
    // Spreads the seeds, so shakes that start together do not follow the same wave.
    seeds += 101.3f;
    shakes.push_back({definition, velocity, 0, seeds});
}

Vec3 Impulses::Displacement() {
    Advance();
    Vec3 sum{0};
    for (const Shake& shake : shakes) {
        const float strength = shake.definition.Envelope(shake.elapsed) * shake.definition.amplitudeGain;
        if (strength == 0) continue;
        const double x = shake.seed + static_cast<double>(shake.elapsed) * shake.definition.frequencyGain;
        const Vec3 along = Normalised(shake.velocity);
        // The cross product with a parallel axis is zero, so a nearly vertical shake takes
        // `kRight` in place of `kUp`.
        const Vec3 across = Normalised(glm::cross(along, std::abs(along.y) < 0.9f ? kUp : kRight));
        const Vec3 third = glm::cross(along, across);
        // Shakes mainly along the velocity, with a third of the strength to each side.
        const Vec3 wave = along * Noise(x) + (across * Noise(x + 17.9) + third * Noise(x + 43.3)) / 3.0f;
        sum += wave * (strength * glm::length(shake.velocity));
    }
    lastDisplacement = sum;
    return sum;
}

void Impulses::UpdateCameras() {
    // Ages the shakes even when no brain asks for the displacement.
    Advance();
}

void Impulses::Advance() {
    const Clock& clock = Time();
    // Stores the current frame and compares the one before in a single step, so only the first
    // call in a frame adds time.
    if (std::exchange(advancedIn, clock.Frame()) == clock.Frame()) return;
    const float seconds = ignoreTimeScale ? clock.RealDelta() : clock.Delta();
    for (Shake& shake : shakes) shake.elapsed += seconds;
    std::erase_if(shakes, [](const Shake& shake) { return shake.elapsed >= shake.definition.Length(); });
}

}  // namespace Tarnwick
