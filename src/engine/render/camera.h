#pragma once

#include <array>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace Tarnwick {

enum class CameraClear { Color, Depth, Nothing };
constexpr auto Names(CameraClear) {
    return std::array{"Color", "Depth", "Nothing"};
}

/// Looks along its object's forward axis. Viewport points run from (0, 0) at the bottom left to (1, 1), and
/// screen points are the same in pixels; the z of both is the distance in front of the camera.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The first live camera whose object has the tag "MainCamera".
    static Camera* Main();

    IVec2 PixelSize() const;
    float Aspect() const;

    /// Half the width and height of what it sees at that distance.
    Vec2 HalfViewAt(float distance) const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;

    /// What the camera sees from where it is now, to test many things against.
    struct Frustum {
        Quat inverseRotation;
        Vec3 position;
        Vec2 unit;  ///< Half the view at a distance of one.
        float nearClip, farClip;
        bool orthographic;

        bool Sees(Vec3 centre, float radius) const;
    };

    Frustum CurrentFrustum() const;
    bool Sees(Vec3 centre, float radius) const { return CurrentFrustum().Sees(centre, radius); }
    Mat4 ViewProjection() const;

    void OnEnable() override;
    void OnDisable() override;

    float fieldOfView = 60;  ///< From bottom to top.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    float nearClip = 0.3f;
    float farClip = 1000;
    int order = 0;  ///< Higher cameras draw later.
    LayerMask cullingMask;
    CameraClear clear = CameraClear::Color;
    Color backgroundColor = kBlack;
    Ref<Material> sky;    ///< Fills the picture in place of the background colour.
    Ref<Texture> target;  ///< Drawn into instead of the screen.

    /// Drawn over the sky and behind all else.
    DrawList backdrop;
};

}  // namespace Tarnwick
