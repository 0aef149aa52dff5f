/*
 * Registers canvases with the UserInterface and works out two things that spread down a canvas's
 * tree: the scale against a reference resolution, and the combined effect of the groups above an
 * object. A canvas is added in OnEnable and removed in OnDisable. ScaleFor and GroupEffect::Of
 * compute from the current fields on each call and store nothing.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/user_interface.h"

namespace Tarnwick {

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("screenMatch", &Canvas::screenMatch)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

void Canvas::UpdateAllNow() {
    Use<UserInterface>().LayOutCanvases();
}

std::string Canvas::Problem() const {
    // The test is negated so that NaN, which fails such comparisons, is refused too.
    if (!(referenceResolution.x > 0 && referenceResolution.y > 0))
        return "referenceResolution must be above 0";
    return {};
}

void Canvas::OnCreate() {
    RectTransform::Of(Owner());
}

void Canvas::OnEnable() {
    Use<UserInterface>().Add(*this);
}

void Canvas::OnDisable() {
    Use<UserInterface>().Remove(*this);
}

float Canvas::ScaleFor(Vec2 screen) const {
    // A size of zero would divide by zero or have no logarithm below, so it gets the neutral scale
    // of 1.
    if (screenMatch == ScreenMatch::ConstantPixelSize || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    // For a reference of 1920 by 1080, a picture of 960 by 1080 gives 0.5 and 1: Expand takes 0.5,
    // Shrink takes 1.
    const Vec2 ratio = screen / referenceResolution;
    switch (screenMatch) {
        case ScreenMatch::Expand:
            return std::min(ratio.x, ratio.y);
        case ScreenMatch::Shrink:
            return std::max(ratio.x, ratio.y);
        default: {
            // Blended in logarithms, so that halving one side counts as much as doubling it.
            const float match = Clamp01(matchWidthOrHeight);
            // Ratios of 0.5 and 2 with a match of 0.5 give 1, where a plain average would give
            // 1.25.
            return std::exp2(std::log2(ratio.x) * (1 - match) + std::log2(ratio.y) * match);
        }
    }
}

RectTransform& Canvas::Rectangle() const {
    return RectTransform::Of(Owner());
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha)
        .Operation("SetInteractable", &CanvasGroup::SetInteractable)
        .Operation("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

GroupEffect GroupEffect::Of(const Object& object) {
    GroupEffect effect;
    // The walk starts at the object itself, so its own group counts. Alphas of 0.5 and 0.5 give
    // 0.25, and one false flag settles that flag for good.
    for (const Object* at = &object; at; at = at->Parent()) {
        const CanvasGroup* group = at->Get<CanvasGroup>();
        if (group && group->IsEnabled()) {
            effect.alpha *= group->alpha;
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            // A disabled group never gets here, so it cannot cut off its parents.
            if (group->ignoreParentGroups) break;
        }
        // Tested after the group, so that a group on the canvas itself still counts while those
        // above the canvas do not.
        if (at->Get<Canvas>()) break;
    }
    return effect;
}

}  // namespace Tarnwick
