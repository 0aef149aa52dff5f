#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace Tarnwick {

/// A value that is either fixed or drawn between two bounds each time it is used.
struct ValueRange {
    static void Describe(Type<ValueRange>& type);

    float min = 0;
    float max = 0;

    float Pick(Random& random) const;
};

/// One number for a fixed value, [min, max] for a range.
void Read(Reader& reader, const Node& node, ValueRange& value);

/// Colours along 0..1, blended between keys; level beyond both ends. Without keys it is white.
struct Gradient {
    static void Describe(Type<Gradient>& type);

    struct Key {
        static void Describe(Type<Key>& type);

        float time = 0;
        Color color = kWhite;
    };

    std::vector<Key> keys;

    Color Evaluate(float time) const;
};

/// A list of [time, colour] keys in order of time.
void Read(Reader& reader, const Node& node, Gradient& value);

enum class EmitterShape { Point, Sphere, Circle, Cone, Box };
constexpr auto Names(EmitterShape) {
    return std::array{"Point", "Sphere", "Circle", "Cone", "Box"};
}

enum class ParticleSpace { Local, World };
constexpr auto Names(ParticleSpace) {
    return std::array{"Local", "World"};
}

/// One particle as code may read and write it. Positions are in the effect's simulation space.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    Color color = kWhite;  ///< The start colour; colour over life multiplies it.
    float size = 1;        ///< The start size; size over life multiplies it.
    float rotation = 0;    ///< Degrees about the view axis.
    float remainingLifetime = 1;
    float startLifetime = 1;
};

/// A burst of particles at a moment of the effect's cycle.
struct ParticleBurst {
    static void Describe(Type<ParticleBurst>& type);

    float time = 0;
    int count = 10;
};

/// Emits, moves and draws camera-facing particles. It plays on its own clock, in game time or in real time,
/// and tells the components of its object when it has played out and its last particle is gone.
class ParticleEffect : public Renderer {
public:
    static void Describe(Type<ParticleEffect>& type);

    /// Starts or resumes emitting; with children, every effect below it too.
    void Play(bool withChildren = true);

    /// Stops emitting. The particles that are out live on, unless `clear` is set.
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    /// Emits this many at once, whether it is playing or not.
    void Emit(int count);

    /// Going through its cycles. A one-shot stops playing when its duration is over, its particles still out.
    bool IsPlaying() const { return playing; }
    bool IsPaused() const { return paused; }
    bool IsEmitting() const { return playing && !paused && emissionEnabled; }

    /// Playing, or still with particles out.
    bool IsAlive() const { return playing || !particles.empty(); }

    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// The live particles. `SetParticles` replaces them all, and is cheap to call every frame.
    std::span<const Particle> GetParticles() const { return particles; }
    void SetParticles(std::span<const Particle> replacement);

    /// Seconds into the current cycle.
    float Time() const { return cycleTime; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    BoundingSphere Bounds() const override;
    void Submit(RenderQueue& queue) const override;

    // Main
    float duration = 5;  ///< Of one cycle.
    bool looping = true;
    bool playOnAwake = true;
    bool unscaledTime = false;  ///< Runs on real time, through pauses and slow motion.
    float simulationSpeed = 1;
    int maxParticles = 1000;
    ParticleSpace space = ParticleSpace::Local;
    ValueRange startLifetime{1, 1};
    ValueRange startSpeed{5, 5};
    ValueRange startSize{1, 1};
    ValueRange startRotation{0, 0};
    Color startColor = kWhite;
    Color startColorAlternative = kWhite;  ///< Each particle takes a random blend of the two start colours.
    float gravity = 0;                     ///< Pulls along -y, in units per second squared.
    float drag = 0;                        ///< Slows by this share of the speed each second.

    // Emission
    bool emissionEnabled = true;
    float rateOverTime = 10;     ///< Particles a second.
    float rateOverDistance = 0;  ///< Particles per unit that the object moves.
    std::vector<ParticleBurst> bursts;

    // Shape: particles leave along the shape's normal, or its up axis for a point, cone or box.
    EmitterShape shape = EmitterShape::Point;
    float radius = 1;
    float angle = 25;  ///< Half the cone's opening.
    Vec3 boxSize{1};
    bool emitFromEdge = false;  ///< For a circle or sphere: from the rim only.
    Vec3 shapePosition{0};      ///< Moves the shape within the object.
    Vec3 shapeRotation{0};      ///< Turns the shape within the object, in Euler degrees.

    // Over the particle's life, from 0 at birth to 1 at death.
    Gradient colorOverLifetime;
    Curve sizeOverLifetime;   ///< Empty keeps the size.
    float rotationSpeed = 0;  ///< Degrees a second.
    float stretch = 0;        ///< Lengthens particles along their motion by this many seconds of it.

    // Drawing: the material and blend are the renderer's; without them `texture` is drawn additively.
    Ref<Texture> texture;

private:
    using Action = void (ParticleEffect::*)();

    // What designers wire: each acts on the children too.
    void PlayAll() { Play(); }
    void StopAll() { Stop(); }
    void PauseAll() { Pause(); }
    void ClearAll() { Clear(); }

    void Simulate(float seconds);
    void RunEmission(float seconds, Vec3 from, Vec3 to);

    /// At the object's position `at`, as if born `age` seconds ago.
    void EmitOne(Vec3 at, float age);
    void Measure();
    void ForEach(bool withChildren, Action action);
    void PlaySelf();
    void StopSelf();
    void ClearSelf();
    void PauseSelf();

    std::vector<Particle> particles;
    Random random;
    BoundingSphere extent;  ///< Of the particles, in their own space.
    float cycleTime = 0;
    float emissionDebt = 0;
    Vec3 lastPosition{0};
    bool playing = false;
    bool paused = false;
    bool stoppedSent = true;
};

}  // namespace Tarnwick
