/*
 * Keeps a fixed number of stars around a centre so that the field seems endless. The first frame
 * fills the forward half of a sphere; after that, a star that falls too far behind is moved to a
 * random place on the sphere's surface. Stars close to the centre fade and shrink, so they do not
 * fill the view. The points held here are the master copy and are handed to the particle effect
 * every frame.
 */
#include "game/presentation/background/starfield.h"

#include <cmath>

#include "engine/content/type.h"
#include "engine/scene/world.h"

namespace Tarnwick {
namespace {

/// Stars are never taken away by age.
constexpr float kEndlessLife = 1e30f;

// Left squared to spare a root for every star; compare it only with squared limits.
float SquaredDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

float ToEightBits(float channel) {
    // Limits the channel to 0 to 1 and snaps it to one of 256 steps: 0.5 becomes 127.5, then 128,
    // and comes back as about 0.502.
    return std::nearbyint(Clamp01(channel) * 255) / 255;  // The default rounding is halves to even.
}

}  // namespace

Color ToEightBits(Color color) {
    return {ToEightBits(color.r), ToEightBits(color.g), ToEightBits(color.b), ToEightBits(color.a)};
}

void Starfield::Describe(Type<Starfield>& type) {
    type.Field("starColor", &Starfield::starColor)
        .Field("starsMax", &Starfield::starsMax)
        .Field("starSize", &Starfield::starSize)
        .Field("starDistance", &Starfield::starDistance)
        .Field("starClipDistance", &Starfield::starClipDistance)
        .MayBeCarriedBy("game", "which streams the stars past the view")
        .MayBeCarriedBy("title", "which streams the stars past the view");
}

void Starfield::OnStart() {
    thisTransform = &Owner();
    pointHolder = Owner().Get<ParticleEffect>();
    if (!pointHolder) Log::Error("{} has a star field but no particle effect.", Owner().name);
    // The squares are worked out once, so a later change to either distance does not reach the
    // comparisons in OnFrame.
    starDistanceSqr = starDistance * starDistance;
    starClipDistanceSqr = starClipDistance * starClipDistance;
}

void Starfield::CreateStars(Vec3 centre) {
    // A negative starsMax counts as zero, which would otherwise turn into a huge unsigned size.
    points.assign(static_cast<std::size_t>(std::max(starsMax, 0)), Particle{});
    const Color color = ToEightBits(starColor);
    for (Particle& star : points) {
        const Vec3 inside = random.InsideUnitSphere();
        // The absolute value puts every star on the positive z side of the centre at first;
        // replaced stars may appear on any side.
        star.position = centre + Vec3{inside.x, inside.y, std::abs(inside.z)} * starDistance;
        star.color = color;
        star.size = starSize;
        star.remainingLifetime = star.startLifetime = kEndlessLife;
    }
}

void Starfield::OnFrame() {
    if (!pointHolder) return;
    // The stars live in the effect's own space, and the object is its origin when that space is local.
    const Vec3 centre = pointHolder->space == ParticleSpace::World ? thisTransform->Position() : kZero;
    if (points.empty()) CreateStars(centre);

    for (Particle& star : points) {
        if (SquaredDistance(star.position, centre) > starDistanceSqr)
            star.position = centre + Normalised(random.InsideUnitSphere()) * starDistance;
        if (const float distanceSqr = SquaredDistance(star.position, centre);
            distanceSqr <= starClipDistanceSqr) {
            // The share follows the squared distance: with a clip distance of 10, a star at 5 gets
            // 25 / 100, a quarter of full opacity and size. A star that leaves this range keeps
            // the last values it was given.
            const float share = distanceSqr / starClipDistanceSqr;
            star.color = ToEightBits(kWhite.WithAlpha(share));
            star.size = share * starSize;
        }
    }
    // Nothing is read back from the effect, so changes to the stars show only through this call.
    pointHolder->SetParticles(points);
}

}  // namespace Tarnwick
