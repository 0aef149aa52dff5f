#include "engine/render/trail_renderer.h"

#include "engine/content/type.h"
#include "engine/scene/world.h"

namespace Tarnwick {

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Operation("Clear", &TrailRenderer::Clear)
        .Operation("SetEmitting", &TrailRenderer::SetEmitting);
}

void TrailRenderer::Shift(Vec3 offset) {
    for (Point& point : points) point.position += offset;
}

void TrailRenderer::OnCreate() {
    points.reserve(32);  // as many as a short trail holds, so that play does not grow them one by one
}

// The band's points without going through them one call at a time, since every trail is measured every frame.
BoundingSphere TrailRenderer::Bounds() const {
    if (points.empty() && !emitting) return {Owner().Position(), 0};
    Vec3 min = emitting ? Owner().Position() : points.front().position, max = min;
    for (const Point& point : points) {
        min = glm::min(min, point.position);
        max = glm::max(max, point.position);
    }
    return {(min + max) / 2.0f,
            (glm::distance(min, max) + std::max(startWidth, endWidth) * widthMultiplier) / 2};
}

void TrailRenderer::OnAfterFrame() {
    const double now = Time().Now();
    std::erase_if(points, [&](const Point& point) { return now - point.born > time; });
    const Vec3 here = Owner().Position();
    if (emitting && (points.empty() || glm::distance(points.back().position, here) >= minVertexDistance)) {
        points.push_back({here, now});
    }
}

void TrailRenderer::OnDisable() {
    Clear();
    Renderer::OnDisable();
}

Vec3 TrailRenderer::WorldPoint(int index) const {
    if (emitting && index == 0) return Owner().Position();
    return GetPosition(PointCount() - 1 - index);
}

}  // namespace Tarnwick
