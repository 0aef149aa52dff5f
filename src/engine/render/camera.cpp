/*
 * Turns world points into viewport and pixel points and back, and builds the cull volume and
 * projection from the same view size. HalfViewAt is the base of these conversions, measured in the
 * camera's own space with z pointing forward. Enabled cameras register themselves with Graphics,
 * which is where Main looks for them.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include "engine/content/type.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/scene/world.h"

namespace Tarnwick {

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("order", &Camera::order)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clear", &Camera::clear)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("sky", &Camera::sky);
}

Camera* Camera::Main() {
    for (Camera* camera : Use<Graphics>().cameras) {
        if (camera->Owner().tag == "MainCamera") return camera;
    }
    return nullptr;
}

IVec2 Camera::PixelSize() const {
    // At least one pixel each way, so that Aspect does not divide by zero.
    return glm::max(target ? target->Size() : TheWorld().screenSize, 1);
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::HalfViewAt(float distance) const {
    // With a field of view of 60 and a distance of 10 this is 10 * tan(30°), about 5.77; at 16:9
    // the half width is then about 10.26.
    const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {height * Aspect(), height};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    const Vec2 half = HalfViewAt(local.z);
    // In perspective the view shrinks to nothing in the camera's own plane, so such a point is put
    // at the centre instead of dividing by zero.
    if (half.y == 0) return {0.5f, 0.5f, local.z};
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Owner().Position() +
           Owner().Rotation() * Vec3{(Vec2(point) * 2.0f - 1.0f) * HalfViewAt(point.z), point.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3{Vec2(PixelSize()), 1};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3{Vec2(PixelSize()), 1});
}

Camera::Frustum Camera::CurrentFrustum() const {
    return {glm::conjugate(Owner().Rotation()),
            Owner().Position(),
            HalfViewAt(1),
            nearClip,
            farClip,
            orthographic};
}

bool Camera::Frustum::Sees(Vec3 centre, float radius) const {
    const Vec3 local = inverseRotation * (centre - position);
    if (local.z + radius < nearClip || local.z - radius > farClip) return false;
    // The sides of a perspective view slant, so the radius counts for more along x and y: with a
    // unit of 1, a depth of 10 and a radius of 1 the reach is 10 + 1.41.
    const Vec2 reach = orthographic ? unit + radius : unit * local.z + radius * glm::sqrt(1.0f + unit * unit);
    return std::abs(local.x) <= reach.x && std::abs(local.y) <= reach.y;
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfViewAt(1);
    const Mat4 projection =
        orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                     : glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    // Translating on the right makes the move to the camera's origin act first, before rotation
    // and projection.
    return glm::translate(projection * glm::mat4_cast(glm::conjugate(Owner().Rotation())),
                          -Owner().Position());
}

void Camera::OnEnable() {
    Use<Graphics>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Use<Graphics>().cameras, this);
    backdrop.Clear();
}

}  // namespace Tarnwick
