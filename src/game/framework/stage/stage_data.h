#pragma once

#include <array>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/maths.h"

namespace Tarnwick {

/// The size of the play field, and where its edges are just now.
class SceneVariables : public Asset {
public:
    static void Describe(Type<SceneVariables>& type);

    float stageHeight() const { return stageWidth * heightMultiplier; }

    float stageWidth = 80;
    float heightMultiplier = 0.75f;
    float backgroundMultiplier = 0;  ///< The background field's size, in play fields.

    float stageBoundsLeft = 0;
    float stageBoundsRight = 0;
    float stageBoundsTop = 0;
    float stageBoundsBottom = 0;
    std::array<float, 4> stageBoundsBG{};  ///< Left, right, top, bottom.
};

class StageBounds : public Asset {
public:
    static void Describe(Type<StageBounds>& type);

    Vec3 boundsTopLeft = kZero;
    Vec3 boundsBottomRight = kZero;
    Vec3 boundsBackgroundTopLeft = kZero;
    Vec3 boundsBackgroundBottomRight = kZero;
};

struct PlanetData {
    static void Describe(Type<PlanetData>& type);

    Vec3 position = kZero;
    Vec3 scale = kZero;
};

/// The places for the planet, of which each round picks one.
class PlanetDataList : public Asset {
public:
    static void Describe(Type<PlanetDataList>& type);

    std::vector<PlanetData> planetData;
};

}  // namespace Tarnwick
