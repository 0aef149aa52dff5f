/*
 * Looks the owner's rectangle up through RectTransform::Of at creation and again on each call of
 * Rectangle, so that no pointer to it is kept here.
 */
#include "engine/ui/graphic.h"

#include "engine/content/type.h"
#include "engine/ui/rect_transform.h"

namespace Tarnwick {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Operation("SetColor", &Graphic::SetColor);
}

void Graphic::OnCreate() {
    RectTransform::Of(Owner());
}

RectTransform& Graphic::Rectangle() const {
    return RectTransform::Of(Owner());
}

}  // namespace Tarnwick
