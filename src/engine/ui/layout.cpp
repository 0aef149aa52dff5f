/*
 * Sizes and places interface elements in two passes for each axis. CalculateInputs climbs from the
 * leaves so that each group can total its children's sizes, then SetLayouts descends from the root
 * so that each parent has its size before its children are placed. A linear group keeps the result
 * of the first pass in totals, and SetAlong reads it in the second. Sizes of one element come from
 * all its live LayoutSource components, merged by Property.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/ui/rect_transform.h"

namespace Tarnwick {
namespace {

enum class Kind { Min, Preferred, Flexible };

float Reported(const LayoutSource& source, int axis, Kind kind) {
    switch (kind) {
        case Kind::Min:
            return axis == 0 ? source.MinWidth() : source.MinHeight();
        case Kind::Preferred:
            return axis == 0 ? source.PreferredWidth() : source.PreferredHeight();
        default:
            return axis == 0 ? source.FlexibleWidth() : source.FlexibleHeight();
    }
}

// Merges the sources on one object: the highest priority wins, and among equals the largest value.
// A source of priority 1 that reports 50 beats one of priority 0 that reports 200, while 50 and 80
// at the same priority give 80. With no answer the result is 0.
float Property(const RectTransform& rect, int axis, Kind kind) {
    float result = 0;
    int best = -1000000;
    for (const auto& component : rect.Owner().Components()) {
        const auto* source = dynamic_cast<const LayoutSource*>(component.get());
        if (!source || !component->IsLive()) continue;
        const float value = Reported(*source, axis, kind);
        // A negative value means that the source has no say in this size, so a lower priority can
        // still provide it.
        if (value < 0) continue;
        const int priority = source->LayoutPriority();
        if (priority > best) {
            best = priority;
            result = value;
        } else if (priority == best) {
            result = std::max(result, value);
        }
    }
    return result;
}

bool IgnoresLayout(const Object& object) {
    const LayoutElement* element = object.Get<LayoutElement>();
    return element && element->IsLive() && element->ignoreLayout;
}

template <class Visit>
void ForEachController(Object& object, bool self, const Visit& visit) {
    // Goes by index and reads the count afresh each time, because the visit calls virtual methods
    // that may add components, which would invalidate an iterator.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        auto* controller = dynamic_cast<LayoutController*>(component);
        if (controller && component->IsLive() && controller->ControlsSelf() == self) visit(*controller);
    }
}

void SetLayouts(Object& object, int axis) {
    RectTransform* rect = object.Get<RectTransform>();
    if (!rect || !object.IsActive()) return;
    rect->UpdateRect();
    const auto set = [axis](LayoutController& controller) {
        axis == 0 ? controller.SetHorizontalLayout() : controller.SetVerticalLayout();
    };
    // Controllers that size their own object go first and the rectangle is refreshed after them,
    // so that those that place children divide up the final size.
    ForEachController(object, true, set);
    rect->UpdateRect();
    ForEachController(object, false, set);
    // Children come last, since their rectangles follow from what the controllers above have just
    // set.
    for (Object* child : object.Children()) SetLayouts(*child, axis);
}

}  // namespace

namespace Layout {

float MinSize(const RectTransform& rect, int axis) {
    return Property(rect, axis, Kind::Min);
}

float PreferredSize(const RectTransform& rect, int axis) {
    // A preferred size is never below the minimum, so callers can blend from one to the other
    // without going backwards.
    return std::max(Property(rect, axis, Kind::Min), Property(rect, axis, Kind::Preferred));
}

float FlexibleSize(const RectTransform& rect, int axis) {
    return Property(rect, axis, Kind::Flexible);
}

void CalculateInputs(Object& object, int axis) {
    if (!object.IsActive() || !object.Get<RectTransform>()) return;
    // Children first: a group's totals are built from what its children report, which must be
    // current by then.
    for (Object* child : object.Children()) CalculateInputs(*child, axis);
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        auto* source = dynamic_cast<LayoutSource*>(component);
        if (!source || !component->IsLive()) continue;
        axis == 0 ? source->CalculateHorizontalInput() : source->CalculateVerticalInput();
    }
}

void RebuildNow(RectTransform& rect) {
    // Width is finished entirely before height is begun, so that a height which depends on the
    // width, as with wrapped lines, is calculated from the final width.
    for (const int axis : {0, 1}) {
        CalculateInputs(rect.Owner(), axis);
        SetLayouts(rect.Owner(), axis);
    }
    rect.UpdateRects();
}

void MarkForRebuild(RectTransform& /*rect*/) {}

}  // namespace Layout

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight)
        .Field("layoutPriority", &LayoutElement::layoutPriority);
}

void Padding::Describe(Type<Padding>& type) {
    type.Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
}

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type) {
    type.Field("padding", &LinearLayoutGroup::padding)
        .Field("spacing", &LinearLayoutGroup::spacing)
        .Field("childAlignment", &LinearLayoutGroup::childAlignment)
        .Field("childControlWidth", &LinearLayoutGroup::childControlWidth)
        .Field("childControlHeight", &LinearLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
}

void LinearLayoutGroup::OnCreate() {
    RectTransform::Of(Owner());
}

RectTransform& LinearLayoutGroup::Rectangle() const {
    return RectTransform::Of(Owner());
}

// Inactive children, those without a RectTransform and those that opt out take no space. Both
// passes use this list, so the totals match what is placed.
std::vector<RectTransform*> LinearLayoutGroup::Children() const {
    std::vector<RectTransform*> found;
    for (Object* child : Owner().Children()) {
        RectTransform* rect = child->IsActive() ? child->Get<RectTransform>() : nullptr;
        if (rect && !IgnoresLayout(*child)) found.push_back(rect);
    }
    return found;
}

LinearLayoutGroup::Totals LinearLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    const bool controls = axis == 0 ? childControlWidth : childControlHeight;
    const bool expands = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    Totals sizes;
    if (controls) {
        sizes = {Layout::MinSize(child, axis), Layout::PreferredSize(child, axis),
                 Layout::FlexibleSize(child, axis)};
    } else {
        // A child whose size the group does not control counts with its present size as both
        // minimum and preferred, so it is never shrunk.
        sizes.min = sizes.preferred = child.Size()[axis];
    }
    // Forced expansion gives even a rigid child one share of the spare room, while a child that
    // asks for more keeps its larger share.
    if (expands) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

// Totals what the group needs on one axis, padding included. Along its direction sizes add up:
// padding of 20, spacing of 10 and minimums of 50 and 30 give 110. Across it the largest child
// decides, giving 70.
void LinearLayoutGroup::CalculateAlong(int axis) {
    const float padding = this->padding.Total(axis);
    const bool along = (axis == 1) == isVertical;
    Totals total{padding, padding, 0};
    const auto children = Children();
    for (const RectTransform* child : children) {
        const Totals sizes = ChildSizes(*child, axis);
        if (along) {
            total.min += sizes.min + spacing;
            total.preferred += sizes.preferred + spacing;
            total.flexible += sizes.flexible;
        } else {
            total.min = std::max(total.min, sizes.min + padding);
            total.preferred = std::max(total.preferred, sizes.preferred + padding);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    if (along && !children.empty()) {
        // The loop added a gap after each child, one more than there are gaps between them.
        // Without children nothing was added, so nothing is taken off.
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    totals[static_cast<std::size_t>(axis)] = total;
}

// Gives the distance from the starting edge to content of the given size. In a size of 200 with
// padding of 10 on both sides, content of 80 leaves 100 over; centred, it starts at 10 + 50 = 60.
// Content that is too large makes the surplus negative and sticks out according to the same
// alignment.
float LinearLayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const float required = requiredWithoutPadding + padding.Total(axis);
    const float surplus = RectTransform::Of(Owner()).Size()[axis] - required;
    const int alignment = static_cast<int>(childAlignment);
    // Alignments count through a grid of three by three, row by row. Value 5 gives column 2 and
    // row 1, so a share of 1 horizontally and 0.5 vertically.
    const float share = (axis == 0 ? alignment % 3 : alignment / 3) * 0.5f;
    return padding.Start(axis) + surplus * share;
}

// Places the children on one axis. It relies on CalculateAlong having run for that axis since the
// children last changed, because the totals are not worked out again here.
void LinearLayoutGroup::SetAlong(int axis) {
    const float size = RectTransform::Of(Owner()).Size()[axis];
    const bool controls = axis == 0 ? childControlWidth : childControlHeight;
    const int alignment = static_cast<int>(childAlignment);
    const float share = (axis == 0 ? alignment % 3 : alignment / 3) * 0.5f;
    // Puts a child into its slot. A controlled child takes the whole slot; another keeps its own
    // size and is aligned within it, so a child of 40 in a slot of 100 moves in by 30 when
    // centred.
    const auto place = [&](RectTransform& child, float position, float childSize) {
        if (controls) return child.SetInsetAndSizeFromParentEdge(axis, position, childSize);
        const float own = child.Size()[axis];
        child.SetInsetAndSizeFromParentEdge(axis, position + (childSize - own) * share, own);
    };
    const auto children = Children();

    if ((axis == 1) != isVertical) {
        const float inner = size - padding.Total(axis);
        for (RectTransform* child : children) {
            const Totals sizes = ChildSizes(*child, axis);
            // Across the group each child is sized by itself. With 180 inside the padding, a child
            // with a minimum of 50 and a preferred size of 100 gets 100, or all 180 if it is
            // flexible. A minimum above 180 is kept and overflows.
            const float required = std::clamp(
                inner, sizes.min, std::max(sizes.min, sizes.flexible > 0 ? size : sizes.preferred));
            place(*child, StartOffset(axis, required), required);
        }
        return;
    }

    const Totals& total = totals[static_cast<std::size_t>(axis)];
    float position = padding.Start(axis);
    float perFlexible = 0;
    const float surplus = size - total.preferred;
    // Room beyond the preferred sizes goes to flexible children by their shares: 60 spare units
    // over a total of 3 give 20 for each share. If none is flexible, the whole row is shifted by
    // the alignment.
    if (surplus > 0) {
        if (total.flexible == 0)
            position = StartOffset(axis, total.preferred - padding.Total(axis));
        else
            perFlexible = surplus / total.flexible;
    }
    // Below the preferred total, all children grow from minimum to preferred by the same fraction:
    // a size of 200 between totals of 100 and 300 gives 0.5, so a child from 40 to 100 gets 70.
    // Equal totals would divide by zero and count as fully preferred.
    const float towardsPreferred =
        total.min == total.preferred ? 1 : Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* child : children) {
        const Totals sizes = ChildSizes(*child, axis);
        const float childSize =
            sizes.min + (sizes.preferred - sizes.min) * towardsPreferred + sizes.flexible * perFlexible;
        place(*child, position, childSize);
        // Advances by the slot and not by the child's own size, so a child that keeps its size
        // does not pull the next one closer.
        position += childSize + spacing;
    }
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::OnCreate() {
    RectTransform::Of(Owner());
}

// Sizes the object to its own content on one axis. Unconstrained leaves the present size alone,
// and any mode other than MinSize takes the preferred size. The sizes read here are those that the
// object's sources, such as a layout group beside it, calculated earlier for this axis.
void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = RectTransform::Of(Owner());
    rect.SetSizeWithCurrentAnchors(
        axis, mode == FitMode::MinSize ? Layout::MinSize(rect, axis) : Layout::PreferredSize(rect, axis));
}

}  // namespace Tarnwick
