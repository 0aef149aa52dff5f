/*
 * Scrolls by changing the content's anchoredPosition, in two steps. OnFrame turns the wheel and
 * one dragging pointer into shifts; AfterLayout then applies a requested position, brings a new
 * selection into view and corrects the bounds. Distances are measured in pixels and Shift converts
 * them to units. AfterLayout needs the viewport's rectangle to be current, and it updates the
 * content's branch after each shift so that the next step measures the moved content.
 */
#include "engine/ui/scroll_view.h"

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/user_interface.h"

namespace Tarnwick {
namespace {

bool IsBelow(const Object* object, const Object& top) {
    for (const Object* at = object; at; at = at->Parent()) {
        if (at == &top) return true;
    }
    return false;
}

/// How far `inner` must move along an axis to lie inside `outer`, or, if it is larger, to cover it.
float Correction(float innerLow, float innerHigh, float outerLow, float outerHigh, bool fromHigh) {
    // Content that fits is held against one edge. Larger content moves only to close a gap: 20 to
    // 420 in a view of 0 to 300 leaves 20 empty at the low end, so it moves by -20.
    if (innerHigh - innerLow <= outerHigh - outerLow) {
        return fromHigh ? outerHigh - innerHigh : outerLow - innerLow;
    }
    if (innerHigh < outerHigh) return outerHigh - innerHigh;
    if (innerLow > outerLow) return outerLow - innerLow;
    return 0;
}

/// How far `inner` must move to come into view in `outer`, if it is not.
float IntoView(float innerLow, float innerHigh, float outerLow, float outerHigh) {
    // If both ends cannot be shown, the low one wins: 50 to 400 in 0 to 300 moves by -50, not
    // -100.
    if (innerHigh > outerHigh) return std::max(outerHigh - innerHigh, outerLow - innerLow);
    if (innerLow < outerLow) return outerLow - innerLow;
    return 0;
}

}  // namespace

void RectMask::OnCreate() {
    RectTransform::Of(Owner());
}

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content, Required)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("scrollSensitivity", &ScrollView::scrollSensitivity)
        .Field("keepSelectionInView", &ScrollView::keepSelectionInView)
        .Operation("SetNormalizedPosition", &ScrollView::SetNormalizedPosition);
}

void ScrollView::OnCreate() {
    if (!viewport) viewport = &RectTransform::Of(Owner());
}

void ScrollView::OnEnable() {
    Use<UserInterface>().Add(*this);
}

void ScrollView::OnDisable() {
    Use<UserInterface>().Remove(*this);
    // -2 means that no pointer is dragging. A disabled view could miss the release, so the drag
    // ends here.
    dragging = -2;
}

void ScrollView::OnFrame() {
    if (!content || !viewport) return;
    const Input& input = Use<Input>();
    const float pixels = viewport->PixelsPerUnit();
    const Vec2 free{horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f};

    if (!input.mouseIsFinger && input.Wheel() != 0 && viewport->ContainsScreenPoint(input.Mouse().position))
        Shift(Vec2{0, -input.Wheel() * scrollSensitivity * pixels} * free);

    std::vector<Pointer> pointers(input.Touches().begin(), input.Touches().end());
    if (!input.mouseIsFinger) pointers.push_back(input.Mouse());
    for (const Pointer& pointer : pointers) {
        // Only a press inside the viewport starts a drag, and the first pointer keeps it; after
        // that it may leave the viewport. On the frame of the press the shift is zero, because
        // dragFrom has just been set.
        if (dragging == -2 && pointer.pressed && viewport->ContainsScreenPoint(pointer.position)) {
            dragging = pointer.id;
            dragFrom = pointer.position;
        }
        if (pointer.id != dragging) continue;
        Shift((pointer.position - dragFrom) * free);
        dragFrom = pointer.position;
        // Released only after the last movement has been applied.
        if (!pointer.held) dragging = -2;
    }
}

void ScrollView::Shift(Vec2 pixels) {
    const float scale = viewport->PixelsPerUnit();
    // A viewport scaled to nothing would divide by zero, so the content stays where it is.
    if (scale > 0) content->anchoredPosition += pixels / scale;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // Held until AfterLayout, when the sizes it depends on are known; a later call before then
    // replaces it.
    wantedPosition = position;
}

void ScrollView::AfterLayout() {
    if (!content || !viewport || !IsLive()) return;
    // OnFrame changed only the offset, so the branch must be worked out again before it is
    // measured.
    content->UpdateRects();
    const Rect outer = viewport->ScreenBounds();

    if (wantedPosition) {
        const Rect inner = content->ScreenBounds();
        Vec2 shift{0};
        for (const int axis : {0, 1}) {
            const float room = std::max(inner.size[axis] - outer.size[axis], 0.0f);
            // With 500 of content in a view of 0 to 300 the room is 200: position 0 puts the
            // content's low edge at 0, and position 1 puts it at -200, so that the top edges meet.
            shift[axis] = outer.min[axis] - room * Clamp01((*wantedPosition)[axis]) - inner.min[axis];
        }
        Shift(shift);
        wantedPosition.reset();
        content->UpdateRects();
    }

    const EventSystem* events = EventSystem::Current();
    Object* chosen = events ? events->CurrentSelected() : nullptr;
    // Acts only when the selection changes, so the user can afterwards scroll the chosen control
    // out of view.
    if (keepSelectionInView && chosen != lastSelected.Get() && chosen && IsBelow(chosen, content->Owner())) {
        if (const RectTransform* rect = chosen->Get<RectTransform>()) {
            const Rect shown = rect->ScreenBounds();
            Shift({horizontal ? IntoView(shown.min.x, shown.Max().x, outer.min.x, outer.Max().x) : 0,
                   vertical ? IntoView(shown.min.y, shown.Max().y, outer.min.y, outer.Max().y) : 0});
            content->UpdateRects();
        }
    }
    // Recorded even for a selection outside the content, so coming back to a control inside counts
    // as a new choice.
    lastSelected = chosen;

    // Bounds come last, so they override whatever the drag, the requested position or the
    // selection asked for.
    const Rect inner = content->ScreenBounds();
    Shift({horizontal ? Correction(inner.min.x, inner.Max().x, outer.min.x, outer.Max().x, false) : 0,
           vertical ? Correction(inner.min.y, inner.Max().y, outer.min.y, outer.Max().y, true) : 0});
    content->UpdateRects();
}

}  // namespace Tarnwick
