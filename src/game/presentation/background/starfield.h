#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/particles/particle_effect.h"
#include "engine/scene/component.h"

namespace Tarnwick {

/// A field of stars around its object, drawn by the particle effect beside it. Stars that fall too far
/// behind are put back on a sphere around the object, and those that come close fade and shrink, so that
/// the stars stream past as the object follows the view.
class Starfield : public Component {
public:
    static void Describe(Type<Starfield>& type);

    void OnStart() override;
    void OnFrame() override;

    Ref<Object> thisTransform;
    Ref<ParticleEffect> pointHolder;
    std::vector<Particle> points;  ///< Empty until the first frame.
    float starDistanceSqr = 0;
    float starClipDistanceSqr = 0;
    Color starColor = kWhite;
    int starsMax = 600;
    float starSize = 0.35f;
    float starDistance = 60;      ///< Radius of the sphere beyond which stars are put back.
    float starClipDistance = 15;  ///< Radius within which they fade and shrink.

private:
    void CreateStars(Vec3 centre);

    Random random;
};

/// A colour as it is kept in 8 bits a channel, each rounded to the nearest step, halves to even.
Color ToEightBits(Color color);

}  // namespace Tarnwick
