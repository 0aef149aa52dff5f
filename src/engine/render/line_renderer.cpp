/*
 * Builds a band of quads from points that a subclass supplies. `Submit` measures the whole line
 * first and then walks it again, so that width, colour and texture follow the distance covered and
 * not the number of points.
 */
#include "engine/render/line_renderer.h"

#include "engine/content/type.h"
#include "engine/render/render_queue.h"

namespace Tarnwick {

void RibbonRenderer::Describe(Type<RibbonRenderer>& type) {
    type.Field("texture", &RibbonRenderer::texture)
        .Field("startWidth", &RibbonRenderer::startWidth)
        .Field("endWidth", &RibbonRenderer::endWidth)
        .Field("widthMultiplier", &RibbonRenderer::widthMultiplier)
        .Field("startColor", &RibbonRenderer::startColor)
        .Field("endColor", &RibbonRenderer::endColor);
}

BoundingSphere RibbonRenderer::Bounds() const {
    if (PointCount() == 0) return {Owner().Position(), 0};
    Vec3 min = WorldPoint(0), max = min;
    for (int i = 1; i < PointCount(); ++i) {
        min = glm::min(min, WorldPoint(i));
        max = glm::max(max, WorldPoint(i));
    }
    // Half the diagonal of the points' box plus half the greatest width: points 6 apart with a
    // width of 2 give a radius of 4.
    return {(min + max) / 2.0f,
            (glm::distance(min, max) + std::max(startWidth, endWidth) * widthMultiplier) / 2};
}

void RibbonRenderer::Submit(RenderQueue& queue) const {
    const int last = PointCount() - 1;
    float length = 0;
    for (int i = 0; i < last; ++i) length += glm::distance(WorldPoint(i), WorldPoint(i + 1));
    // Covers no points, a single point and points all in one place, and keeps the division by
    // `length` below from being by zero.
    if (length <= 0) return;

    queue.BeginQuads(DrawnMaterial(), texture, WorldPoint(0), sortingOrder);
    Vertex lastLeft, lastRight;
    float covered = 0;
    for (int i = 0; i <= last; ++i) {
        const Vec3 point = WorldPoint(i), before = WorldPoint(std::max(i - 1, 0));
        covered += glm::distance(before, point);
        // A trail's newest point may lie right on its object, which gives no direction.
        Vec3 direction = WorldPoint(std::min(i + 1, last)) - before;
        if (Normalised(direction) == kZero) direction = WorldPoint(std::min(i + 2, last)) - before;

        const float along = covered / length;
        const float halfWidth = Lerp(startWidth, endWidth, along) * widthMultiplier / 2;
        // At right angles to both the view and the line, which turns the band's flat side to the
        // camera.
        const Vec3 side = Normalised(glm::cross(queue.forward, direction)) * halfWidth;
        const Color color = Lerp(startColor, endColor, along);
        const Vertex left{point + side, {along, 1}, color}, right{point - side, {along, 0}, color};
        // The first point gives only an edge, so four points make three quads.
        if (i > 0) queue.AddQuad({lastRight, right, left, lastLeft});
        lastLeft = left;
        lastRight = right;
    }
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Field("positions", &LineRenderer::positions).Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

// New points in a gap all take the given position: index 3 on an empty list makes four equal
// points. A negative index is ignored.
void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    if (at >= positions.size()) positions.resize(at + 1, position);
    positions[at] = position;
}

Vec3 LineRenderer::WorldPoint(int index) const {
    const Vec3 point = positions[static_cast<std::size_t>(index)];
    return useWorldSpace ? point : Owner().ToWorld(point);
}

}  // namespace Tarnwick
