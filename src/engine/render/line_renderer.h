#pragma once

#include <span>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace Tarnwick {

/// A band through some points that faces the camera. The texture's u runs along it, from start to end.
class RibbonRenderer : public Renderer {
public:
    static void Describe(Type<RibbonRenderer>& type);

    Ref<Texture> texture;
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    Color startColor = kWhite;
    Color endColor = kWhite;

protected:
    virtual int PointCount() const = 0;
    virtual Vec3 WorldPoint(int index) const = 0;

public:
    BoundingSphere Bounds() const override;
    void Submit(RenderQueue& queue) const override;
};

/// A band through points that code or content gives.
class LineRenderer : public RibbonRenderer {
public:
    static void Describe(Type<LineRenderer>& type);

    /// Adds points if there are too few.
    void SetPosition(int index, Vec3 position);

    std::vector<Vec3> positions;
    bool useWorldSpace = true;

private:
    int PointCount() const override { return static_cast<int>(positions.size()); }
    Vec3 WorldPoint(int index) const override;
};

}  // namespace Tarnwick
