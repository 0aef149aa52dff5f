#pragma once

#include "engine/render/line_renderer.h"

namespace Tarnwick {

/// A band that starts at its object and runs back along the way that it came.
class TrailRenderer : public RibbonRenderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    void Clear() { points.clear(); }
    void SetEmitting(bool value) { emitting = value; }

    /// Moves the whole trail, as when its object has jumped.
    void Shift(Vec3 offset);

    // The points, oldest first.
    int PositionCount() const { return static_cast<int>(points.size()); }
    Vec3 GetPosition(int index) const { return points.at(static_cast<std::size_t>(index)).position; }
    void SetPosition(int index, Vec3 position) {
        points.at(static_cast<std::size_t>(index)).position = position;
    }

    BoundingSphere Bounds() const override;
    void OnCreate() override;
    void OnAfterFrame() override;
    void OnDisable() override;

    float time = 0.5f;  ///< How long a point lasts, in game seconds.
    float minVertexDistance = 0.1f;
    bool emitting = true;

private:
    struct Point {
        Vec3 position;
        double born;
    };

    int PointCount() const override { return PositionCount() + (emitting ? 1 : 0); }
    Vec3 WorldPoint(int index) const override;

    std::vector<Point> points;
};

}  // namespace Tarnwick
