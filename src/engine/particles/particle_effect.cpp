/*
 * Simulates and draws a particle effect. After each frame `OnAfterFrame` has `Simulate` age and
 * move the living particles, `RunEmission` add new ones and `Measure` renew the bounds, which
 * `Submit` uses when it queues the quads. Particles are stored in world space or in the object's
 * own space, depending on `space`, and gravity, emission, bounds and drawing each allow for that.
 * Play, stop, pause and clear act on one effect or, through `ForEach`, on those among the children
 * too.
 */
#include "engine/particles/particle_effect.h"

#include <algorithm>
#include "engine/content/content.h"
#include "engine/content/type.h"
#include "engine/render/render_queue.h"
#include "engine/scene/world.h"

namespace Tarnwick {
namespace {

/// Long enough that a cycle of no length cannot stall the frame.
constexpr float kShortestCycle = 0.001f;

/// The look of the effects that name no material: their texture, added to the picture. One for all, so that
/// neighbours in the drawing order share a draw.
class Glow : public Service {
public:
    Glow() {
        material.shader = TheWorld().GetContent().OpenFile<Shader>("shaders/sprite.glsl");
        material.blend = Blend::Additive;
    }

    Material material;
};

Vec3 RandomDirection(Random& random) {
    // A zero vector has no direction, so it is drawn again.
    while (true) {
        const Vec3 direction = Normalised(random.InsideUnitSphere());
        if (direction != kZero) return direction;
    }
}

/// A point in the unit disc.
Vec2 InsideUnitCircle(Random& random, bool onRim) {
    const float turn = random.Float(0, glm::two_pi<float>());
    // The square root spreads the points evenly over the area. A value of 0.25 gives a reach of
    // 0.5, and the disc within half the radius does hold a quarter of the area.
    const float reach = onRim ? 1 : std::sqrt(random.Value());
    return Vec2{std::cos(turn), std::sin(turn)} * reach;
}

}  // namespace

void ValueRange::Describe(Type<ValueRange>& type) {
    type.Field("min", &ValueRange::min).Field("max", &ValueRange::max);
}

float ValueRange::Pick(Random& random) const {
    // Equal bounds draw no random number, so giving a fixed value a range shifts the later draws
    // of the effect.
    return min == max ? min : random.Float(min, max);
}

// Takes three forms: a single number for both bounds, a list of two, or a map with `min` and
// `max`.
void Read(Reader& reader, const Node& node, ValueRange& value) {
    if (node.IsScalar()) {
        Read(reader, node, value.min);
        value.max = value.min;
    } else if (node.IsList()) {
        std::array<float, 2> bounds{value.min, value.max};
        Read(reader, node, bounds);
        value = {bounds[0], bounds[1]};
    } else {
        // The explicit template argument picks the general reader of described types; a plain call
        // would come back to this function.
        Read<ValueRange>(reader, node, value);
    }
}

void Gradient::Key::Describe(Type<Key>& type) {
    type.Field("time", &Key::time).Field("color", &Key::color);
}

void Gradient::Describe(Type<Gradient>& type) {
    type.Field("keys", &Gradient::keys);
}

// Times outside the keys take the nearest end's color, and no keys at all give white, which leaves
// a color it multiplies unchanged.
Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    // Written as a negation so that a time that is not a number also ends here and not in the
    // search.
    if (!(time > keys.front().time)) return keys.front().color;
    if (time >= keys.back().time) return keys.back().color;
    // Finds the first key later than `time`. The tests above ensure that it exists and has one
    // before it. With keys at 0, 0.5 and 1, a time of 0.75 lies halfway between the last two.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const auto from = to - 1;
    return Lerp(from->color, to->color, InverseLerp(from->time, to->time, time));
}

void Read(Reader& reader, const Node& node, Gradient& value) {
    // Other forms go to the general reader, which knows the `keys` field.
    if (!node.IsList()) return Read<Gradient>(reader, node, value);
    value.keys.assign(node.items.size(), {});
    for (std::size_t i = 0; i < node.items.size(); ++i) {
        const Node& item = node.items[i];
        if (!item.IsList() || item.items.size() != 2) {
            return reader.Mistake(item, "expected a key such as [0.5, \"#ff8800\"]");
        }
        Read(reader, item.items[0], value.keys[i].time);
        Read(reader, item.items[1], value.keys[i].color);
        // `Evaluate` searches by halves and needs rising times. Equal times are allowed and make a
        // sudden change of color.
        if (i > 0 && value.keys[i].time < value.keys[i - 1].time) {
            return reader.Mistake(item, "the keys of a gradient must rise in time");
        }
    }
}

void ParticleBurst::Describe(Type<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleEffect::Describe(Type<ParticleEffect>& type) {
    type.Field("duration", &ParticleEffect::duration)
        .Field("looping", &ParticleEffect::looping)
        .Field("playOnAwake", &ParticleEffect::playOnAwake)
        .Field("unscaledTime", &ParticleEffect::unscaledTime)
        .Field("simulationSpeed", &ParticleEffect::simulationSpeed)
        .Field("maxParticles", &ParticleEffect::maxParticles)
        .Field("space", &ParticleEffect::space)
        .Field("startLifetime", &ParticleEffect::startLifetime)
        .Field("startSpeed", &ParticleEffect::startSpeed)
        .Field("startSize", &ParticleEffect::startSize)
        .Field("startRotation", &ParticleEffect::startRotation)
        .Field("startColor", &ParticleEffect::startColor)
        .Field("startColorAlternative", &ParticleEffect::startColorAlternative)
        .Field("gravity", &ParticleEffect::gravity)
        .Field("drag", &ParticleEffect::drag)
        .Field("emissionEnabled", &ParticleEffect::emissionEnabled)
        .Field("rateOverTime", &ParticleEffect::rateOverTime)
        .Field("rateOverDistance", &ParticleEffect::rateOverDistance)
        .Field("bursts", &ParticleEffect::bursts)
        .Field("shape", &ParticleEffect::shape)
        .Field("radius", &ParticleEffect::radius)
        .Field("angle", &ParticleEffect::angle)
        .Field("boxSize", &ParticleEffect::boxSize)
        .Field("emitFromEdge", &ParticleEffect::emitFromEdge)
        .Field("shapePosition", &ParticleEffect::shapePosition)
        .Field("shapeRotation", &ParticleEffect::shapeRotation)
        .Field("colorOverLifetime", &ParticleEffect::colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleEffect::sizeOverLifetime)
        .Field("rotationSpeed", &ParticleEffect::rotationSpeed)
        .Field("stretch", &ParticleEffect::stretch)
        .Field("texture", &ParticleEffect::texture)
        .Operation("Play", &ParticleEffect::PlayAll)
        .Operation("Stop", &ParticleEffect::StopAll)
        .Operation("Pause", &ParticleEffect::PauseAll)
        .Operation("Clear", &ParticleEffect::ClearAll)
        .Operation("Emit", &ParticleEffect::Emit);
}

void ParticleEffect::Play(bool withChildren) {
    ForEach(withChildren, &ParticleEffect::PlaySelf);
}

void ParticleEffect::Stop(bool withChildren, bool clear) {
    // Without `clear`, the living particles stay and run out their lifetimes.
    ForEach(withChildren, &ParticleEffect::StopSelf);
    if (clear) ForEach(withChildren, &ParticleEffect::ClearSelf);
}

void ParticleEffect::Pause(bool withChildren) {
    ForEach(withChildren, &ParticleEffect::PauseSelf);
}

void ParticleEffect::Clear(bool withChildren) {
    ForEach(withChildren, &ParticleEffect::ClearSelf);
}

// Works whether or not the effect is playing. The particles start with age 0, and `maxParticles`
// still limits them.
void ParticleEffect::Emit(int count) {
    const Vec3 here = Owner().Position();
    for (int i = 0; i < count; ++i) EmitOne(here, 0);
    Measure();
}

void ParticleEffect::SetParticles(std::span<const Particle> replacement) {
    // Anything beyond `maxParticles` is dropped, and a negative limit counts as 0.
    const auto kept = std::min(replacement.size(), static_cast<std::size_t>(std::max(maxParticles, 0)));
    particles.assign(replacement.begin(), replacement.begin() + static_cast<std::ptrdiff_t>(kept));
    Measure();
}

void ParticleEffect::OnCreate() {
    static int effectsMade = 0;
    // Each effect gets its own seed from the order of creation, so effects made in the same order
    // draw the same random numbers.
    random.Seed(++effectsMade);
    // Just the memory set aside is capped here; the list can still grow up to `maxParticles`.
    particles.reserve(static_cast<std::size_t>(std::clamp(maxParticles, 0, 100000)));
}

void ParticleEffect::OnEnable() {
    Renderer::OnEnable();
    // Otherwise a move made while disabled would count as distance travelled.
    lastPosition = Owner().Position();
    if (playOnAwake) PlaySelf();
}

void ParticleEffect::OnDisable() {
    playing = paused = false;
    // Prevents a notice of stopping for an effect that was merely disabled.
    stoppedSent = true;
    ClearSelf();
    Renderer::OnDisable();
}

void ParticleEffect::OnAfterFrame() {
    const float seconds =
        (unscaledTime ? TheWorld().clock.RealDelta() : TheWorld().clock.Delta()) * simulationSpeed;
    if (paused) {
        // The position is followed during a pause, so that resuming does not emit for the whole
        // way moved meanwhile.
        lastPosition = Owner().Position();
    } else {
        Simulate(seconds);
    }
    // Checked after the simulation, so the notice goes out in the frame in which the effect ends,
    // and once for each time it is played.
    if (!stoppedSent && !IsAlive()) {
        stoppedSent = true;
        Owner().Notify(&Component::OnParticlesStopped);
    }
}

BoundingSphere ParticleEffect::Bounds() const {
    if (space == ParticleSpace::World) return extent;
    // `extent` is in the object's space here. The largest scale is used because a sphere has one
    // radius for all axes.
    return {Owner().ToWorld(extent.centre), extent.radius * LargestScale()};
}

void ParticleEffect::Submit(RenderQueue& queue) const {
    if (particles.empty()) return;
    const Material* look = DrawnMaterial();
    if (!look) look = &Use<Glow>().material;
    const bool local = space == ParticleSpace::Local;
    const Mat4 placement = local ? Owner().Matrix() : Mat4{1};
    const float scale = LargestScale();

    queue.BeginQuads(look, texture, Bounds().centre, sortingOrder);
    for (const Particle& particle : particles) {
        // Runs from 0 at birth to 1 at death: with 0.5 of 2 seconds left it is 0.75.
        const float life =
            particle.startLifetime > 0 ? 1 - Clamp01(particle.remainingLifetime / particle.startLifetime) : 1;
        const Color color = particle.color * colorOverLifetime.Evaluate(life);
        const float size =
            particle.size * scale * (sizeOverLifetime.Empty() ? 1 : sizeOverLifetime.Evaluate(life));
        if (color.a <= 0 || size <= 0) continue;

        const Vec3 centre = local ? Vec3(placement * Vec4{particle.position, 1}) : particle.position;
        if (stretch <= 0) {
            queue.AddBillboard(centre, {size, size}, particle.rotation, color);
            continue;
        }
        // Along the motion as the camera sees it, and as wide as the particle across it.
        const Vec3 motion = local ? Vec3(placement * Vec4{particle.velocity, 0}) : particle.velocity;
        const Vec3 seen = motion - queue.forward * glm::dot(motion, queue.forward);
        const float speed = glm::length(seen);
        // Nearly still, or moving straight along the view: there is no direction to stretch in,
        // and dividing by the speed would blow up.
        if (speed < 1e-4f) {
            queue.AddBillboard(centre, {size, size}, particle.rotation, color);
            continue;
        }
        const Vec3 along = seen / speed;
        const Vec3 across = glm::cross(queue.forward, along);
        // The quad trails behind the particle. With size 1, speed 4 and stretch 0.5 the tail is 2
        // long: the middle moves back by 1 and the half length is 1.5, so it reaches from 0.5
        // ahead to 2.5 behind.
        queue.AddQuad(centre - along * (speed * stretch / 2), across * (size / 2),
                      along * ((size + speed * stretch) / 2), color);
    }
}

void ParticleEffect::Simulate(float seconds) {
    const Vec3 here = Owner().Position();
    // Stored before the early return, so a move made while time stands still does not count as
    // distance in a later frame.
    const Vec3 from = std::exchange(lastPosition, here);
    if (seconds <= 0) return;

    // In local space the downward pull is turned back by the object's rotation, so that it still
    // points down in the world once drawn. The conjugate of a unit quaternion is its inverse.
    const Vec3 pull = space == ParticleSpace::World
                          ? Vec3{0, -gravity, 0}
                          : glm::conjugate(Owner().Rotation()) * Vec3{0, -gravity, 0};
    // Held at 0, because a strong drag in a long frame would otherwise reverse the motion: drag 5
    // over 0.3 seconds would give -0.5.
    const float slowing = std::max(0.0f, 1 - drag * seconds);
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        // The velocity changes before the position, so a particle moves with its new velocity.
        particle.velocity = (particle.velocity + pull * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += rotationSpeed * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return !(particle.remainingLifetime > 0); });

    // Comes after the ageing above, since `EmitOne` already moves new particles on by their own
    // age.
    if (playing) RunEmission(seconds, from, here);
    Measure();
}

// Walks through the frame in pieces that end where a cycle ends, so a frame longer than the cycle
// runs through several. `seconds` must be above 0, as it is divided by; `Simulate` returns before
// this otherwise.
void ParticleEffect::RunEmission(float seconds, Vec3 from, Vec3 to) {
    const float cycle = std::max(duration, kShortestCycle);
    const float travelled = glm::distance(from, to);
    // The particles of a frame are spread over it, in time and along the way the object came.
    const auto emitAt = [&](float elapsed) {
        EmitOne(glm::mix(from, to, elapsed / seconds), seconds - elapsed);
    };

    float elapsed = 0;
    while (playing && elapsed < seconds) {
        // The duration may have been shortened under way.
        const float span = std::clamp(cycle - cycleTime, 0.0f, seconds - elapsed);
        if (emissionEnabled) {
            for (const ParticleBurst& burst : bursts) {
                // The start of the piece counts and its end does not, so a burst on the border of
                // two pieces fires once. With pieces of 0.25, a burst at 0.5 fires in the one from
                // 0.5 to 0.75.
                if (burst.time >= cycleTime && burst.time < cycleTime + span) {
                    for (int i = 0; i < burst.count; ++i) emitAt(elapsed + burst.time - cycleTime);
                }
            }
            // Distance is turned into a rate per second: 2 per unit over 3 units in 0.5 seconds
            // adds 12.
            const float rate = rateOverTime + rateOverDistance * travelled / seconds;
            if (rate > 0) {
                const float owed = emissionDebt + rate * span;
                // Particle `i` is due when the debt plus the emission so far reaches `i`. With a
                // debt of 0.5, a rate of 10 and a span of 0.2, 2.5 are owed: two appear, at 0.05
                // and 0.15, and 0.5 is carried over.
                for (int i = 1; i <= static_cast<int>(owed); ++i) emitAt(elapsed + (i - emissionDebt) / rate);
                // Carrying the fraction lets a low rate emit at all, when each frame is owed less
                // than one particle.
                emissionDebt = owed - std::floor(owed);
            }
        }
        elapsed += span;
        cycleTime += span;
        if (cycleTime >= cycle) {
            cycleTime = 0;
            // Ends the loop as well, so the rest of the frame emits nothing.
            if (!looping) playing = false;
        }
    }
}

// `at` is where the object was at the moment of birth, and `age` the seconds from then to the end
// of the frame. Does nothing when the effect is full.
void ParticleEffect::EmitOne(Vec3 at, float age) {
    if (static_cast<int>(particles.size()) >= maxParticles) return;

    Vec3 position{0}, direction = kUp;
    switch (shape) {
        case EmitterShape::Point:
            break;
        case EmitterShape::Sphere: {
            direction = RandomDirection(random);
            // The cube root spreads the points evenly over the volume: 0.125 gives 0.5, and half
            // the radius holds an eighth of the sphere.
            position = direction * radius * (emitFromEdge ? 1 : std::cbrt(random.Value()));
            break;
        }
        case EmitterShape::Circle: {
            const Vec2 point = InsideUnitCircle(random, emitFromEdge);
            position = Vec3{point * radius, 0};
            // The very centre has no outward direction and cannot be normalised, so up is used.
            direction = point == Vec2{0} ? kUp : Vec3{glm::normalize(point), 0};
            break;
        }
        case EmitterShape::Cone: {
            // Leaning out the further from the axis it starts, up to the cone's angle at the rim.
            const Vec2 point = InsideUnitCircle(random, emitFromEdge);
            // The limit of 89 degrees keeps the tangent finite in practice, as it grows without
            // bound towards 90.
            const float lean = std::tan(glm::radians(std::clamp(angle, 0.0f, 89.0f)));
            position = Vec3{point.x, 0, point.y} * radius;
            // The point has length 1 at the rim. With an angle of 45 the lean is 1, so a particle
            // there leaves at 45 degrees, one halfway out at about 27 and one in the centre
            // straight up.
            direction = glm::normalize(Vec3{point.x * lean, 1, point.y * lean});
            break;
        }
        case EmitterShape::Box:
            position = Vec3{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)} *
                       boxSize;
            break;
    }

    if (shapeRotation != kZero) {
        const Quat turn = FromEuler(shapeRotation);
        position = turn * position;
        direction = turn * direction;
    }
    // Added after the turn, so `shapeRotation` does not swing the offset around.
    position += shapePosition;

    Particle& particle = particles.emplace_back();
    const float speed = startSpeed.Pick(random);
    // In world space the object's rotation, scale and place are applied once, at birth, and later
    // moves leave the particle behind. In local space `Submit` applies the object's matrix in each
    // frame, so `at` is not needed.
    if (space == ParticleSpace::World) {
        const Quat turn = Owner().Rotation();
        particle.position = at + turn * (position * Owner().Scale());
        particle.velocity = turn * direction * speed;
    } else {
        particle.position = position;
        particle.velocity = direction * speed;
    }
    particle.color = Lerp(startColor, startColorAlternative, random.Value());
    particle.size = startSize.Pick(random);
    particle.rotation = startRotation.Pick(random);
    particle.startLifetime = startLifetime.Pick(random);
    particle.remainingLifetime = particle.startLifetime - age;
    // Catches up with the time since birth, so particles of one frame don't sit in a clump at the
    // emitter.
    particle.position += particle.velocity * age;
    // A lifetime no longer than the age means that it was born and died within the frame.
    if (!(particle.remainingLifetime > 0)) particles.pop_back();
}

// Must run after each change to the particles, as `Bounds` and the drawing order rely on `extent`.
void ParticleEffect::Measure() {
    if (particles.empty()) {
        extent = {space == ParticleSpace::World ? Owner().Position() : kZero, 0};
        return;
    }
    Vec3 low = particles.front().position, high = low;
    float largest = 0;
    for (const Particle& particle : particles) {
        low = glm::min(low, particle.position);
        high = glm::max(high, particle.position);
        largest = std::max(largest, particle.size);
    }
    const float sizeGrowth = sizeOverLifetime.Empty() ? 1 : 2;  // A curve seldom more than doubles a size.
    // Half the diagonal of the box around the centres, plus room for the largest particle. Centres
    // 6 apart with a largest size of 1 and no size curve give a radius of 4.
    extent = {(low + high) / 2.0f, glm::distance(low, high) / 2 + largest * sizeGrowth};
    // Extra room for the trailing quads, as a fixed share and not measured from the speeds.
    if (stretch > 0) extent.radius *= 1.5f;
}

void ParticleEffect::ForEach(bool withChildren, Action action) {
    if (!withChildren) return (this->*action)();
    // The effects are gathered before any action runs, and an entry that is null by its turn is
    // skipped.
    std::vector<Ref<ParticleEffect>> effects;
    Owner().CollectInChildren(effects);
    for (ParticleEffect* effect : effects) {
        if (effect) (effect->*action)();
    }
}

void ParticleEffect::PlaySelf() {
    // Playing an effect that already plays just ends its pause; the cycle goes on from where it
    // was.
    if (playing) {
        paused = false;
        return;
    }
    playing = true;
    paused = false;
    // Arms the notice that `OnAfterFrame` sends once the effect has ended.
    stoppedSent = false;
    cycleTime = 0;
    emissionDebt = 0;
    lastPosition = Owner().Position();
}

void ParticleEffect::StopSelf() {
    // The notice of stopping is left to `OnAfterFrame`, and particles still living go on being
    // simulated. Clearing `paused` matters for that, since a paused effect is not simulated.
    playing = paused = false;
}

void ParticleEffect::ClearSelf() {
    particles.clear();
    Measure();
}

void ParticleEffect::PauseSelf() {
    // An effect that is not alive is not paused.
    if (IsAlive()) paused = true;
}

}  // namespace Tarnwick
