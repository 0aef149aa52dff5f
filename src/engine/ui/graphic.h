#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace Tarnwick {

class DrawList;

/// Something that an interface element shows in its rectangle. Its colour is multiplied by the tint that a
/// control gives it and by the opacity of the canvas groups above.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    void OnCreate() override;

    RectTransform& Rectangle() const;

    void SetColor(Color value) { color = value; }

    /// Draws in pixels of the picture, in the colour given.
    virtual void Draw(DrawList& list, Color shown) = 0;

    Color color = kWhite;

    /// The pointer lands on it, and not on what lies behind.
    bool raycastTarget = true;

    /// Set by a control whose look this is.
    Color tint = kWhite;
};

}  // namespace Tarnwick
