#pragma once

#include <array>

#include "engine/content/asset.h"
#include "engine/core/maths.h"

namespace Tarnwick {

class Camera;
class SceneVariables;

/// Random points on the stage, and just outside the view.
class GetRandom : public Asset {
public:
    static void Describe(Type<GetRandom>& type);

    void OnLoad() override;

    Vec3 PointOnScreen() const;

    /// Beyond one of the view's four edges, each as likely as the others.
    Vec3 PointOffScreen();

    Ref<SceneVariables> sceneVariables;
    std::array<float, 2> distFromCam{};  ///< Least and most, in fractions of the view.
    Ref<Camera> cam;

private:
    float halfHeight = 0;
    float halfWidth = 0;
};

}  // namespace Tarnwick
