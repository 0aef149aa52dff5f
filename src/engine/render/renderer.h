#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Tarnwick {

class RenderQueue;

struct BoundingSphere {
    Vec3 centre{0};
    float radius = 0;
};

/// Something that cameras draw. It tells the components of its object when it comes into view and leaves it.
/// A subclass that overrides the enable or disable hook calls this one's too.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    /// The material that it shares with others.
    Material* SharedMaterial() const { return material; }

    /// Drops its own instance, unless that is what is given.
    void SetMaterial(Material* value);

    /// Its own instance of the material, made on first use; null if it has no material.
    Material* OwnMaterial();

    /// Whether any camera had it in view in the last frame.
    bool IsVisible() const { return visible; }

    virtual BoundingSphere Bounds() const = 0;
    virtual void Submit(RenderQueue& queue) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    int sortingOrder = 0;

protected:
    const Material* DrawnMaterial() const;
    float LargestScale() const;

private:
    friend class Graphics;

    Ref<Material> material;
    std::unique_ptr<Material> instance;
    int slot = -1;
    bool visible = false;
};

}  // namespace Tarnwick
